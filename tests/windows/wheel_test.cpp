// What the mouse wheel does to the drop-down lists of every window. Over a
// closed list it changes nothing: every unit list and the material list
// keep their item, a notch up or down, and "Calculate" gives what it gave
// before. Inside an open list's drop-down it scrolls the items, and picks
// none of them. The wheel events are the window system's, delivered by Qt
// to the widget under the pointer.
#include "window_support/main_window_steps.h"
#include "windows/ferrovane_u1/ferrovane_u1.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"

#include <qpa/qwindowsysteminterface.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

namespace {

// One notch of a mouse wheel, up (+1) or down (-1), with the pointer at
// the middle of widget.
void turnWheel(QWidget* widget, int notches) {
    QWidget* window = widget->window();
    const QPointF middle = QRectF(widget->rect()).center();
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), widget->mapTo(window, middle),
                                             widget->mapToGlobal(middle), QPoint(), QPoint(0, 120 * notches));
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The controls of the window itself, not those of the windows it owns.
template <class Widget>
QList<Widget*> controlsOf(QWidget* window) {
    QList<Widget*> own;
    for (Widget* widget : window->findChildren<Widget*>())
        if (widget->window() == window)
            own << widget;
    return own;
}

// Every box's text, caption and list item the window shows.
QStringList shown(QWidget* window) {
    QStringList all;
    for (QLineEdit* box : controlsOf<QLineEdit>(window))
        all << box->objectName() + u'=' + box->text();
    for (QLabel* label : controlsOf<QLabel>(window))
        all << label->objectName() + u'=' + label->text();
    for (QComboBox* list : controlsOf<QComboBox>(window))
        all << list->objectName() + u'=' + list->currentText();
    return all;
}

struct Arrangement {
    const char* tag;
    QWidget* (*window)();
    QStringList steps;  // main_window::perform steps that show the lists
};

}  // namespace

class WheelTest : public QObject, private main_window::ProgramRun {
    Q_OBJECT

private slots:
    void init() { beginProgram(); }
    void cleanup() { endProgram(); }

    void wheelOverAClosedListChangesNothing();
    void wheelScrollsAnOpenList();
};

// Each arrangement shows some of the lists; together they show every list
// of the four windows. Each visible input box gets a number, so that
// "Calculate" has something to calculate with.
void WheelTest::wheelOverAClosedListChangesNothing() {
    const Arrangement arrangements[] = {
        {"main window, parallel plates", [] { return static_cast<QWidget*>(fFerrovane); }, {}},
        {"main window, cylinder, charge typed", [] { return static_cast<QWidget*>(fFerrovane); }, {"shape4", "charge"}},
        {"main window, given dielectric", [] { return static_cast<QWidget*>(fFerrovane); }, {"voltage", "mode1"}},
        {"series/parallel", [] { return static_cast<QWidget*>(fCircuits); }, {}},
        {"charge/discharge", [] { return static_cast<QWidget*>(fDC); }, {}},
    };
    QSet<QString> everyList;
    for (QComboBox* list : fFerrovane->findChildren<QComboBox*>())
        everyList << list->objectName();
    QSet<QString> turned;

    for (const Arrangement& arrangement : arrangements) {
        QWidget* window = arrangement.window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        main_window::perform(arrangement.steps);
        int number = 0;
        for (QLineEdit* box : controlsOf<QLineEdit>(window))
            if (box->isVisible() && !box->isReadOnly())
                box->setText(QString::number(++number));
        auto* calculate = window->findChild<QPushButton*>(QStringLiteral("btCalc"));
        QTest::mouseClick(calculate, Qt::LeftButton);
        const QStringList calculated = shown(window);

        for (QComboBox* list : controlsOf<QComboBox>(window)) {
            if (!list->isVisible())
                continue;
            const QString where = QString::fromLatin1(arrangement.tag) + QStringLiteral(", ") + list->objectName();
            for (int notches : {1, -1, -1, 1}) {
                const QString before = list->currentText();
                turnWheel(list, notches);
                QCOMPARE(where + u'=' + list->currentText(), where + u'=' + before);
            }
            turned << list->objectName();
        }
        QTest::mouseClick(calculate, Qt::LeftButton);
        QCOMPARE(shown(window), calculated);
        if (window != fFerrovane)
            window->close();
    }
    QCOMPARE(turned, everyList);
}

// The natural materials are more than a drop-down of ten rows shows: the
// wheel brings the next ones into view, and the list keeps its item, also
// once the drop-down is closed. Styles whose drop-down is a menu (Fusion)
// show every item and have nothing to scroll; CTest runs this again under
// one whose drop-down is an item view.
void WheelTest::wheelScrollsAnOpenList() {
    main_window::perform({"mode1", "category1"});
    QComboBox* list = fFerrovane->cobDielectrics;
    const QString chosen = list->currentText();
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    if (view->verticalScrollBar()->maximum() == 0)
        QSKIP("the drop-down shows every item");
    const int firstShown = view->indexAt(QPoint(1, 1)).row();

    turnWheel(view->viewport(), -1);
    QTRY_VERIFY(view->indexAt(QPoint(1, 1)).row() > firstShown);
    QVERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentText(), chosen);
}

QTEST_MAIN(WheelTest)
#include "wheel_test.moc"
