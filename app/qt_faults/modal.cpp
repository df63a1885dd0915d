// Qt lets a blocked window be activated and the modal one stay behind
// (modal.h says which fault and which Qt versions).

#include "app/qt_faults/modal.h"

#include <qpa/qplatformwindow.h>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace modal {
namespace {

// A Wayland client cannot take the focus: sway answers a request to
// activate a window by marking it urgent, and so do others. What sway, like
// most compositors, gives the focus to is a window mapped anew, so the
// modal window's surface is withdrawn and mapped again, under the same
// window and widgets, which keep their contents and the modal loop.
void mapAnew(QWindow& window) {
    QPlatformWindow* surface = window.handle();
    surface->setVisible(false);
    surface->setVisible(true);
}

class ModalInFront : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate)
            return false;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == watched || !modal->isVisible() || !modal->windowHandle() ||
            !modal->windowHandle()->handle())
            return false;
        if (QGuiApplication::platformName().startsWith(u"wayland")) {
            mapAnew(*modal->windowHandle());
            return false;
        }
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
