#include "window_support/message_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

MessageWatch::MessageWatch() {
    qApp->installEventFilter(this);
}

MessageWatch::~MessageWatch() {
    qApp->removeEventFilter(this);
}

void MessageWatch::expect(const QString& buttonCaption, Answer answer, std::function<void(QMessageBox*)> look) {
    expected_.push_back({buttonCaption, answer, std::move(look)});
}

const MessageWatch::Seen& MessageWatch::last() const {
    static const Seen none;
    return seen_.empty() ? none : seen_.back();
}

bool MessageWatch::verifyAllAnswered() {
    const bool ok = !unexpected_ && expected_.empty();
    expected_.clear();
    seen_.clear();
    unexpected_ = false;
    return ok;
}

bool MessageWatch::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box || event->type() != QEvent::Show)
        return false;

    Seen seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* button : box->buttons())
        seen.buttons << button->text().remove(u'&');
    if (box->defaultButton())
        seen.defaultButton = box->defaultButton()->text().remove(u'&');
    if (box->escapeButton())
        seen.escapeButton = box->escapeButton()->text().remove(u'&');
    if (QWidget* behind = box->parentWidget())
        seen.focusBehind = behind->window()->focusWidget();
    seen.expected = !expected_.empty();
    seen.detailedText = box->detailedText();
    seen_.push_back(seen);
    const std::size_t index = seen_.size() - 1;

    Expectation how{QString(), Answer::Escape, {}};
    if (expected_.empty()) {
        unexpected_ = true;
        qWarning("unexpected message box: %s", qPrintable(seen.text));
    } else {
        how = expected_.front();
        expected_.pop_front();
    }
    // Answered once the box runs its own event loop.
    QTimer::singleShot(0, box, [this, box, how, index] { answer(box, how, index); });
    return false;
}

void MessageWatch::answer(QMessageBox* box, const Expectation& how, std::size_t index) {
    // By now the box has its size and its place on the screen.
    if (index < seen_.size()) {
        seen_[index].frame = box->frameGeometry();
        seen_[index].screenArea = box->screen()->availableGeometry();
    }
    if (how.look)
        how.look(box);
    if (how.answer == Answer::Escape) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    for (QAbstractButton* button : box->buttons()) {
        if (button->text().remove(u'&') == how.caption) {
            button->click();
            return;
        }
    }
    qWarning("message box has no button %s", qPrintable(how.caption));
    unexpected_ = true;
    QTest::keyClick(box, Qt::Key_Escape);
}
