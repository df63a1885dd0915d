#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Watches for message boxes while a test runs. A test says which boxes it
// expects and how each is answered; every box shown is recorded (title,
// text, icon, buttons, default and escape buttons, details, and the focus
// of the window behind it at the moment the box appeared; where it stood
// once shown) and then answered, so no
// test ever blocks in a box's event loop. A box nobody expected is closed
// through its escape button and fails the test in verifyAllAnswered().
// How the unexpected-error box's text ends, after the failure's message.
inline const QString kUnexpectedTail =
    QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");

class MessageWatch : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;  // captions as shown
        QString defaultButton;
        QString escapeButton;
        QPointer<QWidget> focusBehind;  // focus widget of the box's parent window
        bool expected = false;
        QString detailedText;
        // Where the box stood, frame included, when it was answered, and the
        // available geometry of its screen.
        QRect frame;
        QRect screenArea;
    };

    enum class Answer { Click, Escape };

    MessageWatch();
    ~MessageWatch() override;

    // The next box is answered by clicking the button with this caption, or
    // by pressing Escape; before that, shown and placed, it is handed to
    // look, where one is given.
    void expect(const QString& buttonCaption, Answer answer = Answer::Click,
                std::function<void(QMessageBox*)> look = {});

    const std::vector<Seen>& seen() const { return seen_; }
    const Seen& last() const;
    // Clears what was recorded; true when every box was expected and every
    // expectation was used.
    bool verifyAllAnswered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expectation {
        QString caption;
        Answer answer;
        std::function<void(QMessageBox*)> look;
    };
    void answer(QMessageBox* box, const Expectation& how, std::size_t index);

    std::deque<Expectation> expected_;
    std::vector<Seen> seen_;
    bool unexpected_ = false;
};
