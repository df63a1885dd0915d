#include "app/modal.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace modal {
namespace {

class ModalInFront : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate)
            return false;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == watched || !modal->isVisible() || !modal->windowHandle())
            return false;
        modal->raise();
        // Asked of its window itself: a window whose owner is active counts
        // as active already, and activateWindow() would leave it behind.
        modal->windowHandle()->requestActivate();
        return false;
    }
};

}  // namespace

void bringsBackItsModalWindow(QWidget* window) {
    static ModalInFront* const rule = new ModalInFront(qApp);
    window->installEventFilter(rule);
}

}  // namespace modal
