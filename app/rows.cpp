#include "app/rows.h"

#include "app/result_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace rows {
namespace {

// Kept on the widgets themselves, like the design, so that no table outlives
// its window.
constexpr char kUnits[] = "rowUnits";
constexpr char kBox[] = "rowBox";

}  // namespace

void set(QWidget& window, std::span<const Row> rows) {
    for (const Row& row : rows) {
        auto* box = window.findChild<QLineEdit*>(QString::fromUtf8(row.box));
        Q_ASSERT(box);
        QVariantList units;
        for (const char* name : row.units) {
            if (!name)
                continue;
            auto* unit = window.findChild<QWidget*>(QString::fromUtf8(name));
            Q_ASSERT(unit);
            units.append(QVariant::fromValue(static_cast<QObject*>(unit)));
            unit->setProperty(kBox, QVariant::fromValue(static_cast<QObject*>(box)));
            result_view::followUnit(unit);
        }
        box->setProperty(kUnits, units);
        result_view::update(box);
    }
}

QWidget* unitOf(const QLineEdit* box) {
    for (const QVariant& entry : box->property(kUnits).toList())
        if (auto* unit = qobject_cast<QWidget*>(entry.value<QObject*>()); unit && !unit->isHidden())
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
    return qobject_cast<QLineEdit*>(unit->property(kBox).value<QObject*>());
}

}  // namespace rows
