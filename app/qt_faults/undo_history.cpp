// Qt's line edit keeps every edit for Ctrl+Z
// (undo_history.h says which fault and which Qt versions).

#include "app/qt_faults/undo_history.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QSignalBlocker>
#include <QString>

#include <algorithm>
#include <utility>

namespace undo_history {
namespace {

// A line edit records every character an edit puts in or takes out, and
// forgets them only when the program sets its text: typing and erasing in
// one box would take memory without end. Once the edits since the history
// last began changed this many characters (dozens of numbers retyped), it
// begins again with the last edit alone.
constexpr qsizetype kRemembered = 512;

// Where two texts differ, for an edit that changes one stretch of the text,
// as each edit of a line edit does: the length of what both begin and end
// with.
struct Stretch {
    qsizetype head;
    qsizetype tail;
};

Stretch differing(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {head, tail};
}

// What an edit adds to the history: a step for each character put in or
// taken out, and one that separates it from the edit before.
qsizetype stepsOf(const QString& before, const QString& after) {
    const Stretch same = differing(before, after);
    return before.size() + after.size() - 2 * (same.head + same.tail) + 1;
}

class History : public QObject {
public:
    explicit History(QLineEdit* box) : QObject(box), box_(box), text_(box->text()) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { changed(text); });
    }

private:
    void changed(const QString& text) {
        // A text the program sets comes with an empty history.
        steps_ = box_->isUndoAvailable() ? steps_ + stepsOf(text_, text) : 0;
        before_ = std::exchange(text_, text);
        if (steps_ > kRemembered && !restartQueued_) {
            // After the edit is through: the line edit is still finishing it
            // while it reports the new text.
            restartQueued_ = true;
            QMetaObject::invokeMethod(this, &History::restart, Qt::QueuedConnection);
        }
    }

    // The text as it was before the last edit, set again, empties the
    // history; that edit, made again, is then all Ctrl+Z takes back. The
    // text, the cursor and the selection end as they were, and the program
    // hears of nothing.
    void restart() {
        restartQueued_ = false;
        if (steps_ <= kRemembered)
            return;
        const int cursor = box_->cursorPosition();
        const int start = box_->selectionStart();
        const int length = box_->selectionLength();
        const bool modified = box_->isModified();
        const Stretch same = differing(before_, text_);
        {
            const QSignalBlocker quiet(box_);
            box_->setText(before_);
            box_->setSelection(int(same.head), int(before_.size() - same.head - same.tail));
            box_->insert(text_.mid(same.head, text_.size() - same.head - same.tail));
        }
        if (start < 0)
            box_->setCursorPosition(cursor);
        else if (cursor == start)
            box_->setSelection(start + length, -length);
        else
            box_->setSelection(start, length);
        box_->setModified(modified);
        steps_ = stepsOf(before_, text_);
    }

    QLineEdit* box_;
    QString before_;
    QString text_;
    qsizetype steps_ = 0;
    bool restartQueued_ = false;
};

}  // namespace

void bound(QLineEdit* box) {
    new History(box);
}

}  // namespace undo_history
