// Qt 6.4 makes each widget's inherited font its own on a screen change
// (inherited_fonts.h says which fault and which Qt versions).

#include "app/qt_faults/inherited_fonts.h"

#include <QWidget>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "app/widget_state.h"

#include <QFont>
#include <QLibraryInfo>
#include <QVersionNumber>

#include <optional>
#endif

namespace inherited_fonts {

void release(QWidget* window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (QLibraryInfo::version() >= QVersionNumber(6, 8))
        return;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            widget->setFont(QFont());
        else if (const std::optional<QFont>& own = stateOf(widget).ownFont)
            widget->setFont(*own);
    }
#else
    Q_UNUSED(window);
#endif
}

}  // namespace inherited_fonts
