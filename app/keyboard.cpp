#include "app/keyboard.h"

#include "app/qt_faults/list_popup.h"
#include "app/rows.h"
#include "app/spoken.h"
#include "app/widget_state.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>

namespace keyboard {
namespace {

QComboBox* listOpenedFrom(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return qobject_cast<QComboBox*>(rows::unitOf(box));
    return stateOf(control).opensList;
}

bool opensAList(const QKeyEvent* key) {
    return (key->key() == Qt::Key_F4 && modifiersOf(key) == Qt::NoModifier) ||
           (key->key() == Qt::Key_Down && modifiersOf(key) == Qt::AltModifier);
}

// Opens the first menu as a click on it does; the arrow keys then move
// through the menus and their items.
bool openMenuBar(QWidget* window) {
    auto* main = qobject_cast<QMainWindow*>(window);
    auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
    if (!bar || !bar->isVisible())
        return false;
    for (QAction* menu : bar->actions())
        if (menu->isVisible() && menu->isEnabled()) {
            bar->setActiveAction(menu);
            return true;
        }
    return false;
}

class KeyRules : public QObject {
public:
    using QObject::QObject;

    // The widget and its children, not the windows among them.
    void watchAll(QWidget* widget) {
        widget->installEventFilter(this);
        for (QObject* child : widget->children())
            if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
                watchAll(control);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* control = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
                control && !control->isWindow())
                watchAll(control);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        // Only designed windows and their controls are watched (watch), so
        // every key seen here is pressed in a designed window.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab reaches a radio group only through its selected button (Qt
        // would hand the tab stop to whichever button last took the focus).
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            for (QRadioButton* radio : widget->window()->findChildren<QRadioButton*>())
                radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
            return false;
        }
        if (opensAList(key)) {
            // The pop-up gives the focus back to the control when it closes;
            // a pick runs the list's own reaction, as a click on the item does.
            QComboBox* list = listOpenedFrom(widget);
            if (!list || !list->isVisible() || !list->isEnabled())
                return false;
            list->showPopup();
            list_popup::opened(list);
            return true;
        }
        if (key->key() == Qt::Key_F10 && modifiersOf(key) == Qt::NoModifier)
            return openMenuBar(widget->window());
        if (key->key() == kResultsAgain && modifiersOf(key) == Qt::NoModifier) {
            spoken::sayResultsAgain(widget->window());
            return true;
        }
        // A dialog has no cancel button, so Escape does not close it;
        // reaching the dialog itself means no control took the key.
        return widget->isWindow() && qobject_cast<QDialog*>(widget) && key->matches(QKeySequence::Cancel);
    }
};

}  // namespace

// One filter serves every designed window.
void watch(QWidget* window) {
    static KeyRules* const rules = new KeyRules(qApp);
    rules->watchAll(window);
}

void opensList(QWidget* control, QComboBox* list) {
    stateOf(control).opensList = list;
}

Qt::KeyboardModifiers modifiersOf(const QKeyEvent* key) {
    return key->modifiers() & ~Qt::KeypadModifier;
}

}  // namespace keyboard
