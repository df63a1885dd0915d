#include "app/rows.h"

#include "app/result_view.h"
#include "app/widget_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace rows {

void set(QWidget& window, std::span<const Row> rows) {
    for (const Row& row : rows) {
        auto* box = window.findChild<QLineEdit*>(QString::fromUtf8(row.box));
        Q_ASSERT(box);
        WidgetState& state = stateOf(box);
        state.units.clear();
        for (const char* name : row.units) {
            if (!name)
                continue;
            auto* unit = window.findChild<QWidget*>(QString::fromUtf8(name));
            Q_ASSERT(unit);
            state.units.emplace_back(unit);
            stateOf(unit).box = box;
            result_view::followUnit(unit);
        }
        result_view::update(box);
    }
}

QWidget* unitOf(const QLineEdit* box) {
    for (QWidget* unit : stateOf(box).units)
        if (unit && !unit->isHidden())
            return unit;
    return nullptr;
}

QString unitText(const QWidget* unit) {
    if (const auto* list = qobject_cast<const QComboBox*>(unit))
        return list->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(unit))
        return label->text();
    return {};
}

QString captionOf(const QLineEdit* box) {
    for (const QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == box)
            return label->text();
    return box->accessibleName();
}

QLineEdit* boxOf(const QWidget* unit) {
    return stateOf(unit).box;
}

}  // namespace rows
