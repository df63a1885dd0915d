#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

// Work for what the user only sees once a control is shown, done then: a
// window that starts hidden costs nothing at start-up for it. The action
// runs once, on the control's first Show event, before it is drawn; of
// actions on one control, the one given last runs first.
namespace first_show {

class Action : public QObject {
public:
    Action(QWidget* control, std::function<void()> action)
        : QObject(control), control_(control), action_(std::move(action)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::Show) {
            control_->removeEventFilter(this);
            action_();
            deleteLater();
        }
        return false;
    }

private:
    QWidget* control_;
    std::function<void()> action_;
};

inline void onFirstShow(QWidget* control, std::function<void()> action) {
    new Action(control, std::move(action));
}

}  // namespace first_show
