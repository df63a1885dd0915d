// Qt gives the focus back to the window between menus of the bar
// (menus.h says which fault and which Qt versions).

#include "app/qt_faults/menus.h"

#include "app/announce.h"
#include "app/qt_faults/visible_state.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

namespace menus {
namespace {

// Between closing one menu of the bar and opening the next, Qt gives the
// focus back to the window's focused control for a moment, and screen
// readers hear that control last: the menu just opened goes unheard. Nor
// does Qt tell them anything when a submenu closes and its menu has the
// focus again. Once a menu has opened or closed, the item chosen in the
// innermost open menu is the focus again, and a menu of the bar that opened
// with an item chosen is said by its title: a screen reader names no menu
// it finds an item in, and passes over a focus on the title that another
// focus follows at once.
//
// Orca 48 reads the keys from the display itself, beside the program. When
// the window that an item opens has taken the focus before Orca has handled
// the key that chose the item, Orca takes that window's focused control for
// its focus unsaid and passes over the control's own focus event: the box a
// window opens on goes unheard. So while a screen reader listens, the key
// that chooses such an item reaches the menu a tenth of a second later: Orca
// asks about a key within a millisecond or so, and is told of the old window.
// The window's control that the closing menu then gives the focus back to
// for a moment is not told. Other items are chosen at once: held, the
// heading that a new calculation says went unheard by Orca 43.
constexpr char kOpensWindow[] = "ferrovaneOpensWindow";

class MenuFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && event->type() == QEvent::KeyPress && holdsBack(menu, static_cast<QKeyEvent*>(event)))
            return true;
        if (menu && event->type() == QEvent::Show)
            opened_ = menu;
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !pending_ && menu) {
            pending_ = true;
            QMetaObject::invokeMethod(this, &MenuFollower::focusChosenItem, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static constexpr int kHeldMs = 100;

    bool holdsBack(QMenu* menu, const QKeyEvent* key) {
        const bool chooses = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        QAction* item = menu->activeAction();
        if (key == passing_ || !chooses || !item || !item->property(kOpensWindow).toBool() || !QAccessible::isActive())
            return false;
        std::shared_ptr<QKeyEvent> held(key->clone());
        QTimer::singleShot(kHeldMs, menu, [this, menu, item = QPointer<QAction>(item), held] {
            if (!menu->isVisible() || menu->activeAction() != item)
                return;
            passing_ = held.get();
            visible_state::passOverFocusIn(static_cast<QWidget*>(parent()));
            QCoreApplication::sendEvent(menu, held.get());
            passing_ = nullptr;
        });
        return true;
    }

    void focusChosenItem() {
        pending_ = false;
        const QMenu* opened = std::exchange(opened_, nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* item = menu ? menu->activeAction() : nullptr;
        if (!item || !announce::heard())
            return;
        QAccessibleEvent focus(menu, QAccessible::Focus);
        focus.setChild(static_cast<int>(menu->actions().indexOf(item)));
        QAccessible::updateAccessibility(&focus);
        if (menu == opened && qobject_cast<QMenuBar*>(menu->parentWidget()))
            announce::say(menu->window(), menu->title());
    }

    bool pending_ = false;
    const QKeyEvent* passing_ = nullptr;
    QPointer<QMenu> opened_;
};

}  // namespace

void follow(QWidget* window) {
    auto* follower = new MenuFollower(window);
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        // Named after its title, which Qt leaves out, so that a screen
        // reader can tell which menu an item is in.
        menu->setAccessibleName(menu->title());
        menu->installEventFilter(follower);
    }
}

void opensWindow(QAction* item) {
    item->setProperty(kOpensWindow, true);
}

}  // namespace menus
