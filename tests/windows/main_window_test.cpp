/*
 * Drives the main window of a capacitor calculator as a user would and compares what it shows with
 * the expected design, results and messages. A typical case selects a shape, then the voltage or
 * charge option, types the inputs, plants stand-out values in the result boxes and presses
 * "Calculate", then reads the window back. The tests share the program's global window pointers
 * and a message watcher, so state set by one step is seen by the next. Message boxes and modal
 * windows hold up the call that opens them, so the expected answer or a timer that closes the
 * window has to be set up before that call.
 */
#include "app/design.h"
#include "app/edit_style.h"
#include "window_support/main_window_steps.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"
#include "windows/ferrovane_u1/ferrovane_u1.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/ferrovane_u4/ferrovane_u4.h"
#include "windows/windows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

using main_window::calculate;
using main_window::control;
using main_window::type;

}  // namespace

// The main window as the program creates it, in a working directory that
// holds the shipped data.
class MainWindowTest : public QObject, private main_window::ProgramRun {
    Q_OBJECT

private slots:
    // The offscreen platform's default face is narrower than the face a
    // Linux desktop gives windows; the window must fit its captions in both.
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"))); }
    // QTest runs init() and cleanup() around each data row as well, not only around each test
    // function. controlsAfterStartUp() depends on this, because each of its rows expects the
    // window in its start-up state.
    void init() { beginProgram(); }
    void cleanup() { endProgram(); }

    // QTest finds these slots by name: a slot ending in "_data" fills the table for the slot of
    // the same name without the suffix, which then runs once per row. Both names of a pair have to
    // change together, or the test runs without its rows and its QFETCH calls find no data.
    void controlsAfterStartUp_data();
    void controlsAfterStartUp();
    void shownControlsDoNotOverlap();
    void overlaysKeepToTheirControls_data();
    void overlaysKeepToTheirControls();
    void captionsCarrySubscripts();
    void parameterTablesByRow();
    void focusChainInTabOrder();
    void tabStopsOfTheDesign();
    void menuAsDesigned_data();
    void menuAsDesigned();
    void clickLeavesTheCheckMarks();
    void workedExamples_data();
    void workedExamples();
    void failedCheckReportsAndChangesNothing_data();
    void failedCheckReportsAndChangesNothing();
    void unreadableNumberEndsTheCalculation_data();
    void unreadableNumberEndsTheCalculation();
    void otherCalculationsDisableCalculate_data();
    void otherCalculationsDisableCalculate();
    void activatingABlockedWindowBringsBackTheModalOne_data();
    void activatingABlockedWindowBringsBackTheModalOne();
    void aboutBox();
    void helpToggles();
    void exitClosesTheMainWindow();

private:
    // Design units are turned into pixels with the window's current scale, which is read on each
    // call, so expectations stay right after a rescale.
    int px(int units) const { return int(std::lround(units * design::scaleOf(fFerrovane))); }
    // The width and height are differences of rounded edges, not rounded sizes, so that
    // neighbouring rectangles still meet. At a scale of 1.5, a left edge of 1 and a width of 1
    // give edges 2 and 3, hence a width of 1, where rounding 1.5 by itself would give 2. The right
    // edge is left() + width() because QRect::right() is one less than that.
    QRect px(const QRect& units) const {
        return {px(units.left()), px(units.top()), px(units.left() + units.width()) - px(units.left()),
                px(units.top() + units.height()) - px(units.top())};
    }
    static void chooseChargeInput() { fFerrovane->mOptionsInputQ->trigger(); }
    // The shape is 1 to 4 and indexes the array at shape - 1. After start-up the first button is
    // already selected, so selecting shape 1 leaves the start-up arrangement as it is; the other
    // shapes run their reaction, which empties the boxes. Callers therefore select the shape
    // before they type.
    static void selectShape(int shape) {
        QRadioButton* buttons[] = {fFerrovane->rbCapacitor1, fFerrovane->rbCapacitor2, fFerrovane->rbCapacitor3,
                                   fFerrovane->rbCapacitor4};
        QTest::mouseClick(buttons[shape - 1], Qt::LeftButton);
    }
    // Every text, caption, list selection and choice the window shows, with
    // the results it holds.
    static QStringList snapshot() {
        QStringList all;
        // Only direct children are visited, which leaves out the inner widgets that Qt builds
        // inside combo boxes. Each entry starts with the object name, so a failed comparison tells
        // which control changed. For a label the pixmap's cache key is added, so a replaced
        // picture shows even where the caption is the same.
        for (QWidget* widget : fFerrovane->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString name = widget->objectName() + u'=';
            if (auto* box = qobject_cast<QLineEdit*>(widget))
                all << name + box->text();
            else if (auto* label = qobject_cast<QLabel*>(widget))
                all << name + label->text() + QString::number(label->pixmap().cacheKey());
            else if (auto* list = qobject_cast<QComboBox*>(widget))
                all << name + QString::number(list->currentIndex()) + u'/' + QString::number(list->count());
            else if (auto* button = qobject_cast<QRadioButton*>(widget))
                all << name + QString::number(button->isChecked());
        }
        // Seventeen significant digits tell any two different doubles apart, so even the smallest
        // change to a result field shows. As text, two NaN results also compare equal, which they
        // would not do as numbers.
        for (double field : {fFerrovane->Capacitance, fFerrovane->Energy, fFerrovane->ElectricField})
            all << QString::number(field, 'g', 17);
        return all;
    }
    // Results of an earlier calculation in the boxes not typed, so that a
    // change shows.
    static void fillResults(const QVariantMap& typed) {
        // Call this after type(): the second plate's box mirrors the first as it is typed, and
        // would otherwise overwrite the planted word. The voltage box is planted too when a row
        // does not type it. Since "earlier" is not a number, a calculation that read that box too
        // soon would report it instead of the expected message.
        for (QLineEdit* box : {fFerrovane->edParam4, fFerrovane->edParam5, fFerrovane->edParam6, fFerrovane->edParam7,
                               fFerrovane->edParam8, fFerrovane->edParam9})
            if (!typed.contains(box->objectName()))
                box->setText(QStringLiteral("earlier"));
        // Three different values, so that a result written to a field, or to the wrong one, shows
        // in snapshot().
        fFerrovane->Capacitance = 1;
        fFerrovane->Energy = 2;
        fFerrovane->ElectricField = 3;
    }
};

// The design as FormCreate leaves it: parallel plates with the voltage typed.
void MainWindowTest::controlsAfterStartUp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QRect>("geometry");  // design units, overlays laid over
    QTest::addColumn<QString>("text");    // caption, or a list's items and the selected one after "|"
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("state");  // input/result style, selected, bold and font height

    // The control's name serves both as the row's tag and as the key to look it up. Captions are
    // read as UTF-8 because they hold characters such as "µ", "²" and "κ"; the names and states
    // are plain ASCII, for which Latin-1 is enough.
    auto row = [](const char* name, const char* kind, QRect geometry, const char* text, bool hidden = false,
                  const char* state = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(kind) << geometry << QString::fromUtf8(text)
                            << hidden << QString::fromLatin1(state);
    };
    // The state column is read according to the kind of control: "bold 20" gives weight and font
    // height, a name ending in ".jpg" gives the picture, "input" or "result" the style of a box,
    // and "selected" the checked radio button. An empty state means normal weight, height 17 and
    // not selected.
    row("stTitle", "QLabel", {10, 10, 729, 30}, "Capacitance for capacitor with given shape.", false, "bold 20");
    row("rbCapacitor1", "QRadioButton", {10, 56, 202, 27}, " Parallel plate capacitor", false, "selected");
    row("rbCapacitor2", "QRadioButton", {260, 56, 189, 27}, " Interleaved capacitor");
    row("rbCapacitor3", "QRadioButton", {497, 56, 173, 27}, " Spherical capacitor");
    row("rbCapacitor4", "QRadioButton", {719, 56, 182, 27}, " Cylindrical capacitor");
    row("imCalc", "QLabel", {10, 104, 244, 195}, "", false, "plates.jpg");
    row("laParam0", "QLabel", {280, 108, 161, 23}, "Area of the plates (A)");
    row("edParam0", "QLineEdit", {456, 104, 100, 31}, "", false, "input");
    row("cobUPlatesArea", "QComboBox", {564, 104, 69, 31}, "m²\ndm²\ncm²|m²");
    // This list has the same rectangle as the plate area's unit list above it, and only one of the
    // two is shown at a time. The second radius list and the plate distance list share a place in
    // the same way.
    row("cobUCylinderRadius1", "QComboBox", {564, 104, 69, 31}, "m\ndm\ncm|m", true);
    row("laParam1", "QLabel", {280, 149, 138, 23}, "Plates distance (d)");
    row("edParam1", "QLineEdit", {456, 145, 100, 31}, "", false, "input");
    row("cobUPlatesDistance", "QComboBox", {564, 145, 69, 31}, "mm\nµm|mm");
    row("cobUCylinderRadius2", "QComboBox", {564, 145, 69, 31}, "m\ndm\ncm|m", true);
    row("laParam2", "QLabel", {280, 190, 158, 23}, "Number of plates (n)", true);
    row("edParam2", "QLineEdit", {456, 186, 100, 31}, "", true, "input");
    row("cobUCylinderLength", "QComboBox", {564, 186, 69, 31}, "m\ndm\ncm|m", true);
    row("cobDielectrics", "QComboBox", {456, 186, 187, 31},
        "Vacuum\nAir\nBakelite\nFused quartz\nNylon\nPaper\nPyrex glass\nSilicon oil\nWater|Vacuum", true);
    row("laParam3", "QLabel", {280, 231, 165, 23}, "Dielectric constant (κ)");
    row("edParam3", "QLineEdit", {456, 227, 100, 31}, "1", false, "input");
    row("laParam4", "QLabel", {280, 272, 119, 23}, "Capacitance (C)");
    row("edParam4", "QLineEdit", {456, 268, 100, 31}, "", false, "result");
    row("laUParam4", "QLabel", {564, 272, 18, 23}, "pF");
    row("laParam5", "QLabel", {719, 108, 149, 23}, "Charge plate 1 (Q₁)");
    row("edParam5", "QLineEdit", {895, 104, 100, 31}, "", false, "result");
    row("cobUPlatesCharge1", "QComboBox", {1003, 104, 69, 31}, "mC\nµC\nnC|µC", true);
    // The label takes the left edge of the charge unit list but not its top. It is 23 high in a
    // row of 31, so it sits (31 - 23) / 2 = 4 units lower, at 108 instead of 104. The unit labels
    // of the other rows are placed likewise.
    row("laUPlatesCharge1", "QLabel", {1003, 108, 21, 23}, "µC");
    row("laParam6", "QLabel", {719, 149, 149, 23}, "Charge plate 2 (Q₂)");
    row("edParam6", "QLineEdit", {895, 145, 100, 31}, "", false, "result");
    row("laUPlatesCharge2", "QLabel", {1003, 149, 21, 23}, "µC");
    row("laParam7", "QLabel", {719, 190, 160, 23}, "Capacitor voltage (V)");
    row("edParam7", "QLineEdit", {895, 186, 100, 31}, "", false, "input");
    row("laUParam7", "QLabel", {1003, 190, 11, 23}, "V");
    row("laParam8", "QLabel", {719, 231, 161, 23}, "Capacitor energy (W)");
    row("edParam8", "QLineEdit", {895, 227, 100, 31}, "", false, "result");
    row("laUParam8", "QLabel", {1003, 231, 6, 23}, "J");
    row("laParam9", "QLabel", {719, 272, 115, 23}, "Electric field (E)");
    row("edParam9", "QLineEdit", {895, 268, 100, 31}, "", false, "result");
    row("laUParam9", "QLabel", {1003, 272, 33, 23}, "V/m");
    row("btCalc", "QPushButton", {978, 320, 94, 31}, "Calculate", false, "bold 17");
    // The dielectric buttons share the top edge of the shape buttons and are hidden while those
    // are shown. Their left edges follow their own spacing, as 286 against 260 for the second pair
    // shows.
    row("rbDielectrics1", "QRadioButton", {10, 56, 160, 27}, " Natural materials", true);
    row("rbDielectrics2", "QRadioButton", {286, 56, 91, 27}, " Ceramic", true);
    row("rbDielectrics3", "QRadioButton", {493, 56, 110, 27}, " Plastic film", true);
    row("rbDielectrics4", "QRadioButton", {719, 56, 115, 27}, " Electrolytes", true);
}

void MainWindowTest::controlsAfterStartUp() {
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, hidden);
    QFETCH(QString, state);

    QWidget* widget = control(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), fFerrovane->centralWidget());
    QCOMPARE(QByteArray(widget->metaObject()->className()), kind);
    // isHidden() tells whether the control itself was hidden, whatever the state of its window, so
    // the check does not depend on the window being on screen.
    QCOMPARE(widget->isHidden(), hidden);
    const QRect expected = px(geometry);
    auto* label = qobject_cast<QLabel*>(widget);
    // A label that holds a picture falls into the other branch: its geometry has to match exactly,
    // since only captions are allowed to grow.
    if ((label && label->pixmap().isNull()) || qobject_cast<QRadioButton*>(widget)) {
        // Captions may grow to the right, never to be cut off.
        QCOMPARE(widget->pos(), expected.topLeft());
        QCOMPARE(widget->height(), expected.height());
        QVERIFY(widget->width() >= expected.width());
        QVERIFY2(widget->width() >= widget->sizeHint().width(), "the caption is cut off");
    } else {
        QCOMPARE(widget->geometry(), expected);
    }

    // For "bold 20" the second section, 20, is the height in design units. Any other state, also a
    // picture's name, means the design's usual 17.
    const int fontHeight = state.startsWith(u"bold") ? state.section(u' ', 1).toInt() : 17;
    QCOMPARE(widget->font().pixelSize(), px(fontHeight));
    QCOMPARE(widget->font().bold(), state.startsWith(u"bold"));

    if (label) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pixmap().isNull(), !state.endsWith(u".jpg"));
        if (state.endsWith(u".jpg"))
            QCOMPARE(label->pixmap().toImage(), imageIn(label, state));
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(box->text(), text);
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(editStyle(box), state == u"result" ? EditStyle::Result : EditStyle::Input);
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items.join(u'\n') + u'|' + list->currentText(), text);
        QVERIFY(!list->isEditable());
        QCOMPARE(list->focusPolicy(), Qt::ClickFocus);
        // The height of the list's rows is stored as a size hint in the item data. It has to be
        // scaled with the window like any other measure, so 23 design units are converted before
        // the comparison.
        QCOMPARE(list->itemData(0, Qt::SizeHintRole).toSize().height(), px(23));
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        QCOMPARE(radio->text(), text);
        QCOMPARE(radio->isChecked(), state == u"selected");
        QVERIFY(radio->autoExclusive());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
        // Were the button the default or an auto-default one, Qt could let Enter press it in a
        // dialog. The design wants it pressed only when it is clicked or has the focus itself.
        QVERIFY(!button->autoDefault() && !button->isDefault());
    }
}

// Captions that grew to their text must still end before the next control.
void MainWindowTest::shownControlsDoNotOverlap() {
    // The list is taken once, before the rescale, so that both passes look at the same controls.
    // Hidden controls are left out because they lie over shown ones on purpose.
    const QList<QWidget*> shown = [] {
        QList<QWidget*> all;
        for (QWidget* widget : fFerrovane->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!widget->isHidden())
                all << widget;
        return all;
    }();
    // Guards against a loop that passes because it had nothing to check. The start-up table has 33
    // controls that are not hidden, so the limit of 30 leaves a little room.
    QVERIFY(shown.size() > 30);
    // Scaling again, as on a move to another screen, keeps the captions whole.
    for (bool rescaled : {false, true}) {
        if (rescaled)
            design::rescale(fFerrovane);
        for (QWidget* widget : shown) {
            QVERIFY2(fFerrovane->centralWidget()->rect().contains(widget->geometry()),
                     qPrintable(widget->objectName()));
            // The width is demanded of radio buttons only; for other kinds the second half of the
            // condition is true and the line passes.
            QVERIFY2(widget->width() >= widget->sizeHint().width() || !qobject_cast<QRadioButton*>(widget),
                     qPrintable(widget->objectName()));
            for (QWidget* other : shown)
                if (other != widget && widget->geometry().intersects(other->geometry()))
                    QFAIL(qPrintable(widget->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
        }
    }
}

// Each row pairs an overlay with the control it takes the place of and names the one edge they
// share. Unit lists, the unit label and the material list share the left edge; the dielectric
// buttons share the top edge.
void MainWindowTest::overlaysKeepToTheirControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("left");  // the left edge is taken, else the top edge
    QTest::newRow("inner radius unit") << "cobUCylinderRadius1"
                                       << "cobUPlatesArea" << true;
    QTest::newRow("outer radius unit") << "cobUCylinderRadius2"
                                       << "cobUPlatesDistance" << true;
    QTest::newRow("natural materials") << "rbDielectrics1"
                                       << "rbCapacitor1" << false;
    QTest::newRow("ceramic") << "rbDielectrics2"
                             << "rbCapacitor2" << false;
    QTest::newRow("plastic film") << "rbDielectrics3"
                                  << "rbCapacitor3" << false;
    QTest::newRow("electrolytes") << "rbDielectrics4"
                                  << "rbCapacitor4" << false;
    QTest::newRow("charge unit label") << "laUPlatesCharge1"
                                       << "cobUPlatesCharge1" << true;
    QTest::newRow("material list") << "cobDielectrics"
                                   << "edParam2" << true;
}

void MainWindowTest::overlaysKeepToTheirControls() {
    QFETCH(QString, name);
    QFETCH(QString, over);
    QFETCH(bool, left);
    QWidget* overlay = control(name);
    QWidget* replaced = control(over);
    QVERIFY(overlay && replaced);
    // Only the shared edge is compared. The charge unit label, for instance, lies 4 design units
    // below its list, so comparing whole positions would fail although the design is met.
    auto edge = [left](QWidget* widget) { return left ? widget->x() : widget->y(); };
    QCOMPARE(edge(overlay), edge(replaced));
    // Scaling to a screen of another dpi starts again from the design, and
    // the overlays must survive it.
    design::rescale(fFerrovane);
    QCOMPARE(edge(overlay), edge(replaced));
}

void MainWindowTest::captionsCarrySubscripts() {
    QVERIFY(fFerrovane->laParam5->text().endsWith(QStringLiteral("(Q\u2081)")));
    QVERIFY(fFerrovane->laParam6->text().endsWith(QStringLiteral("(Q\u2082)")));
    // The subscript digits follow one another in Unicode from U+2080, so digit 2 is U+2082, the
    // sign used in "Q₂".
    for (int digit = 0; digit < 10; ++digit)
        QCOMPARE(QString::fromUtf8(Subscripts[digit]), QString(QChar(0x2080 + digit)));
    // The title table holds the text without a full stop, and the title label shows it with one.
    // The stop is added here to compare the two.
    QCOMPARE(QString::fromUtf8(Titles[0]) + u'.', fFerrovane->stTitle->text());
    QCOMPARE(QString::fromUtf8(Titles[1]), QStringLiteral("Capacitance for capacitor with given dielectric"));
}

void MainWindowTest::parameterTablesByRow() {
    for (int row = 0; row < 10; ++row) {
        QCOMPARE(fFerrovane->edParams[row]->objectName(), QStringLiteral("edParam%1").arg(row));
        QCOMPARE(fFerrovane->laParams[row]->objectName(), QStringLiteral("laParam%1").arg(row));
        // The buddy ties each caption to the box of its own row. A row whose label and box came
        // from different places in the two tables would be caught here.
        QCOMPARE(fFerrovane->laParams[row]->buddy(), fFerrovane->edParams[row]);
        QLabel* unit = fFerrovane->laUParams[row];
        // Rows 4, 7, 8 and 9 have an entry in this table; the others hold a null pointer, so code
        // that walks the table has to test it. Rows 5 and 6 do show units, but in controls with
        // names of their own, laUPlatesCharge1 and laUPlatesCharge2.
        const bool hasUnit = row == 4 || row >= 7;
        QCOMPARE(unit != nullptr, hasUnit);
        if (hasUnit)
            QCOMPARE(unit->objectName(), QStringLiteral("laUParam%1").arg(row));
    }
}

void MainWindowTest::focusChainInTabOrder() {
    // The order covers hidden controls as well, since the chain does not change when a shape shows
    // or hides them. The result boxes come late in it, and edParam9 stands before edParam8.
    const QStringList order{"edParam0",
                            "edParam1",
                            "edParam2",
                            "edParam3",
                            "edParam5",
                            "edParam7",
                            "btCalc",
                            "rbCapacitor1",
                            "rbCapacitor2",
                            "rbCapacitor3",
                            "rbCapacitor4",
                            "rbDielectrics1",
                            "rbDielectrics2",
                            "rbDielectrics3",
                            "rbDielectrics4",
                            "cobUPlatesArea",
                            "cobUPlatesDistance",
                            "cobUPlatesCharge1",
                            "cobUCylinderLength",
                            "cobUCylinderRadius1",
                            "cobUCylinderRadius2",
                            "edParam4",
                            "edParam6",
                            "edParam9",
                            "edParam8",
                            "cobDielectrics"};
    QStringList chain;
    QWidget* first = fFerrovane->edParam0;
    QWidget* widget = first;
    // The focus chain is a ring, so the walk ends when it is back at its first widget. The test
    // comes at the end of the loop because the start and the stop are the same widget.
    do {
        // Qt puts other widgets into the ring as well, such as the window itself and the parts of
        // combo boxes. Only the names in the expected order are kept, so these do not disturb the
        // comparison.
        if (order.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(chain, order);
}

// Tab visits the input boxes, "Calculate" and the selected shape button;
// result boxes, unit lists and the other radio buttons take the focus only
// when clicked.
void MainWindowTest::tabStopsOfTheDesign() {
    QStringList stops;
    QWidget* first = fFerrovane->edParam0;
    QWidget* widget = first;
    do {
        // isVisibleTo() asks whether the widget would be shown if the window were, so the walk
        // also works before the window is on screen. It leaves out edParam2, which is in the focus
        // chain but hidden for parallel plates.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(fFerrovane) && widget->isEnabled() &&
            !widget->objectName().isEmpty())
            stops << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(stops, (QStringList{"edParam0", "edParam1", "edParam3", "edParam7", "btCalc", "rbCapacitor1"}));

    // Tab from "Calculate" reaches the radio group through its selected button.
    fFerrovane->rbCapacitor3->setChecked(true);
    fFerrovane->show();
    // Focus moves between widgets only in an active window, and a window system grants activation
    // some time after show(). Without this wait the Tab key could be sent too early.
    QVERIFY(QTest::qWaitForWindowActive(fFerrovane));
    fFerrovane->btCalc->setFocus();
    QTest::keyClick(fFerrovane->btCalc, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fFerrovane->rbCapacitor3);
}

void MainWindowTest::menuAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");  // mMenu for the menu bar
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("submenu");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");

    auto row = [](const char* name, const char* parent, int position, const char* caption, bool submenu = false,
                  bool checkable = false, bool checked = false) {
        // The position counts from 0 among the entries of the parent, submenus included, so
        // "Capacitance calculation" is at 0 in mOptions although it opens a menu itself.
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << position
                            << QString::fromUtf8(caption) << submenu << checkable << checked;
    };
    row("mCalc", "mMenu", 0, "Calculation", true);
    row("mCalcCapacitance1", "mCalc", 0, "Capacitance (given shape)");
    row("mCalcCapacitance2", "mCalc", 1, "Capacitance (given dielectric)");
    row("mCalcCircuits", "mCalc", 2, "Capacitors in series/parallel");
    row("mCalcCharge", "mCalc", 3, "Capacitor charge/discharge");
    row("mCalcExit", "mCalc", 4, "Exit");
    row("mOptions", "mMenu", 1, "Options", true);
    row("mOptionsInput", "mOptions", 0, "Capacitance calculation", true);
    row("mOptionsInputV", "mOptionsInput", 0, "User input of voltage", false, true, true);
    row("mOptionsInputQ", "mOptionsInput", 1, "User input of charge", false, true, false);
    row("mHelp", "mMenu", 2, "Help", true);
    row("mHelpHelp", "mHelp", 0, "Help");
    row("mHelpAbout", "mHelp", 1, "About");
}

void MainWindowTest::menuAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(bool, submenu);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);

    QAction* action = nullptr;
    // A submenu is found as a QMenu, and the entry shown in its parent is that menu's
    // menuAction(). A plain entry is a QAction that carries the name itself.
    if (submenu) {
        auto* menu = fFerrovane->findChild<QMenu*>(name);
        QVERIFY(menu);
        action = menu->menuAction();
    } else {
        action = fFerrovane->findChild<QAction*>(name);
    }
    QVERIFY(action);
    QWidget* owner =
        parent == u"mMenu" ? static_cast<QWidget*>(fFerrovane->mMenu) : fFerrovane->findChild<QMenu*>(parent);
    QVERIFY(owner);
    QVERIFY(position < owner->actions().size());
    QCOMPARE(owner->actions().at(position), action);
    // The number of entries is checked along with the position, so an entry too many at the end of
    // a menu is noticed even though no row names it.
    const QHash<QString, int> items{{"mMenu", 3}, {"mCalc", 5}, {"mOptions", 1}, {"mOptionsInput", 2}, {"mHelp", 2}};
    QCOMPARE(owner->actions().size(), items.value(parent));
    QCOMPARE(action->text(), caption);
    QVERIFY(!caption.contains(u'&'));
    QVERIFY(action->shortcut().isEmpty());
    QVERIFY(action->isEnabled());
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
    // QMainWindow::menuBar() creates an empty bar when none was set. Comparing it with mMenu shows
    // that the designed bar is the one installed.
    QCOMPARE(fFerrovane->menuBar(), fFerrovane->mMenu);
}

void MainWindowTest::clickLeavesTheCheckMarks() {
    // trigger() toggles a checkable action unless it is the checked one of an exclusive group.
    // Choosing the option that is already in force must leave it checked, or neither of the two
    // would be.
    fFerrovane->mOptionsInputV->trigger();
    QVERIFY(fFerrovane->mOptionsInputV->isChecked());
    QVERIFY(!fFerrovane->mOptionsInputQ->isChecked());
}

void MainWindowTest::workedExamples_data() {
    QTest::addColumn<int>("shape");  // 1 parallel, 2 interleaved, 3 spherical, 4 cylindrical
    QTest::addColumn<bool>("chargeTyped");
    QTest::addColumn<QVariantMap>("typed");
    QTest::addColumn<QVariantMap>("shown");

    // With 1 m² at 1 mm, C = 8.85E-12 × 1 / 0.001 = 8.850 nF. At 10 V this gives a charge of
    // 88.500 nC, an energy of C × V² / 2 = 4.425E-7 J, shown as 4.425E-4 mJ, and a field of 10 /
    // 0.001 = 1.000E+4 V/m. The units are part of the expectation because each result picks its
    // own.
    QTest::newRow("parallel, voltage")
        << 1 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1"}, {"edParam7", "10"}}
        << QVariantMap{{"edParam4", "8.850"},      {"laUParam4", "nF"},         {"edParam5", "88.500"},
                       {"laUPlatesCharge1", "nC"}, {"cobUPlatesCharge1", "nC"}, {"edParam6", "-88.500"},
                       {"laUPlatesCharge2", "nC"}, {"edParam7", "10"},          {"edParam8", "4.425E-4"},
                       {"laUParam8", "mJ"},        {"edParam9", "1.000E+4"},    {"laUParam9", "V/m"}};
    // A number in the map picks an item of a list, counted from 0, while a string is typed into a
    // box: item 2 of the area list is cm². Thus 100 cm² is 0.01 m², and 2.1 × 8.85E-12 × 0.01 /
    // 0.0001 = 1.8585 nF, shown as 1.859.
    QTest::newRow("parallel in cm², voltage")
        << 1 << false
        << QVariantMap{{"edParam0", "100"},
                       {"cobUPlatesArea", 2},
                       {"edParam1", "0.1"},
                       {"edParam3", "2.1"},
                       {"edParam7", "12"}}
        << QVariantMap{{"edParam4", "1.859"},      {"laUParam4", "nF"},     {"edParam5", "22.302"},
                       {"laUPlatesCharge1", "nC"}, {"edParam6", "-22.302"}, {"laUPlatesCharge2", "nC"},
                       {"edParam8", "1.338E-4"},   {"laUParam8", "mJ"},     {"edParam9", "1.200E+5"}};
    // The same capacitor in other units: 1 dm² is 100 cm² and 100 µm is 0.1 mm, so the results
    // have to agree with the row above.
    QTest::newRow("parallel in dm² and µm, voltage")
        << 1 << false << QVariantMap{{"edParam0", "1"},         {"cobUPlatesArea", 1}, {"edParam1", "100"},
                                     {"cobUPlatesDistance", 1}, {"edParam3", "2.1"},   {"edParam7", "12"}}
        << QVariantMap{{"edParam4", "1.859"}, {"laUParam4", "nF"}, {"edParam5", "22.302"}, {"edParam9", "1.200E+5"}};
    // Five plates form n - 1 = 4 capacitors side by side, so the result is 4 × 1.8585 = 7.434 nF.
    // The field is not calculated for this shape, and its box keeps the planted word.
    QTest::newRow("interleaved, voltage")
        << 2 << false << QVariantMap{{"edParam0", "100"}, {"cobUPlatesArea", 2}, {"edParam1", "0.1"},
                                     {"edParam2", "5"},   {"edParam3", "2.1"},   {"edParam7", "12"}}
        << QVariantMap{{"edParam4", "7.434"},   {"laUParam4", "nF"},      {"edParam5", "89.208"},
                       {"edParam6", "-89.208"}, {"edParam8", "5.352E-4"}, {"edParam9", "earlier"}};
    // With radii of 0.10 m and 0.12 m, a × b / (b - a) is 0.6 m, and 4π × 8.85E-12 × 0.6 = 66.727
    // pF. At 1000 V the charge has the same digits, in nC.
    QTest::newRow("spherical, voltage") << 3 << false << QVariantMap{{"edParam0", "10"}, {"cobUCylinderRadius1", 2},
                                                                     {"edParam1", "12"}, {"cobUCylinderRadius2", 2},
                                                                     {"edParam3", "1"},  {"edParam7", "1000"}}
                                        << QVariantMap{{"edParam4", "66.727"},  {"laUParam4", "pF"},
                                                       {"edParam5", "66.727"},  {"laUPlatesCharge1", "nC"},
                                                       {"edParam6", "-66.727"}, {"edParam8", "0.033"},
                                                       {"laUParam8", "mJ"},     {"edParam9", "earlier"}};
    // C = 2π × 8.85E-12 × 2 × 1 / ln(2 / 1) = 160.446 pF. The radii enter only as a ratio, but the
    // length, here 1 m, counts with its unit.
    QTest::newRow("cylindrical, voltage")
        << 4 << false
        << QVariantMap{{"edParam0", "1"}, {"cobUCylinderRadius1", 2}, {"edParam1", "2"},  {"cobUCylinderRadius2", 2},
                       {"edParam2", "1"}, {"edParam3", "2"},          {"edParam7", "100"}}
        << QVariantMap{{"edParam4", "160.446"},    {"laUParam4", "pF"},      {"edParam5", "16.045"},
                       {"laUPlatesCharge1", "nC"}, {"edParam8", "8.022E-4"}, {"laUParam8", "mJ"},
                       {"edParam9", "earlier"}};
    QTest::newRow("cylinder length in dm, voltage")
        << 4 << false
        << QVariantMap{{"edParam0", "1"},  {"cobUCylinderRadius1", 2}, {"edParam1", "2"}, {"cobUCylinderRadius2", 2},
                       {"edParam2", "10"}, {"cobUCylinderLength", 1},  {"edParam3", "2"}, {"edParam7", "100"}}
        << QVariantMap{{"edParam4", "160.446"}, {"edParam5", "16.045"}};
    // With the charge typed the voltage follows from it: 5 µC / 8.85 nF = 564.972 V, and the field
    // is 564.972 / 0.001 = 5.650E+5 V/m. The typed "5" stays as it is and is not rewritten as
    // "5.000".
    QTest::newRow("parallel, charge")
        << 1 << true << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1"}, {"edParam5", "5"}}
        << QVariantMap{{"edParam4", "8.850"},      {"laUParam4", "nF"},     {"edParam5", "5"},  {"edParam6", "-5"},
                       {"laUPlatesCharge2", "µC"}, {"edParam7", "564.972"}, {"laUParam7", "V"}, {"edParam8", "1.412"},
                       {"laUParam8", "mJ"},        {"edParam9", "5.650E+5"}};
    // -5000 nC has the size of the 5 µC in the row above, so voltage and energy are the same. The
    // sign of the charge does not reach the voltage; it only decides the second plate's text,
    // where the minus sign is dropped.
    QTest::newRow("parallel, negative charge in nC")
        << 1 << true
        << QVariantMap{{"edParam0", "1"},
                       {"edParam1", "1"},
                       {"edParam3", "1"},
                       {"edParam5", "-5000"},
                       {"cobUPlatesCharge1", 2}}
        << QVariantMap{
               {"edParam6", "5000"}, {"laUPlatesCharge2", "nC"}, {"edParam7", "564.972"}, {"edParam8", "1.412"}};
    // 0.005 mC is again 5 µC, and three plates double the capacitance to 17.700 nF, which halves
    // the voltage to 282.486 V. The second plate's text replaces the plus sign by a minus.
    QTest::newRow("interleaved, charge with plus sign in mC")
        << 2 << true << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"},      {"edParam2", "3"},
                                    {"edParam3", "1"}, {"edParam5", "+0.005"}, {"cobUPlatesCharge1", 0}}
        << QVariantMap{{"edParam4", "17.700"},
                       {"edParam6", "-0.005"},
                       {"laUPlatesCharge2", "mC"},
                       {"edParam7", "282.486"},
                       {"edParam9", "earlier"}};
    // The typed charge is a rounded one. The capacitance is used unrounded, about 66.72743 pF, so
    // the voltage comes out as 999.994 and not as 1000.
    QTest::newRow("spherical, charge") << 3 << true << QVariantMap{{"edParam0", "10"},      {"cobUCylinderRadius1", 2},
                                                                   {"edParam1", "12"},      {"cobUCylinderRadius2", 2},
                                                                   {"edParam3", "1"},       {"edParam5", "66.727"},
                                                                   {"cobUPlatesCharge1", 2}}
                                       << QVariantMap{{"edParam4", "66.727"},     {"edParam6", "-66.727"},
                                                      {"laUPlatesCharge2", "nC"}, {"edParam7", "999.994"},
                                                      {"edParam8", "0.033"},      {"edParam9", "earlier"}};
    QTest::newRow("cylindrical, charge") << 4 << true << QVariantMap{{"edParam0", "1"},      {"cobUCylinderRadius1", 2},
                                                                     {"edParam1", "2"},      {"cobUCylinderRadius2", 2},
                                                                     {"edParam2", "1"},      {"edParam3", "2"},
                                                                     {"edParam5", "16.045"}, {"cobUPlatesCharge1", 2}}
                                         << QVariantMap{{"edParam4", "160.446"},
                                                        {"edParam6", "-16.045"},
                                                        {"edParam7", "100.003"},
                                                        {"edParam8", "8.023E-4"},
                                                        {"edParam9", "earlier"}};
    // Extreme values pass the checks; their results are infinite or not a
    // number and are written as such.
    QTest::newRow("huge area, tiny distance")
        << 1 << false
        << QVariantMap{{"edParam0", "1e308"}, {"edParam1", "1e-308"}, {"edParam3", "1"}, {"edParam7", "10"}}
        << QVariantMap{{"edParam4", "Inf"},  {"laUParam4", "µF"}, {"edParam5", "Inf"}, {"laUPlatesCharge1", "mC"},
                       {"edParam6", "-Inf"}, {"edParam8", "Inf"}, {"laUParam8", "J"},  {"edParam9", "Inf"}};
    // The capacitance overflows to infinity, so the voltage, charge / C, is 0. The energy then
    // multiplies infinity by 0, which gives NaN, while the field stays 0.
    QTest::newRow("huge area, tiny distance, charge")
        << 1 << true << QVariantMap{{"edParam0", "1e308"}, {"edParam1", "1e-308"}, {"edParam3", "1"}, {"edParam5", "5"}}
        << QVariantMap{{"edParam4", "Inf"}, {"edParam7", "0.000"}, {"edParam8", "NaN"}, {"edParam9", "0.000"}};
}

void MainWindowTest::workedExamples() {
    QFETCH(int, shape);
    QFETCH(bool, chargeTyped);
    QFETCH(QVariantMap, typed);
    QFETCH(QVariantMap, shown);

    // The order matters: a shape's reaction empties the boxes, so it has to come before type().
    // The planted results go in last, so that what is read afterwards was written by the
    // calculation.
    selectShape(shape);
    if (chargeTyped)
        chooseChargeInput();
    type(typed);
    fillResults(typed);
    calculate();

    main_window::verifyShown(shown);
    // Typed boxes must keep their text to the letter, "+0.005" for instance with its sign. Keys
    // that name a list give no QLineEdit here and are skipped.
    for (auto it = typed.begin(); it != typed.end(); ++it)
        if (auto* box = control<QLineEdit>(it.key()))
            QCOMPARE(box->text(), it.value().toString());
}

void MainWindowTest::failedCheckReportsAndChangesNothing_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("chargeTyped");
    QTest::addColumn<QVariantMap>("typed");  // boxes after the failing one hold no number
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // A text that cannot be read as a number. Placed in the boxes after the failing one, it shows
    // that they are not read before the check reports: otherwise the message would be about "x".
    const QString bad = QStringLiteral("x");
    // An empty box is taken as 0 and fails the range check. A box holding only a blank is another
    // matter and ends in the unreadable-number message, as unreadableNumberEndsTheCalculation()
    // expects.
    QTest::newRow("empty area")
        << 1 << false << QVariantMap{{"edParam0", ""}, {"edParam1", bad}, {"edParam3", bad}, {"edParam7", bad}}
        << "Invalid plates area: Must be greater than 0"
        << "edParam0";
    QTest::newRow("negative area") << 2 << false
                                   << QVariantMap{{"edParam0", "-1"}, {"edParam1", bad}, {"edParam2", bad}}
                                   << "Invalid plates area: Must be greater than 0"
                                   << "edParam0";
    QTest::newRow("zero distance") << 1 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "0"}, {"edParam3", bad}}
                                   << "Invalid plates distance: Must be greater than 0"
                                   << "edParam1";
    QTest::newRow("two plates")
        << 2 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam2", "2"}, {"edParam3", bad}}
        << "Invalid plates number: Must be greater than 2"
        << "edParam2";
    QTest::newRow("no plates number") << 2 << false
                                      << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam2", ""}}
                                      << "Invalid plates number: Must be greater than 2"
                                      << "edParam2";
    QTest::newRow("empty inner radius") << 3 << false << QVariantMap{{"edParam0", ""}, {"edParam1", bad}}
                                        << "Invalid inner radius: Must be greater than 0"
                                        << "edParam0";
    QTest::newRow("zero outer radius") << 4 << false
                                       << QVariantMap{{"edParam0", "1"}, {"edParam1", "0"}, {"edParam2", bad}}
                                       << "Invalid outer radius: Must be greater than 0"
                                       << "edParam1";
    // Equal radii are refused as well as reversed ones, and the focus goes to the inner radius.
    // The "x" in the dielectric constant shows that the radii are compared before that box is
    // read.
    QTest::newRow("equal radii") << 3 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", bad}}
                                 << "Invalid radii: Outer radius must be greater than inner radius"
                                 << "edParam0";
    QTest::newRow("radii reversed by their units") << 4 << false
                                                   << QVariantMap{{"edParam0", "10"},
                                                                  {"cobUCylinderRadius1", 2},
                                                                  {"edParam1", "1"},
                                                                  {"cobUCylinderRadius2", 1},
                                                                  {"edParam2", bad}}
                                                   << "Invalid radii: Outer radius must be greater than inner radius"
                                                   << "edParam0";
    QTest::newRow("empty cylinder length")
        << 4 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "2"}, {"edParam2", ""}, {"edParam3", bad}}
        << "Invalid cylinder length: Must be greater than 0"
        << "edParam2";
    // The number of plates also holds "x", although it comes before the dielectric constant. The
    // message about the constant shows that this box is not read for parallel plates.
    QTest::newRow("dielectric constant below 1")
        << 1 << false
        << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam2", bad}, {"edParam3", "0.99"}, {"edParam7", bad}}
        << "Invalid dielectric constant: Must be greater than or equal to 1"
        << "edParam3";
    QTest::newRow("empty dielectric constant, sphere")
        << 3 << false
        << QVariantMap{{"edParam0", "1"}, {"edParam1", "2"}, {"edParam2", bad}, {"edParam3", ""}, {"edParam7", bad}}
        << "Invalid dielectric constant: Must be greater than or equal to 1"
        << "edParam3";
    QTest::newRow("zero voltage")
        << 1 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1"}, {"edParam7", "0"}}
        << "Invalid capacitor voltage: Must be greater than 0"
        << "edParam7";
    QTest::newRow("empty voltage")
        << 4 << false
        << QVariantMap{{"edParam0", "1"}, {"edParam1", "2"}, {"edParam2", "1"}, {"edParam3", "1"}, {"edParam7", ""}}
        << "Invalid capacitor voltage: Must be greater than 0"
        << "edParam7";
    // A charge is only refused at 0, since a negative one is valid; a voltage has to be above 0.
    QTest::newRow("zero charge")
        << 1 << true << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1"}, {"edParam5", "0"}}
        << "Invalid plate charge: Must be different from 0"
        << "edParam5";
    QTest::newRow("empty charge, sphere")
        << 3 << true << QVariantMap{{"edParam0", "1"}, {"edParam1", "2"}, {"edParam3", "1"}, {"edParam5", ""}}
        << "Invalid plate charge: Must be different from 0"
        << "edParam5";
}

void MainWindowTest::failedCheckReportsAndChangesNothing() {
    QFETCH(int, shape);
    QFETCH(bool, chargeTyped);
    QFETCH(QVariantMap, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    selectShape(shape);
    if (chargeTyped)
        chooseChargeInput();
    type(typed);
    fillResults(typed);
    // The focus is put on "Calculate" first, so that finding it on the failing box afterwards
    // proves that the check moved it there.
    fFerrovane->btCalc->setFocus();
    // Taken after the planted results and before the calculation, so the comparison at the end
    // covers both the boxes and the result fields.
    const QStringList before = snapshot();

    // The watcher has to know its answer before calculate(), because the message box keeps that
    // call from returning until it is closed.
    watch_.expect(QStringLiteral("OK"));
    calculate();

    QCOMPARE(watch_.seen().size(), std::size_t(1));
    const MessageWatch::Seen& seen = watch_.last();
    QCOMPARE(seen.title, QStringLiteral("Invalid data"));
    QCOMPARE(seen.text, message + u'!');
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList{"OK"});
    // This has to come before the next line, which uses the pointer. The focus is checked twice:
    // behind the open message, and again in the window once the message is closed.
    QVERIFY(seen.focusBehind);
    QCOMPARE(seen.focusBehind->objectName(), focus);
    QCOMPARE(fFerrovane->focusWidget()->objectName(), focus);
    QCOMPARE(snapshot(), before);
}

void MainWindowTest::unreadableNumberEndsTheCalculation_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("chargeTyped");
    QTest::addColumn<QVariantMap>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("area");  // the plate area read before the failure, in m²

    QTest::newRow("comma in the area") << 1 << false << QVariantMap{{"edParam0", "2,5"}}
                                       << "\"2,5\" is an invalid float." << 0.0;
    // Item 1 is dm², so the area was already read and converted to 0.01 m² when the distance
    // failed.
    QTest::newRow("blank distance") << 1 << false
                                    << QVariantMap{{"edParam0", "1"}, {"cobUPlatesArea", 1}, {"edParam1", " "}}
                                    << "\" \" is an invalid float." << 0.01;
    QTest::newRow("plates number with decimals")
        << 2 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam2", "3.0"}}
        << "\"3.0\" is an invalid integer." << 1.0;
    // 2147483648 is 2^31, one more than the largest signed 32-bit integer.
    QTest::newRow("plates number beyond 32 bits")
        << 2 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam2", "2147483648"}}
        << "\"2147483648\" is an invalid integer." << 1.0;
    // For a sphere the first two boxes are radii, so the plate area is not read and keeps its 0,
    // although edParam0 holds a valid number.
    QTest::newRow("word for the outer radius")
        << 3 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "two"}} << "\"two\" is an invalid float." << 0.0;
    QTest::newRow("cylinder length with thousands separator")
        << 4 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "2"}, {"edParam2", "1,000"}}
        << "\"1,000\" is an invalid float." << 0.0;
    // The largest double is about 1.8E308, so 1e400 counts as unreadable, whereas workedExamples()
    // accepts 1e308.
    QTest::newRow("dielectric constant too large")
        << 1 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1e400"}}
        << "\"1e400\" is an invalid float." << 1.0;
    QTest::newRow("exponent without digits")
        << 1 << false << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1"}, {"edParam7", "1e"}}
        << "\"1e\" is an invalid float." << 1.0;
    QTest::newRow("two signs in the charge")
        << 1 << true << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1"}, {"edParam5", "--5"}}
        << "\"--5\" is an invalid float." << 1.0;
}

void MainWindowTest::unreadableNumberEndsTheCalculation() {
    QFETCH(int, shape);
    QFETCH(bool, chargeTyped);
    QFETCH(QVariantMap, typed);
    QFETCH(QString, message);
    QFETCH(double, area);

    selectShape(shape);
    if (chargeTyped)
        chooseChargeInput();
    type(typed);
    fillResults(typed);
    const QStringList before = snapshot();

    watch_.expect(QStringLiteral("OK"));
    calculate();

    QCOMPARE(watch_.seen().size(), std::size_t(1));
    QCOMPARE(watch_.last().text, message + kUnexpectedTail);
    QCOMPARE(watch_.last().icon, QMessageBox::Critical);
    QCOMPARE(snapshot(), before);
    // The area shows how far the reading got: values read before the failure stay stored, although
    // nothing in the boxes has changed. The voltage is still 0 because the calculation ended
    // before it was set.
    QCOMPARE(fFerrovane->PlatesArea, area);
    QCOMPARE(fFerrovane->Voltage, 0.0);
}

void MainWindowTest::otherCalculationsDisableCalculate_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("mode");
    QTest::newRow("series/parallel") << "mCalcCircuits" << 2;
    QTest::newRow("charge/discharge") << "mCalcCharge" << 3;
}

void MainWindowTest::otherCalculationsDisableCalculate() {
    QFETCH(QString, item);
    QFETCH(int, mode);
    QDialog* window = mode == 2 ? static_cast<QDialog*>(fCircuits) : static_cast<QDialog*>(fDC);
    const QVariantMap typed{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1"}, {"edParam7", "10"}};
    type(typed);
    fillResults(typed);
    // Taken before the other calculation is chosen, so the last comparison covers that step as
    // well as the press on "Calculate".
    const QStringList before = snapshot();

    bool shownModally = false;
    // The window runs its own event loop inside trigger(), which returns only when the window is
    // closed. The timer is therefore queued first and fires within that loop, where it records the
    // state and closes the window. Capturing the local flag by reference works because this
    // function is still waiting in trigger() at that moment.
    QTimer::singleShot(0, window, [window, &shownModally] {
        shownModally = window->isVisible() && QApplication::activeModalWidget() == window;
        window->close();
    });
    fFerrovane->findChild<QAction*>(item)->trigger();

    QVERIFY(shownModally);
    QVERIFY(!window->isVisible());
    QCOMPARE(fFerrovane->CalcMode, mode);
    QVERIFY(!fFerrovane->mOptionsInput->menuAction()->isEnabled());
    // The calculation menu has to stay usable, since choosing a capacitance calculation there is
    // the way back.
    QVERIFY(fFerrovane->mCalc->menuAction()->isEnabled());

    calculate();
    QCOMPARE(snapshot(), before);
}

void MainWindowTest::activatingABlockedWindowBringsBackTheModalOne_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("help");  // the help window is activated, not the main window
    QTest::newRow("series/parallel over the main window") << "mCalcCircuits" << false;
    QTest::newRow("charge/discharge over the main window") << "mCalcCharge" << false;
    QTest::newRow("series/parallel over the help window") << "mCalcCircuits" << true;
}

// A window manager may let the user activate a window that a modal one
// blocks (sway does, on a click): the modal window comes back to the front,
// active, rather than staying out of reach behind it.
void MainWindowTest::activatingABlockedWindowBringsBackTheModalOne() {
    QFETCH(QString, item);
    QFETCH(bool, help);
    QDialog* modal = item == u"mCalcCircuits" ? static_cast<QDialog*>(fCircuits) : static_cast<QDialog*>(fDC);
    if (help)
        fFerrovane->mHelpHelp->trigger();
    QWidget* blocked = help ? static_cast<QWidget*>(fHelp) : fFerrovane;

    // Every window activated from the moment the modal window is active.
    QList<QWindow*> activated;
    // The order of activations is recorded, as the blocked window may be active only for a moment,
    // too short to be caught by looking at the active window now and then.
    connect(qApp, &QGuiApplication::focusWindowChanged, modal, [&activated](QWindow* window) { activated << window; });
    bool modalActive = false;
    bool back = false;
    // All the waiting is done in here because trigger() below does not return while the modal
    // window is open. Results are kept in flags and verified later: a failing QVERIFY in the
    // lambda would only leave the lambda, with the window still open.
    QTimer::singleShot(0, modal, [&] {
        modalActive = QTest::qWaitForWindowActive(modal);
        // Drops the activations that came with opening the window, so the list starts with the
        // attempt made on the next line.
        activated.clear();
        blocked->activateWindow();
        back = QTest::qWaitFor(
            [&] {
                // The blocked window must appear in the list, not just the modal one at its end.
                // Without that first condition the wait could succeed at once, before the
                // activation had arrived.
                return activated.contains(blocked->windowHandle()) && activated.last() == modal->windowHandle() &&
                       QApplication::activeWindow() == modal;
            },
            5000);
        // Reached whether or not the wait succeeded, after five seconds at the latest, so the test
        // cannot hang in trigger().
        modal->close();
    });
    fFerrovane->findChild<QAction*>(item)->trigger();
    // The recording lambda refers to a local list, so it has to be disconnected before this
    // function returns.
    disconnect(qApp, &QGuiApplication::focusWindowChanged, modal, nullptr);

    QVERIFY(modalActive);
    QVERIFY(activated.contains(blocked->windowHandle()));
    QVERIFY2(back, QApplication::activeWindow() == blocked ? "the blocked window stayed active" : "");
}

void MainWindowTest::aboutBox() {
    watch_.expect(QStringLiteral("OK"));
    fFerrovane->mHelpAbout->trigger();

    QCOMPARE(watch_.seen().size(), std::size_t(1));
    const MessageWatch::Seen& seen = watch_.last();
    QCOMPARE(seen.title, QStringLiteral("About \"Ferrovane\""));
    const QStringList lines = seen.text.split(QStringLiteral("\r\n"));
    // Checked before the single lines, which are reached by index. The third line is an empty one
    // that sets off the last.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Electronics: Capacitor calculations."));
    QCOMPARE(lines[1], QStringLiteral("Capacitance for different capacitor shapes and dielectrics. Capacitors in "
                                      "series and in parallel. Charge and discharge of a capacitor."));
    QCOMPARE(lines[2], QString());
    QVERIFY(lines[3].contains(QStringLiteral("1.0")));
    QVERIFY(lines[3].contains(QStringLiteral("July")));
    QVERIFY(lines[3].contains(QStringLiteral("August 2021")));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QStringList{"OK"});
}

void MainWindowTest::helpToggles() {
    fFerrovane->mHelpHelp->trigger();
    QVERIFY(fHelp->isVisible());
    // The help window is not modal, so trigger() returns at once here and needs no timer, unlike
    // the windows of the other calculations.
    QVERIFY(!fHelp->isModal());
    fFerrovane->mHelpHelp->trigger();
    QVERIFY(!fHelp->isVisible());
    // A third press shows that the window can be opened again after it was closed by the menu.
    // Opening help also leaves the calculation mode alone.
    fFerrovane->mHelpHelp->trigger();
    QVERIFY(fHelp->isVisible());
    QCOMPARE(fFerrovane->CalcMode, 0);
}

// Closing the main window ends the program's event loop, even with the
// help window open.
void MainWindowTest::exitClosesTheMainWindow() {
    fFerrovane->mHelpHelp->trigger();
    // True unless the fallback timer says otherwise, so it records whether the loop ended by
    // itself.
    bool ended = true;
    // Queued to run once exec() has started, because quitting has no effect on an event loop that
    // does not run yet.
    QTimer::singleShot(0, fFerrovane, [] { fFerrovane->mCalcExit->trigger(); });
    QTimer fallback;
    fallback.setSingleShot(true);
    // If closing the main window does not end the loop, this ends it after ten seconds, so the
    // test fails instead of hanging.
    connect(&fallback, &QTimer::timeout, qApp, [&ended] {
        ended = false;
        QCoreApplication::quit();
    });
    fallback.start(10000);
    QCoreApplication::exec();
    QVERIFY(ended);
    QVERIFY(!fFerrovane->isVisible());
}

// Supplies main() with a QApplication and runs the slots of the class. The generated moc code is
// included after it because a class with Q_OBJECT that is defined in a source file needs its
// meta-object code in that same file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
