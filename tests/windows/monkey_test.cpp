// A seeded monkey: thousands of random clicks, key presses, list choices,
// menu choices and texts sent to every window of the program, every message
// box answered. It passes when the program neither crashes nor hangs (and,
// in the sanitizer build, nothing is reported). The seed is printed; set
// FERROVANE_MONKEY_SEED to replay a run, FERROVANE_MONKEY_ACTIONS to change
// its length.
#include "app/widget_state.h"
#include "window_support/scratch_dir.h"
#include "windows/ferrovane_u1/ferrovane_u1.h"
#include "windows/windows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QStringList kTexts = {"1",      "2.5",     "-3",
                            "0",      "1e3",     "2,5",
                            "1,000",  " ",       "",
                            "abc",    "1e308",   "1e-308",
                            "-1e300", "1e400",   "1e-400",
                            "τ",      "2τ",      "ττ",
                            "-2τ",    "3.5τ",    "0.001",
                            "12",     "1000",    "+4",
                            "e5",     ".",       "nan",
                            "inf",    "0x10",    "99999999999",
                            "  7 ",   "µ",       "7\t",
                            "3",      "1.00059", "-0",
                            "5.",     ".5",      "123456789012345678901234567890"};

// F4 opens a list from the control beside it, F10 the menu, T types τ in the
// time box, the page keys scroll the help text.
const int kKeys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Return,  Qt::Key_Enter,  Qt::Key_Escape,    Qt::Key_Up,
                     Qt::Key_Down, Qt::Key_Left,    Qt::Key_Right,   Qt::Key_Space,  Qt::Key_Backspace, Qt::Key_A,
                     Qt::Key_1,    Qt::Key_Period,  Qt::Key_Comma,   Qt::Key_Delete, Qt::Key_F4,        Qt::Key_F10,
                     Qt::Key_T,    Qt::Key_PageUp,  Qt::Key_PageDown};

template <class Widget>
QList<Widget*> usable(QWidget* window) {
    QList<Widget*> found;
    for (Widget* widget : window->findChildren<Widget*>())
        if (widget->isVisible() && widget->isEnabled() && !widget->objectName().isEmpty())
            found << widget;
    return found;
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void survivesRandomInput();

private:
    void act();
    QWidget* target();
    void answerBoxes();

    QRandomGenerator random_;
    int actionsLeft_ = 0;
    int boxesAnswered_ = 0;
};

QWidget* MonkeyTest::target() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && stateOf(window).clientSize)
            windows << window;
    return windows.isEmpty() ? nullptr : windows[random_.bounded(int(windows.size()))];
}

// Boxes are answered with OK (never Abort, which ends the program on purpose).
void MonkeyTest::answerBoxes() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box && box->isVisible()) {
            ++boxesAnswered_;
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
        }
    }
}

void MonkeyTest::act() {
    // The next action is queued before this one runs: an action may open a
    // modal window, and a timer never fires again while its own slot runs,
    // but a new one fires inside the window's loop.
    if (actionsLeft_ > 0 || QApplication::activeModalWidget())
        QTimer::singleShot(0, this, [this] { act(); });
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        answerBoxes();
        return;
    }
    if (actionsLeft_ <= 0) {
        // Done: unwind the modal window the monkey is inside, if any, so that
        // the test's own loop gets back control.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        return;
    }
    --actionsLeft_;
    QWidget* window = target();
    if (!window)
        return;
    switch (random_.bounded(7)) {
        case 0:
        case 1: {  // type a text into a box
            const auto boxes = usable<QLineEdit>(window);
            if (!boxes.isEmpty()) {
                QLineEdit* box = boxes[random_.bounded(int(boxes.size()))];
                const QString& text = kTexts[random_.bounded(int(kTexts.size()))];
                bool ascii = true;
                for (QChar c : text)
                    ascii = ascii && c.unicode() < 128;
                if (random_.bounded(2))
                    box->setText(text);
                else if (box->isReadOnly())
                    break;
                else if (ascii)
                    QTest::keyClicks(box, text);  // QTest types ASCII keys only
                else
                    box->insert(text);
            }
            break;
        }
        case 2: {  // click a button or a radio button
            QList<QAbstractButton*> buttons;
            for (auto* b : usable<QPushButton>(window))
                buttons << b;
            for (auto* b : usable<QRadioButton>(window))
                buttons << b;
            if (!buttons.isEmpty())
                QTest::mouseClick(buttons[random_.bounded(int(buttons.size()))], Qt::LeftButton);
            break;
        }
        case 3: {  // pick a list item with the keyboard, as a user does
            const auto lists = usable<QComboBox>(window);
            if (!lists.isEmpty())
                QTest::keyClick(lists[random_.bounded(int(lists.size()))],
                                random_.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
            break;
        }
        case 4: {  // a key to whatever has the focus
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == window ? focus : window,
                            Qt::Key(kKeys[random_.bounded(int(std::size(kKeys)))]));
            break;
        }
        case 5: {  // a menu choice, only when no modal window blocks the menu
            if (QApplication::activeModalWidget() || !fFerrovane->isVisible())
                break;
            QList<QAction*> items;
            for (QMenu* menu : fFerrovane->mMenu->findChildren<QMenu*>())
                for (QAction* item : menu->actions())
                    if (!item->menu() && item->isEnabled() && item->text() != u"Exit")
                        items << item;
            if (!items.isEmpty())
                items[random_.bounded(int(items.size()))]->trigger();
            break;
        }
        case 6: {  // close a dialog now and then
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && random_.bounded(8) == 0)
                dialog->close();
            break;
        }
    }
}

void MonkeyTest::survivesRandomInput() {
    const quint32 seed = qEnvironmentVariableIsSet("FERROVANE_MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("FERROVANE_MONKEY_SEED"))
                             : QRandomGenerator::system()->generate();
    const int actions = qEnvironmentVariableIsSet("FERROVANE_MONKEY_ACTIONS")
                            ? qEnvironmentVariableIntValue("FERROVANE_MONKEY_ACTIONS")
                            : 8000;
    qInfo("monkey seed %u, %d actions (replay with FERROVANE_MONKEY_SEED=%u)", seed, actions, seed);
    random_.seed(seed);
    actionsLeft_ = actions;

    ScratchDir scratch;
    for (const char* name : {"plates.jpg", "interleaved.jpg", "sphere.jpg", "cylinder.jpg", "parallel.jpg",
                             "series.jpg", "charge.jpg", "discharge.jpg", "dielectrics.txt"})
        scratch.copyData(QString::fromLatin1(name));
    QApplication::setQuitOnLastWindowClosed(false);
    createWindows();
    fFerrovane->show();

    QTimer::singleShot(0, this, [this] { act(); });
    QElapsedTimer clock;
    clock.start();
    while ((actionsLeft_ > 0 || QApplication::activeModalWidget()) && clock.elapsed() < 240000)
        QTest::qWait(20);
    QVERIFY2(actionsLeft_ <= 0, "the monkey did not get through its actions in time");
    qInfo("%d message boxes answered", boxesAnswered_);
    destroyWindows();
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
