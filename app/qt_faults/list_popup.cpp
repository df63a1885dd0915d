// Qt tells no item as a drop-down list opens
// (list_popup.h says which fault and which Qt versions).

#include "app/qt_faults/list_popup.h"

#include "app/announce.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QMetaObject>

namespace list_popup {

void opened(QComboBox* list) {
    QMetaObject::invokeMethod(
        list,
        [list] {
            QAbstractItemView* items = list->view();
            if (!announce::heard() || !items->isVisible() || !items->currentIndex().isValid())
                return;
            QAccessibleEvent focus(items, QAccessible::Focus);
            focus.setChild(items->currentIndex().row());
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

}  // namespace list_popup
