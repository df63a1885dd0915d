/*
 * Drives the capacitor charge/discharge window TfDC through its own controls and compares what the
 * boxes, unit labels, lists and picture then show with designed or worked-out values. Each test
 * row gets a fresh window, built after the run has been set up and destroyed before the run ends.
 * Most tests type inputs with enter(), click Calculate and read the results back as texts with
 * their units. Where a message box is expected, the expectation is set on watch_ before the click,
 * and the recorded box is read after it. Tests of things that must not change first run
 * calculateBaseline() so that there are known results to keep.
 */
#include "app/design.h"
#include "app/edit_style.h"
#include "app/picture.h"
#include "window_support/localised.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"
#include "window_support/shipped_picture.h"
#include "window_support/test_run.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

// A QString rather than a plain literal, so that "2" + kTau and kTau + "-1" join into one typed
// text.
const QString kTau = QStringLiteral("\u03C4");

// Joins a box and its unit label, so that "12.000" beside "V" gives "12.000 V" and a wrong unit
// fails along with a wrong number. An empty box still gives " V", so tests for emptiness look at
// the box itself.
QString shown(const QLineEdit* box, const QLabel* unit) {
    return box->text() + u' ' + unit->text();
}

// Puts one item on a line, so that a single comparison with "V\nmV" holds the number, the wording
// and the order of the items.
QString items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts.join(u'\n');
}

}  // namespace

// The charge/discharge window on its own, in a working directory that holds
// the two shipped circuit pictures.
class DcWindowTest : public QObject, private TestRun {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, not only around each function, so
    // no row sees texts, units or choices left by the one before.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the _data slot of the same name and runs it once for each row.
    // Renaming one without the other leaves QFETCH without its columns.
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void stylesAndListsAsDesigned();
    void startsAsDesigned();
    void tabOrderEndsWithTheSelectedRadioButton_data();
    void tabOrderEndsWithTheSelectedRadioButton();

    void arrowKeysSwitchTheChoice_data();
    void arrowKeysSwitchTheChoice();

    void calculates_data();
    void calculates();
    void checksReportTheFirstFailure_data();
    void checksReportTheFirstFailure();
    void unreadableNumbersReachTheUnexpectedErrorBox_data();
    void unreadableNumbersReachTheUnexpectedErrorBox();
    void extremeInputs_data();
    void extremeInputs();
    void emptyTimeKeepsTheTimeRow();

    void timeUnitFollowsTauAcrossCalculations_data();
    void timeUnitFollowsTauAcrossCalculations();
    void hiddenTimeUnitSurvivesClearAndClose();
    void failedTauReadingKeepsTheTimeUnit();

    void tauButtonAppends_data();
    void tauButtonAppends();
    void clearEmptiesEveryBox_data();
    void clearEmptiesEveryBox();
    void choiceClearsResultsAndLoadsItsPicture_data();
    void choiceClearsResultsAndLoadsItsPicture();
    void selectedChoiceClickedAgainChangesNothing();
    void missingPictureKeepsTheOldOne();
    void closeHidesAndKeepsEverything();
    void escapeLeavesTheWindowOpen();

private:
    // "470 µF" types 470 and picks "µF" in the list; a text without a blank
    // is typed as it is and leaves the list alone.
    void type(QLineEdit* box, QComboBox* unit, const QString& typed);
    // The order is voltage, resistance, capacitance, time, the same as the columns vs, r, c, t in
    // the data tables.
    void enter(const QString& vs, const QString& r, const QString& c, const QString& t);
    void calculate() { QTest::mouseClick(dc_->btCalc, Qt::LeftButton); }
    // 12 V, 1 kΩ, 470 µF, charged for 1 s.
    void calculateBaseline();
    // Asks the window, not the application: this is the child that last took the focus within dc_,
    // even while another window is active.
    QWidget* focus() const { return dc_->focusWidget(); }
    // The first four boxes are written without a time; edV and edI form the time row, which is
    // filled only when a time has been entered.
    QList<QLineEdit*> resultBoxes() const {
        return {dc_->edV0, dc_->edI0, dc_->edTau, dc_->edTCharge, dc_->edV, dc_->edI};
    }
    QList<QLineEdit*> inputBoxes() const { return {dc_->edVS, dc_->edR, dc_->edC, dc_->edT}; }
    // Every result as shown, with its unit, and the caption of 5τ.
    QStringList results() const;

    // Owned here and replaced for each row: init() creates the window and cleanup() destroys it.
    std::unique_ptr<TfDC> dc_;
};

// The run is begun first, with the two pictures the window loads when the choice changes. The wait
// for activation comes last, because the tests send keys and clicks and check where the focus
// goes.
void DcWindowTest::init() {
    beginRun({"charge.jpg", "discharge.jpg"});
    dc_ = std::make_unique<TfDC>(nullptr);
    dc_->show();
    dc_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dc_.get()));
}

// The window is destroyed before the run ends. The global fDC is then set to null so that it
// cannot go on pointing at a window that no longer exists.
void DcWindowTest::cleanup() {
    dc_.reset();
    fDC = nullptr;
    endRun();
}

// Splits a typed text at its last blank into a number and a unit. For "470 µF" the blank is at
// index 3, so "470" goes into the box and "µF" is looked up in the list. Only the number is
// localised; the unit must match an item exactly.
void DcWindowTest::type(QLineEdit* box, QComboBox* unit, const QString& typed) {
    const qsizetype blank = typed.lastIndexOf(u' ');
    // Covers no blank at all (-1, as in "2τ" or an empty text) and a blank in first place (0),
    // where there would be no number in front of the unit.
    if (blank <= 0) {
        box->setText(localised(typed));
        return;
    }
    box->setText(localised(typed.left(blank)));
    const int item = unit->findText(typed.mid(blank + 1));
    // findText() gives -1 for a unit the list does not offer. QVERIFY2 leaves only this helper, so
    // the row is recorded as failed while the calling test runs on.
    QVERIFY2(item >= 0, qPrintable(typed));
    unit->setCurrentIndex(item);
}

// Fills the boxes without calculating. A value without a unit keeps whatever its list shows, so
// after calculateBaseline() a bare "12" still means volts and a bare "-470" still means
// microfarads.
void DcWindowTest::enter(const QString& vs, const QString& r, const QString& c, const QString& t) {
    type(dc_->edVS, dc_->cobUVS, vs);
    type(dc_->edR, dc_->cobUR, r);
    type(dc_->edC, dc_->cobUC, c);
    type(dc_->edT, dc_->cobUT, t);
}

// With Charge selected, τ is 1000 Ω · 470 µF = 0.47 s, so at 1 s the voltage is 12 · (1 −
// e^(−1/0.47)) = 10.571 V and the current 12 mA · e^(−1/0.47) = 1.429 mA. Other tests look for
// these two numbers to see that the time row was left alone.
void DcWindowTest::calculateBaseline() {
    enter(QStringLiteral("12 V"), QStringLiteral("1 k\u03A9"), QStringLiteral("470 \u00B5F"), QStringLiteral("1 s"));
    calculate();
    // A baseline that shows nothing would make the later "unchanged" comparisons pass for the
    // wrong reason, so the row is failed here.
    QVERIFY(!dc_->edV->text().isEmpty());
}

// Rectangles are in design units, before scaling. The names are the object names that findChild()
// looks up, so renaming a control in the window fails its row.
void DcWindowTest::controlsAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QString>("text");  // caption, or a list's items one a line
    QTest::newRow("stTitle") << "stTitle" << QRect(10, 10, 729, 30) << "Charge and discharge of a capacitor.";
    QTest::newRow("Label1") << "Label1" << QRect(278, 235, 219, 23) << "Voltage and current vs. time:";
    // The blank in front of the caption belongs to it; texts are compared exactly.
    QTest::newRow("rbCharge") << "rbCharge" << QRect(10, 56, 84, 27) << " Charge";
    QTest::newRow("rbDischarge") << "rbDischarge" << QRect(282, 56, 104, 27) << " Discharge";
    QTest::newRow("imCalc") << "imCalc" << QRect(8, 104, 244, 195) << "";
    QTest::newRow("laVS") << "laVS" << QRect(278, 108, 74, 23) << "Voltage V";
    QTest::newRow("laCapacitance") << "laCapacitance" << QRect(278, 188, 109, 23) << "Capacitance C";
    QTest::newRow("laR") << "laR" << QRect(280, 148, 94, 23) << "Resistance R";
    QTest::newRow("laV0") << "laV0" << QRect(608, 108, 132, 23) << "Max. voltage (V\u2080)";
    QTest::newRow("laI0") << "laI0" << QRect(904, 108, 125, 23) << "Max. current (I\u2080)";
    QTest::newRow("laTau") << "laTau" << QRect(608, 148, 131, 23) << "Time constant (\u03C4)";
    // The caption carries "(5τ)" only until the first calculation, which replaces it by "Charging
    // time" or "Discharging time".
    QTest::newRow("laTCharge") << "laTCharge" << QRect(904, 148, 141, 23) << "Charging time (5\u03C4)";
    QTest::newRow("edVS") << "edVS" << QRect(406, 104, 100, 31) << "";
    QTest::newRow("edC") << "edC" << QRect(406, 184, 100, 31) << "";
    QTest::newRow("edR") << "edR" << QRect(406, 144, 100, 31) << "";
    QTest::newRow("edV0") << "edV0" << QRect(748, 104, 100, 31) << "";
    QTest::newRow("edI0") << "edI0" << QRect(1053, 104, 100, 31) << "";
    QTest::newRow("edTau") << "edTau" << QRect(748, 144, 100, 31) << "";
    QTest::newRow("edTCharge") << "edTCharge" << QRect(1053, 144, 100, 31) << "";
    QTest::newRow("edT") << "edT" << QRect(278, 271, 100, 31) << "";
    QTest::newRow("edV") << "edV" << QRect(467, 271, 100, 31) << "";
    QTest::newRow("edI") << "edI" << QRect(608, 271, 100, 31) << "";
    // The order of the items counts: the first one is the unit selected at the start, here V, and
    // likewise µF, Ω and s in the lists below.
    QTest::newRow("cobUVS") << "cobUVS" << QRect(513, 104, 56, 31) << "V\nmV";
    QTest::newRow("cobUC") << "cobUC" << QRect(513, 184, 56, 31) << "\u00B5F\nnF\npF";
    QTest::newRow("cobUR") << "cobUR" << QRect(513, 144, 56, 31) << "\u03A9\nk\u03A9\nM\u03A9";
    QTest::newRow("cobUT") << "cobUT" << QRect(385, 271, 56, 31) << "s\nms";
    QTest::newRow("laUV0") << "laUV0" << QRect(857, 108, 11, 23) << "V";
    QTest::newRow("laUI0") << "laUI0" << QRect(1160, 108, 26, 23) << "mA";
    QTest::newRow("laUTau") << "laUTau" << QRect(857, 148, 7, 23) << "s";
    QTest::newRow("laUTCharge") << "laUTCharge" << QRect(1160, 148, 7, 23) << "s";
    QTest::newRow("laUV") << "laUV" << QRect(575, 275, 11, 23) << "V";
    QTest::newRow("laUI") << "laUI" << QRect(716, 275, 26, 23) << "mA";
    QTest::newRow("btCalc") << "btCalc" << QRect(832, 271, 94, 31) << "Calculate";
    QTest::newRow("btTau") << "btTau" << QRect(939, 271, 31, 31) << "\u03C4";
    QTest::newRow("btClear") << "btClear" << QRect(984, 271, 94, 31) << "Clear";
    QTest::newRow("btClose") << "btClose" << QRect(1092, 271, 94, 31) << "Close";
}

// Finds the control by name, scales its designed rectangle the way the window does and then
// compares the text by the control's type. Radio buttons and push buttons share the
// QAbstractButton branch.
void DcWindowTest::controlsAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, design);
    QFETCH(QString, text);
    auto* control = dc_->findChild<QWidget*>(name);
    // findChild() gives null for a name that does not exist; stopping here keeps the lines below
    // from using it.
    QVERIFY(control);

    // The scale is read from the window, so the expected pixels follow whatever scale the window
    // was built at.
    const double scale = design::scaleOf(dc_.get());
    auto px = [scale](int units) { return int(std::lround(units * scale)); };
    // The edges are rounded and the size is their difference. For laVS at a scale of 0.8, the top
    // 108 becomes 86 and the bottom 131 becomes 105, a height of 19, whereas scaling the height 23
    // alone would give 18.
    const QRect expected(px(design.left()), px(design.top()), px(design.left() + design.width()) - px(design.left()),
                         px(design.top() + design.height()) - px(design.top()));
    QCOMPARE(control->pos(), expected.topLeft());
    QCOMPARE(control->height(), expected.height());
    // A caption may grow to its text where the user's font is wider.
    if ((qobject_cast<QLabel*>(control) && name != u"imCalc") || qobject_cast<QRadioButton*>(control))
        QVERIFY(control->width() >= expected.width());
    else
        QCOMPARE(control->width(), expected.width());

    // The picture imCalc is a QLabel too, so its row's empty text is compared here and holds it to
    // having no caption.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        QCOMPARE(box->text(), text);
    else if (auto* list = qobject_cast<QComboBox*>(control))
        QCOMPARE(items(list), text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
}

// Holds the properties that the geometry table does not cover: edit styles, alignment, focus
// policies, default buttons and fonts.
void DcWindowTest::stylesAndListsAsDesigned() {
    for (QLineEdit* box : inputBoxes()) {
        QCOMPARE(editStyle(box), EditStyle::Input);
        // alignment() also carries the vertical flags, so these are masked out before the
        // comparison.
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    for (QLineEdit* box : resultBoxes()) {
        QCOMPARE(editStyle(box), EditStyle::Result);
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 251, 240));
    }
    // ClickFocus keeps the unit lists out of the Tab order, which
    // tabOrderEndsWithTheSelectedRadioButton() relies on when it goes straight from edR to edC.
    for (QComboBox* list : {dc_->cobUVS, dc_->cobUR, dc_->cobUC, dc_->cobUT}) {
        QVERIFY(!list->isEditable());
        QCOMPARE(list->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(list->currentIndex(), 0);
    }
    // A QDialog makes its push buttons auto-default unless told otherwise, and Enter in an edit
    // box would then press one of them.
    for (QPushButton* button : {dc_->btCalc, dc_->btTau, dc_->btClear, dc_->btClose}) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
    QCOMPARE(dc_->btCalc->focusPolicy(), Qt::StrongFocus);
    // Only the Tab flag is tested: these three are reached with the mouse, and Calculate is the
    // one push button in the Tab order.
    for (QPushButton* button : {dc_->btTau, dc_->btClear, dc_->btClose})
        QVERIFY(!(button->focusPolicy() & Qt::TabFocus));
    QVERIFY(dc_->stTitle->font().bold());
    // Font sizes scale like the geometry: the title's 20 units are 16 pixels at a scale of 0.8.
    QCOMPARE(dc_->stTitle->font().pixelSize(), int(std::lround(20 * design::scaleOf(dc_.get()))));
    QVERIFY(dc_->btCalc->font().bold());
    QVERIFY(dc_->Label1->font().underline());
}

// Checks the window before any input, so that later tests can tell a change from the starting
// state.
void DcWindowTest::startsAsDesigned() {
    QVERIFY(dc_->rbCharge->isChecked());
    QVERIFY(!dc_->rbDischarge->isChecked());
    QVERIFY(!dc_->cobUT->isHidden());
    // The size is that of the design, without the window's scale: picture::shown() is compared
    // with 244 by 195 at whatever scale the window has.
    QCOMPARE(picture::shown(dc_->imCalc).size(), QSize(244, 195));
    // The starting picture comes from the program's resources, not from charge.jpg, although
    // Charge is selected. The file is shown only once the choice has been switched.
    QCOMPARE(picture::shown(dc_->imCalc), imageOf(QStringLiteral(":/designed/dc.jpg")));
    for (QLineEdit* box : inputBoxes() + resultBoxes())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QCOMPARE(dc_->laV0->text(), QStringLiteral("Max. voltage (V\u2080)"));
    QCOMPARE(dc_->laI0->text(), QStringLiteral("Max. current (I\u2080)"));
    QCOMPARE(focus(), dc_->edVS);
}

// The last column names the radio button that Tab should reach: the selected one, even when the
// other was the last to be pressed.
void DcWindowTest::tabOrderEndsWithTheSelectedRadioButton_data() {
    QTest::addColumn<bool>("discharge");
    QTest::addColumn<bool>("pressOffTheOther");  // a press dragged off focuses without selecting
    QTest::addColumn<QString>("last");
    QTest::newRow("charge selected") << false << false << "rbCharge";
    QTest::newRow("discharge selected") << true << false << "rbDischarge";
    QTest::newRow("charge selected, discharge pressed") << false << true << "rbCharge";
    QTest::newRow("discharge selected, charge pressed") << true << true << "rbDischarge";
}

// Starts in edVS and presses Tab six times, noting where the focus lands. Six stops that end in
// edVS again show that the chain is closed and that the unselected radio button is not in it.
void DcWindowTest::tabOrderEndsWithTheSelectedRadioButton() {
    QFETCH(bool, discharge);
    QFETCH(bool, pressOffTheOther);
    QFETCH(QString, last);
    if (discharge)
        dc_->rbDischarge->click();
    if (pressOffTheOther) {
        QRadioButton* other = discharge ? dc_->rbCharge : dc_->rbDischarge;
        // The press lands inside the button and gives it the focus. The release lies outside, so
        // Qt does not count it as a click and the choice stays, as the two checks below confirm.
        QTest::mousePress(other, Qt::LeftButton, {}, QPoint(8, 8));
        QTest::mouseRelease(other, Qt::LeftButton, {}, QPoint(-40, -40));
        QCOMPARE(focus(), other);
        QVERIFY(!other->isChecked());
    }
    dc_->edVS->setFocus();
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        // The key goes to whichever control has the focus at that moment, so each step starts
        // where the last one ended.
        QTest::keyClick(focus(), Qt::Key_Tab);
        visited << focus()->objectName();
    }
    QCOMPARE(visited, (QStringList{"edR", "edC", "edT", "btCalc", last, "edVS"}));
}

// Where the focus goes after a switch depends on the voltage: to Calculate when one is entered, to
// edVS when the box is empty.
void DcWindowTest::arrowKeysSwitchTheChoice_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("vs");
    QTest::addColumn<QString>("focus");
    QTest::newRow("right, voltage entered") << int(Qt::Key_Right) << "12"
                                            << "btCalc";
    QTest::newRow("down, no voltage") << int(Qt::Key_Down) << ""
                                      << "edVS";
    QTest::newRow("left") << int(Qt::Key_Left) << "12"
                          << "btCalc";
}

// With two buttons in the group an arrow key wraps around, so the same key leads from Charge to
// Discharge and, pressed again, back to Charge.
void DcWindowTest::arrowKeysSwitchTheChoice() {
    QFETCH(int, key);
    QFETCH(QString, vs);
    dc_->edVS->setText(vs);
    dc_->rbCharge->setFocus();
    QTest::keyClick(dc_->rbCharge, Qt::Key(key));
    QVERIFY(dc_->rbDischarge->isChecked());
    QCOMPARE(picture::shown(dc_->imCalc), imageIn(dc_->imCalc, QStringLiteral("discharge.jpg")));
    QTEST(focus()->objectName(), "focus");

    // The first switch moved the focus away to Calculate or edVS, so it has to be put back on the
    // radio button before the second key.
    dc_->rbDischarge->setFocus();
    QTest::keyClick(dc_->rbDischarge, Qt::Key(key));
    QVERIFY(dc_->rbCharge->isChecked());
    QCOMPARE(picture::shown(dc_->imCalc), imageIn(dc_->imCalc, QStringLiteral("charge.jpg")));
}

// Expected results, rounded to three decimals, with the unit the window should choose. The larger
// unit is used only above 1, not at exactly 1. τ and 5τ share a unit: 0.470 s stands in seconds
// because 5τ is 2.350 s.
void DcWindowTest::calculates_data() {
    QTest::addColumn<QString>("vs");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("t");
    QTest::addColumn<bool>("discharge");
    QTest::addColumn<QString>("v0");
    QTest::addColumn<QString>("i0");
    QTest::addColumn<QString>("tau");
    QTest::addColumn<QString>("tCharge");
    QTest::addColumn<QString>("vt");  // empty: the time row stays empty
    QTest::addColumn<QString>("it");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("timeUnitHidden");
    QTest::addColumn<QString>("timeUnit");

    const QString v12 = QStringLiteral("12 V");
    const QString r1k = QStringLiteral("1 k\u03A9");
    const QString c470 = QStringLiteral("470 \u00B5F");
    const QString charging = QStringLiteral("Charging time");
    const QString discharging = QStringLiteral("Discharging time");
    const QString mA12 = QStringLiteral("12.000 mA");
    const QString minusMA12 = QStringLiteral("-12.000 mA");
    const QString tau470 = QStringLiteral("0.470 s");
    const QString t2350 = QStringLiteral("2.350 s");

    QTest::newRow("charge at 1 s") << v12 << r1k << c470 << "1 s" << false << "12.000 V" << mA12 << tau470 << t2350
                                   << "10.571 V"
                                   << "1.429 mA" << charging << false << "s";
    // On discharge the voltage is the part that was still missing on charge, 12 · e^(−1/0.47) =
    // 1.429 V, and both currents are negative.
    QTest::newRow("discharge at 1 s") << v12 << r1k << c470 << "1 s" << true << "12.000 V" << minusMA12 << tau470
                                      << t2350 << "1.429 V"
                                      << "-1.429 mA" << discharging << false << "s";
    // A time in τ is a multiple, so the voltage is 12 · (1 − e^(−2)) = 10.376 V whatever R and C
    // are. The unit list is hidden, since no unit of its own applies.
    QTest::newRow("charge at 2\u03C4") << v12 << r1k << c470 << "2" + kTau << false << "12.000 V" << mA12 << tau470
                                       << t2350 << "10.376 V"
                                       << "1.624 mA" << charging << true << "s";
    // A τ without a number counts as 1τ, giving 12 · (1 − e^(−1)) = 7.585 V.
    QTest::newRow("charge at \u03C4 alone")
        << v12 << r1k << c470 << kTau << false << "12.000 V" << mA12 << tau470 << t2350 << "7.585 V"
        << "4.415 mA" << charging << true << "s";
    // 12 mA · e^(−5) is 0.080855 mA, which is below 1 mA and so is shown in µA.
    QTest::newRow("charge at 5\u03C4") << v12 << r1k << c470 << "5" + kTau << false << "12.000 V" << mA12 << tau470
                                       << t2350 << "11.919 V"
                                       << "80.855 \u00B5A" << charging << true << "s";
    // A negative current chooses its unit by its size, not its sign: −0.080855 mA becomes −80.855
    // µA.
    QTest::newRow("discharge at 5\u03C4")
        << v12 << r1k << c470 << "5" + kTau << true << "12.000 V" << minusMA12 << tau470 << t2350 << "80.855 mV"
        << "-80.855 \u00B5A" << discharging << true << "s";
    // 10 V across 10 kΩ is exactly 1 mA and stays in µA. The time is empty, so the time row is
    // expected to stay empty too.
    QTest::newRow("exactly 1 mA") << "10 V"
                                  << "10 k\u03A9"
                                  << "100 \u00B5F"
                                  << "" << false << "10.000 V"
                                  << "1000.000 \u00B5A"
                                  << "1.000 s"
                                  << "5.000 s"
                                  << ""
                                  << "" << charging << false << "s";
    // 5τ is exactly 1 s and is shown as 1000.000 ms, which puts τ in ms as well. The τ in the time
    // box then sets the hidden time list to ms.
    QTest::newRow("exactly 1 V and 5\u03C4 of 1 s, then \u03C4") << "1 V"
                                                                 << "1000 \u03A9"
                                                                 << "200 \u00B5F" << kTau << false << "1000.000 mV"
                                                                 << "1000.000 \u00B5A"
                                                                 << "200.000 ms"
                                                                 << "1000.000 ms"
                                                                 << "632.121 mV"
                                                                 << "367.879 \u00B5A" << charging << true << "ms";
    QTest::newRow("millivolt source") << "500 mV" << r1k << c470 << "" << false << "500.000 mV"
                                      << "500.000 \u00B5A" << tau470 << t2350 << ""
                                      << "" << charging << false << "s";
    // τ is 100 Ω · 10 nF = 1 µs. There is no unit below ms, so it is shown as 0.001 ms.
    QTest::newRow("nanofarads") << "5 V"
                                << "100 \u03A9"
                                << "10 nF"
                                << "" << false << "5.000 V"
                                << "50.000 mA"
                                << "0.001 ms"
                                << "0.005 ms"
                                << ""
                                << "" << charging << false << "s";
    // Zero is an accepted time: the capacitor is still empty, and the current is at its maximum.
    QTest::newRow("time 0 charge") << v12 << r1k << c470 << "0 s" << false << "12.000 V" << mA12 << tau470 << t2350
                                   << "0.000 mV" << mA12 << charging << false << "s";
    // The typed time is taken in the unit of the list: 12 · (1 − e^(−0.002/0.47)) = 0.050955 V,
    // shown as 50.955 mV.
    QTest::newRow("time 2 ms") << v12 << r1k << c470 << "2 ms" << false << "12.000 V" << mA12 << tau470 << t2350
                               << "50.955 mV"
                               << "11.949 mA" << charging << false << "ms";
    // 12 V across 10 Ω gives 1.2 A, the case that takes the current above mA. A plain time leaves
    // the list at s although τ is shown in ms.
    QTest::newRow("amperes") << v12 << "10 \u03A9"
                             << "1000 \u00B5F"
                             << "0 s" << false << "12.000 V"
                             << "1.200 A"
                             << "10.000 ms"
                             << "50.000 ms"
                             << "0.000 mV"
                             << "1.200 A" << charging << false << "s";
    // τ is 2 MΩ · 50 pF = 0.1 ms, and the current at τ is 6 µA · e^(−1) = 2.207 µA.
    QTest::newRow("megaohms and picofarads at \u03C4") << v12 << "2 M\u03A9"
                                                       << "50 pF" << kTau << false << "12.000 V"
                                                       << "6.000 \u00B5A"
                                                       << "0.100 ms"
                                                       << "0.500 ms"
                                                       << "7.585 V"
                                                       << "2.207 \u00B5A" << charging << true << "ms";
}

// The inputs go in before the choice is switched, since switching empties the result boxes but not
// the input boxes.
void DcWindowTest::calculates() {
    QFETCH(QString, vs);
    QFETCH(QString, r);
    QFETCH(QString, c);
    QFETCH(QString, t);
    QFETCH(bool, discharge);
    enter(vs, r, c, t);
    if (discharge)
        dc_->rbDischarge->click();
    calculate();

    QFETCH(QString, v0);
    QFETCH(QString, i0);
    QFETCH(QString, tau);
    QFETCH(QString, tCharge);
    QCOMPARE(shown(dc_->edV0, dc_->laUV0), localised(v0));
    QCOMPARE(shown(dc_->edI0, dc_->laUI0), localised(i0));
    QCOMPARE(shown(dc_->edTau, dc_->laUTau), localised(tau));
    QCOMPARE(shown(dc_->edTCharge, dc_->laUTCharge), localised(tCharge));
    QFETCH(QString, vt);
    QFETCH(QString, it);
    // The unit labels keep their texts beside empty boxes, so shown() would not give an empty text
    // here.
    if (vt.isEmpty()) {
        QVERIFY(dc_->edV->text().isEmpty());
        QVERIFY(dc_->edI->text().isEmpty());
    } else {
        QCOMPARE(shown(dc_->edV, dc_->laUV), localised(vt));
        QCOMPARE(shown(dc_->edI, dc_->laUI), localised(it));
    }
    QTEST(dc_->laTCharge->text(), "caption");
    QTEST(dc_->cobUT->isHidden(), "timeUnitHidden");
    QTEST(dc_->cobUT->currentText(), "timeUnit");
    // Unit labels grow with their texts, so "ms" or "µA" are never cut off.
    for (QLabel* unit : {dc_->laUV0, dc_->laUI0, dc_->laUTau, dc_->laUTCharge, dc_->laUV, dc_->laUI, dc_->laTCharge})
        QVERIFY2(unit->width() >= unit->sizeHint().width(), qPrintable(unit->objectName()));
    // The click put the focus on Calculate, and a calculation that succeeds does not move it.
    QCOMPARE(focus(), dc_->btCalc);
}

// A snapshot for comparing before and after. It is compared only with another snapshot from the
// same window, so nothing in it needs localising.
QStringList DcWindowTest::results() const {
    return {shown(dc_->edV0, dc_->laUV0),   shown(dc_->edI0, dc_->laUI0),
            shown(dc_->edTau, dc_->laUTau), shown(dc_->edTCharge, dc_->laUTCharge),
            shown(dc_->edV, dc_->laUV),     shown(dc_->edI, dc_->laUI),
            dc_->laTCharge->text()};
}

// Inputs are checked in the order voltage, resistance, capacitance, time, and only the first
// failure is reported. Each row expects edV0 to keep the baseline's 12.000, because a refused
// input must not write any result. Units left out are those of the baseline.
void DcWindowTest::checksReportTheFirstFailure_data() {
    QTest::addColumn<QString>("vs");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("t");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("v0");  // edV0 afterwards
    QTest::addColumn<bool>("timeUnitHidden");

    const QString r1k = QStringLiteral("1 k\u03A9");
    const QString c470 = QStringLiteral("470 \u00B5F");
    const QString voltage = QStringLiteral("Source voltage V must be greater than 0!");
    const QString time = QStringLiteral("Time must be greater than or equal to 0!");
    // An empty box fails like a value that is not above 0, not like an unreadable number. The
    // empty time is no failure at all.
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << "" << voltage << "edVS"
                               << "12.000" << false;
    // Three inputs fail here, and only the voltage, checked first, is reported.
    QTest::newRow("voltage -3, resistance 0, capacitance 0") << "-3"
                                                             << "0"
                                                             << "0"
                                                             << "" << voltage << "edVS"
                                                             << "12.000" << false;
    QTest::newRow("resistance empty") << "12"
                                      << "" << c470 << ""
                                      << "Resistance R must be greater than 0!"
                                      << "edR"
                                      << "12.000" << false;
    QTest::newRow("capacitance empty") << "12" << r1k << ""
                                       << "1"
                                       << "Capacitance C must be greater than 0!"
                                       << "edC"
                                       << "12.000" << false;
    QTest::newRow("capacitance negative") << "12" << r1k << "-470"
                                          << ""
                                          << "Capacitance C must be greater than 0!"
                                          << "edC"
                                          << "12.000" << false;
    QTest::newRow("time -1") << "12" << r1k << c470 << "-1" << time << "edT"
                             << "12.000" << false;
    // The unit list is hidden in reading, before the checks run.
    QTest::newRow("voltage empty, time 2\u03C4") << "" << r1k << c470 << "2" + kTau << voltage << "edVS"
                                                 << "12.000" << true;
    // A negative multiple of τ is refused before τ is known, with the
    // results of the previous circuit all still shown.
    QTest::newRow("time -2\u03C4") << "6" << r1k << c470 << "-2" + kTau << time << "edT"
                                   << "12.000" << true;
    QTest::newRow("time -1\u03C4, new voltage") << "5" << r1k << c470 << "-1" + kTau << time << "edT"
                                                << "12.000" << true;
    // The multiple may stand on either side of τ, so "τ-1" is read as −1τ and refused as a
    // negative time, not as an unreadable number.
    QTest::newRow("time \u03C4-1") << "5" << r1k << c470 << kTau + "-1" << time << "edT"
                                   << "12.000" << true;
    // The voltage is reported before the time, though the time was read first and its unit list is
    // already hidden.
    QTest::newRow("voltage empty, time -1\u03C4") << "" << r1k << c470 << "-1" + kTau << voltage << "edVS"
                                                  << "12.000" << true;
}

// Starts from shown results, enters one refused set of inputs and checks the message, the focus
// and that all results stand as before.
void DcWindowTest::checksReportTheFirstFailure() {
    calculateBaseline();
    QFETCH(QString, vs);
    QFETCH(QString, r);
    QFETCH(QString, c);
    QFETCH(QString, t);
    enter(vs, r, c, t);
    dc_->edVS->setFocus();
    // Taken after the new inputs are in and before the click, so that any difference below comes
    // from the refused calculation.
    const QStringList before = results();

    watch_.expect(QStringLiteral("OK"));
    calculate();
    const MessageWatch::Seen& seen = watch_.last();
    QCOMPARE(seen.title, QStringLiteral("Invalid data"));
    QTEST(seen.text, "message");
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList{"OK"});
    // The focus is compared twice: as recorded with the message box, and again once the box has
    // been closed.
    QTEST(seen.focusBehind->objectName(), "focus");
    QTEST(focus()->objectName(), "focus");
    QFETCH(QString, v0);
    QCOMPARE(dc_->edV0->text(), localised(v0));
    QCOMPARE(dc_->edV->text(), localised(u"10.571"));
    QCOMPARE(dc_->edI->text(), localised(u"1.429"));
    QCOMPARE(results(), before);
    QTEST(dc_->cobUT->isHidden(), "timeUnitHidden");
}

// Texts that are not numbers at all, as opposed to numbers out of range. upperShown tells whether
// V₀ and I₀ were already written for the new voltage when the reading failed.
void DcWindowTest::unreadableNumbersReachTheUnexpectedErrorBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");  // the text the message quotes
    QTest::addColumn<bool>("upperShown");
    QTest::newRow("letters as voltage") << "edVS"
                                        << "abc"
                                        << "abc" << false;
    QTest::newRow("blank as resistance") << "edR"
                                         << " "
                                         << " " << false;
    QTest::newRow("thousands separator as capacitance") << "edC"
                                                        << "1,000"
                                                        << "1,000" << false;
    // 1e400 lies beyond the range of a double and is refused as unreadable, not taken as infinity.
    QTest::newRow("too large a voltage") << "edVS"
                                         << "1e400"
                                         << "1e400" << false;
    QTest::newRow("blank as time") << "edT"
                                   << " "
                                   << " " << false;
    // A "τ" with text on both sides is refused as it is read, before any
    // result is shown; a multiple that is no number only once τ is known.
    QTest::newRow("\u03C4 between digits") << "edT"
                                           << "1" + kTau + "5" << "1" + kTau + "5" << false;
    // The first τ has text on both sides, "2" and another τ, so the whole text is quoted and no
    // result is written.
    QTest::newRow("two \u03C4") << "edT"
                                << "2" + kTau + kTau << "2" + kTau + kTau << false;
    QTest::newRow("unit beside \u03C4") << "edT"
                                        << "2" + kTau + "s" << "2" + kTau + "s" << false;
    // One τ is taken as the sign for a multiple; the other remains as the multiple itself and is
    // what the message quotes.
    QTest::newRow("\u03C4 twice alone") << "edT" << kTau + kTau << kTau << true;
    QTest::newRow("letters beside \u03C4") << "edT"
                                           << "x" + kTau << "x" << true;
    // A blank left beside τ is not the same as nothing: τ alone means 1τ, but " " is read as a
    // number and refused.
    QTest::newRow("blank beside \u03C4") << "edT"
                                         << " " + kTau << " " << true;
}

// The voltage is changed from 12 to 6 after the baseline, so V₀ and I₀ show whether the
// calculation got as far as writing them: 6.000 V and 6 V / 1 kΩ = 6.000 mA if it did, 12.000 if
// not.
void DcWindowTest::unreadableNumbersReachTheUnexpectedErrorBox() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QFETCH(bool, upperShown);
    calculateBaseline();
    const QStringList before = results();
    dc_->edVS->setText(QStringLiteral("6"));
    // Comes after the 6 has been set, so that in the rows for edVS the unreadable text replaces
    // it.
    dc_->findChild<QLineEdit*>(box)->setText(localised(text));

    watch_.expect(QStringLiteral("OK"));
    calculate();
    const MessageWatch::Seen& seen = watch_.last();
    // The title is the executable's base name, and the box offers Abort as well. This sets it
    // apart from the "Invalid data" box of the range checks.
    QCOMPARE(seen.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCOMPARE(seen.text, "\"" + localised(quoted) + "\" is an invalid float." + kUnexpectedTail);
    QCOMPARE(seen.buttons, (QStringList{"OK", "Abort"}));
    QCOMPARE(dc_->edV0->text(), localised(upperShown ? u"6.000" : u"12.000"));
    QCOMPARE(dc_->edI0->text(), localised(upperShown ? u"6.000" : u"12.000"));
    QCOMPARE(dc_->edV->text(), localised(u"10.571"));
    QCOMPARE(dc_->edI->text(), localised(u"1.429"));
    QCOMPARE(dc_->laUV->text(), QStringLiteral("V"));
    if (!upperShown)
        QCOMPARE(results(), before);
    // The unit list is hidden as soon as the time contains τ, even if the text then turns out to
    // be unreadable.
    QCOMPARE(dc_->cobUT->isHidden(), text.contains(kTau));
}

// Values that leave the range of a double on the way. NaN ends up in the smallest unit, mV and µA,
// in line with a NaN failing any test for being above 1.
void DcWindowTest::extremeInputs_data() {
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("t");
    QTest::addColumn<QStringList>("expected");  // V₀, I₀, τ, 5τ, V(t), I(t)
    // 1e306 Ω · 1e-312 F is still 1 µs, so τ is finite. After 1 s the capacitor is full and the
    // current too small to show.
    QTest::newRow("1e300 M\u03A9 and 1e-300 pF")
        << "1e300 M\u03A9"
        << "1e-300 pF"
        << "1 s" << QStringList{"12.000 V", "0.000 \u00B5A", "0.001 ms", "0.005 ms", "12.000 V", "0.000 \u00B5A"};
    // 1e306 Ω · 1e294 F overflows to infinity. A time of 1τ is then infinite as well, and infinity
    // divided by infinity is NaN.
    QTest::newRow("1e300 M\u03A9 and 1e300 \u00B5F at \u03C4")
        << "1e300 M\u03A9"
        << "1e300 \u00B5F" << kTau
        << QStringList{"12.000 V", "0.000 \u00B5A", "Inf s", "Inf s", "NaN mV", "NaN \u00B5A"};
    // With a finite time, 1 s divided by an infinite τ is 0, so the voltage is a plain 0 and no
    // NaN appears.
    QTest::newRow("1e300 M\u03A9 and 1e300 \u00B5F at 1 s")
        << "1e300 M\u03A9"
        << "1e300 \u00B5F"
        << "1 s" << QStringList{"12.000 V", "0.000 \u00B5A", "Inf s", "Inf s", "0.000 mV", "0.000 \u00B5A"};
    // 12 V over 1e-320 Ω overflows to an infinite current, while τ underflows to 0. The time 0
    // divided by τ 0 is NaN.
    QTest::newRow("1e-320 \u03A9 and 1e-300 pF at 0 s")
        << "1e-320 \u03A9"
        << "1e-300 pF"
        << "0 s" << QStringList{"12.000 V", "Inf A", "0.000 ms", "0.000 ms", "NaN mV", "NaN \u00B5A"};
}

// What a user sees for values at the edges of a double: numbers, or the
// words Inf and NaN, never a failure.
void DcWindowTest::extremeInputs() {
    QFETCH(QString, r);
    QFETCH(QString, c);
    QFETCH(QString, t);
    enter(QStringLiteral("12 V"), r, c, t);
    calculate();
    // Listed here instead of calling results(), which also holds the caption of 5τ that the
    // expected lists leave out.
    const QStringList results{shown(dc_->edV0, dc_->laUV0),   shown(dc_->edI0, dc_->laUI0),
                              shown(dc_->edTau, dc_->laUTau), shown(dc_->edTCharge, dc_->laUTCharge),
                              shown(dc_->edV, dc_->laUV),     shown(dc_->edI, dc_->laUI)};
    QFETCH(QStringList, expected);
    QCOMPARE(results, localised(expected));
}

// With an empty time a calculation writes V₀, I₀, τ and 5τ but does not touch edV and edI, neither
// to fill nor to clear them.
void DcWindowTest::emptyTimeKeepsTheTimeRow() {
    calculateBaseline();
    dc_->edVS->setText(QStringLiteral("6"));
    dc_->edT->clear();
    dc_->rbDischarge->click();
    calculate();
    QCOMPARE(shown(dc_->edV0, dc_->laUV0), localised(u"6.000 V"));
    QCOMPARE(shown(dc_->edI0, dc_->laUI0), localised(u"-6.000 mA"));
    QCOMPARE(dc_->laTCharge->text(), QStringLiteral("Discharging time"));
    // The radio change emptied the time row, and nothing writes it again.
    QVERIFY(dc_->edV->text().isEmpty());

    // Fills the time row for 6 V on discharge: 6 · e^(−1/0.47) = 0.714694 V.
    dc_->edT->setText(QStringLiteral("1"));
    calculate();
    const QString earlier = shown(dc_->edV, dc_->laUV);
    QCOMPARE(earlier, localised(u"714.694 mV"));
    dc_->edT->clear();
    dc_->edVS->setText(QStringLiteral("12"));
    calculate();
    QCOMPARE(dc_->edV0->text(), localised(u"12.000"));
    // V₀ now belongs to 12 V, while the time row still shows the value worked out for 6 V.
    QCOMPARE(shown(dc_->edV, dc_->laUV), earlier);
}

// 3 ms against τ = 200 ms gives 1 − e^(−0.015) = 14.888 mV, and 3 s against τ = 0.47 s gives 1 −
// e^(−3/0.47) = 998.310 mV. Had the unit not followed τ, the voltages would be far off.
void DcWindowTest::timeUnitFollowsTauAcrossCalculations_data() {
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("unitAfterTau");
    QTest::addColumn<QString>("plainTime");
    QTest::addColumn<QString>("vt");  // at the plain time, in the unit τ gave
    QTest::newRow("200 \u00B5F: \u03C4 in ms") << "200 \u00B5F"
                                               << "ms"
                                               << "3"
                                               << "14.888 mV";
    QTest::newRow("470 \u00B5F: \u03C4 in s") << "470 \u00B5F"
                                              << "s"
                                              << "3"
                                              << "998.310 mV";
}

// A time in τ sets the hidden list to the unit τ is shown in. A plain number entered next brings
// the list back and is read in that unit.
void DcWindowTest::timeUnitFollowsTauAcrossCalculations() {
    QFETCH(QString, c);
    QFETCH(QString, unitAfterTau);
    QFETCH(QString, plainTime);
    // The list offers the other unit first, so that the τ calculation has
    // to change it where τ's unit differs.
    dc_->cobUT->setCurrentText(unitAfterTau == u"ms" ? QStringLiteral("s") : QStringLiteral("ms"));
    // The time has no blank in it, so enter() does not touch cobUT, and the unit chosen above is
    // still there when the calculation starts.
    enter(QStringLiteral("1 V"), QStringLiteral("1000 \u03A9"), c, "2" + kTau);
    calculate();
    QVERIFY(dc_->cobUT->isHidden());
    QCOMPARE(dc_->cobUT->currentText(), unitAfterTau);

    dc_->edT->setText(plainTime);
    calculate();
    QVERIFY(!dc_->cobUT->isHidden());
    QCOMPARE(dc_->cobUT->currentText(), unitAfterTau);
    QFETCH(QString, vt);
    QCOMPARE(shown(dc_->edV, dc_->laUV), localised(vt));
}

// Once a τ has hidden the list, neither Clear, nor closing and showing the window, nor a
// calculation with an empty time brings it back. Only reading a time without τ does.
void DcWindowTest::hiddenTimeUnitSurvivesClearAndClose() {
    enter(QStringLiteral("12 V"), QStringLiteral("1 k\u03A9"), QStringLiteral("470 \u00B5F"), kTau);
    calculate();
    // isHidden() tells whether the list itself was hidden, so it also holds while the window is
    // closed, when isVisible() would be false for any control.
    QVERIFY(dc_->cobUT->isHidden());
    QTest::mouseClick(dc_->btClear, Qt::LeftButton);
    QVERIFY(dc_->cobUT->isHidden());
    QTest::mouseClick(dc_->btClose, Qt::LeftButton);
    QVERIFY(!dc_->isVisible());
    dc_->show();
    QVERIFY(dc_->cobUT->isHidden());

    enter(QStringLiteral("12 V"), QStringLiteral("1 k\u03A9"), QStringLiteral("470 \u00B5F"), QString());
    calculate();
    QVERIFY2(dc_->cobUT->isHidden(), "an empty time leaves the list as it was");
    dc_->edT->setText(QStringLiteral("1"));
    calculate();
    QVERIFY(dc_->cobUT->isVisibleTo(dc_.get()));
}

// "ττ" fails after τ has been written, so τ shows 0.470 s while the list keeps ms: the unit is
// carried over only once the multiple has been read.
void DcWindowTest::failedTauReadingKeepsTheTimeUnit() {
    dc_->cobUT->setCurrentText(QStringLiteral("ms"));
    enter(QStringLiteral("12 V"), QStringLiteral("1 k\u03A9"), QStringLiteral("470 \u00B5F"), kTau + kTau);
    watch_.expect(QStringLiteral("OK"));
    calculate();
    QCOMPARE(dc_->edTau->text(), localised(u"0.470"));
    QCOMPARE(dc_->laUTau->text(), QStringLiteral("s"));
    QCOMPARE(dc_->cobUT->currentText(), QStringLiteral("ms"));

    // A refused negative multiple leaves the list as it was, too.
    dc_->edT->setText("-2" + kTau);
    watch_.expect(QStringLiteral("OK"));
    calculate();
    QCOMPARE(watch_.last().text, QStringLiteral("Time must be greater than or equal to 0!"));
    QCOMPARE(dc_->cobUT->currentText(), QStringLiteral("ms"));
    // Neither attempt got as far as the time row, which has been empty since the window was
    // created.
    QVERIFY(dc_->edV->text().isEmpty());
}

// The caret column shows that its position does not matter: "12" with the caret at the start
// becomes "12τ", not "τ12".
void DcWindowTest::tauButtonAppends_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("focusBox");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty box") << "" << 0 << "edT" << kTau;
    QTest::newRow("after a digit") << "2" << 1 << "edT"
                                   << "2" + kTau;
    QTest::newRow("caret at the start") << "12" << 0 << "edT"
                                        << "12" + kTau;
    // The button adds a second τ without objecting; such a text is refused only when it is
    // calculated.
    QTest::newRow("second \u03C4") << "2" + kTau << 2 << "edT"
                                   << "2" + kTau + kTau;
    QTest::newRow("focus elsewhere") << "3" << 0 << "edR"
                                     << "3" + kTau;
}

// Pressing the button only changes the text of edT: the results stay, and the unit list is not
// hidden until the next calculation reads the τ.
void DcWindowTest::tauButtonAppends() {
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, focusBox);
    calculateBaseline();
    dc_->edT->setText(before);
    // Set after the text, because setText() moves the caret to the end.
    dc_->edT->setCursorPosition(caret);
    auto* focused = dc_->findChild<QLineEdit*>(focusBox);
    focused->setFocus();

    QTest::mouseClick(dc_->btTau, Qt::LeftButton);
    QTEST(dc_->edT->text(), "after");
    // The button must not take the focus, so that typing can go on in the box that had it.
    QCOMPARE(focus(), focused);
    QCOMPARE(dc_->edV->text(), localised(u"10.571"));
    QVERIFY(!dc_->cobUT->isHidden());
}

void DcWindowTest::clearEmptiesEveryBox_data() {
    QTest::addColumn<QString>("focusBefore");
    QTest::addColumn<bool>("discharge");
    QTest::newRow("focus in edR") << "edR" << false;
    QTest::newRow("focus in edT, discharge") << "edT" << true;
    QTest::newRow("focus on Calculate") << "btCalc" << false;
    QTest::newRow("focus in a result box") << "edTau" << false;
}

// Clear empties the texts and nothing else: units, captions, choice and picture stay, and the
// focus goes to edVS.
void DcWindowTest::clearEmptiesEveryBox() {
    QFETCH(QString, focusBefore);
    QFETCH(bool, discharge);
    // These values give mV, µA and ms, none of them the units the labels start with. A Clear that
    // put the labels back to V, mA and s would therefore be noticed.
    enter(QStringLiteral("1 V"), QStringLiteral("1000 \u03A9"), QStringLiteral("200 \u00B5F"), QStringLiteral("2 ms"));
    if (discharge)
        dc_->rbDischarge->click();
    calculate();
    const QStringList labels{dc_->laUV0->text(), dc_->laUI0->text(), dc_->laUTau->text(),   dc_->laUTCharge->text(),
                             dc_->laUV->text(),  dc_->laUI->text(),  dc_->laTCharge->text()};
    const QImage picture = picture::shown(dc_->imCalc);
    // Set after the calculation, since clicking Calculate takes the focus.
    dc_->findChild<QWidget*>(focusBefore)->setFocus();

    QTest::mouseClick(dc_->btClear, Qt::LeftButton);
    for (QLineEdit* box : inputBoxes() + resultBoxes())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QCOMPARE(focus(), dc_->edVS);
    QCOMPARE(labels, (QStringList{dc_->laUV0->text(), dc_->laUI0->text(), dc_->laUTau->text(), dc_->laUTCharge->text(),
                                  dc_->laUV->text(), dc_->laUI->text(), dc_->laTCharge->text()}));
    QCOMPARE(dc_->cobUVS->currentText(), QStringLiteral("V"));
    QCOMPARE(dc_->cobUR->currentText(), QStringLiteral("\u03A9"));
    QCOMPARE(dc_->cobUC->currentText(), QStringLiteral("\u00B5F"));
    QCOMPARE(dc_->cobUT->currentText(), QStringLiteral("ms"));
    QCOMPARE(dc_->rbDischarge->isChecked(), discharge);
    QCOMPARE(picture::shown(dc_->imCalc), picture);
}

// Each direction is run with and without a voltage, as that decides whether the focus goes to
// Calculate or to edVS.
void DcWindowTest::choiceClearsResultsAndLoadsItsPicture_data() {
    QTest::addColumn<bool>("toDischarge");
    QTest::addColumn<QString>("vs");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("picture");
    QTest::newRow("to discharge with a voltage") << true << "12"
                                                 << "btCalc"
                                                 << "discharge.jpg";
    QTest::newRow("to discharge without a voltage") << true << ""
                                                    << "edVS"
                                                    << "discharge.jpg";
    QTest::newRow("back to charge with a voltage") << false << "12"
                                                   << "btCalc"
                                                   << "charge.jpg";
    QTest::newRow("back to charge without a voltage") << false << ""
                                                      << "edVS"
                                                      << "charge.jpg";
}

// Switching the choice empties all six result boxes, keeps the inputs, loads the picture of the
// new choice and moves the focus.
void DcWindowTest::choiceClearsResultsAndLoadsItsPicture() {
    QFETCH(bool, toDischarge);
    QFETCH(QString, vs);
    QFETCH(QString, picture);
    // Charge is selected at the start, and clicking a selected button changes nothing, so the way
    // back to Charge has to begin from Discharge.
    if (!toDischarge)
        dc_->rbDischarge->click();
    calculateBaseline();
    dc_->edVS->setText(vs);
    const QString caption = dc_->laTCharge->text();
    // Puts the focus on a box that is neither of the two expected targets, so that its move shows.
    dc_->edR->setFocus();

    (toDischarge ? dc_->rbDischarge : dc_->rbCharge)->click();
    for (QLineEdit* box : resultBoxes())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QCOMPARE(dc_->edVS->text(), vs);
    QCOMPARE(dc_->edR->text(), QStringLiteral("1"));
    QCOMPARE(dc_->edC->text(), QStringLiteral("470"));
    QCOMPARE(dc_->edT->text(), QStringLiteral("1"));
    QTEST(focus()->objectName(), "focus");
    QCOMPARE(picture::shown(dc_->imCalc), imageIn(dc_->imCalc, picture));
    // The caption still names the previous choice; the next calculation is what changes it.
    QCOMPARE(dc_->laTCharge->text(), caption);
    QCOMPARE(dc_->rbDischarge->isChecked(), toDischarge);
}

// The button's state does not change, so the results are not cleared and charge.jpg is not loaded:
// the designed picture is still there.
void DcWindowTest::selectedChoiceClickedAgainChangesNothing() {
    calculateBaseline();
    dc_->rbCharge->click();
    QVERIFY(dc_->rbCharge->isChecked());
    QCOMPARE(dc_->edV0->text(), localised(u"12.000"));
    QCOMPARE(picture::shown(dc_->imCalc), imageOf(QStringLiteral(":/designed/dc.jpg")));
}

// The failed load is reported in the box for unexpected errors and leaves the old picture in
// place, yet Discharge is selected and the results are empty all the same.
void DcWindowTest::missingPictureKeepsTheOldOne() {
    // The relative name refers to the working directory of the run, where init() had the picture
    // placed.
    QFile::remove(QStringLiteral("discharge.jpg"));
    calculateBaseline();
    watch_.expect(QStringLiteral("OK"));
    dc_->rbDischarge->click();
    QCOMPARE(watch_.last().text, "Unable to open file \"discharge.jpg\"." + kUnexpectedTail);
    QVERIFY(dc_->rbDischarge->isChecked());
    QVERIFY(dc_->edV0->text().isEmpty());
    QCOMPARE(picture::shown(dc_->imCalc), imageOf(QStringLiteral(":/designed/dc.jpg")));
}

// Runs the window modally and closes it with its button: exec() must return Rejected, and the
// texts must still be there when the window is shown again.
void DcWindowTest::closeHidesAndKeepsEverything() {
    // init() has already shown the window, so it is hidden first and exec() shows it anew as a
    // modal one.
    dc_->hide();
    int result = -1;
    // exec() does not return until the window closes, so the steps are queued beforehand and run
    // inside its event loop. Capturing result by reference holds because exec() returns before the
    // variable goes out of scope.
    QTimer::singleShot(0, dc_.get(), [this, &result] {
        calculateBaseline();
        QTest::mouseClick(dc_->btClose, Qt::LeftButton);
        result = 0;
    });
    QCOMPARE(dc_->exec(), int(QDialog::Rejected));
    // Still -1 if the window was closed without the queued steps having run to their end.
    QCOMPARE(result, 0);
    QVERIFY(!dc_->isVisible());
    dc_->show();
    QCOMPARE(dc_->edV->text(), localised(u"10.571"));
    QCOMPARE(dc_->edVS->text(), QStringLiteral("12"));
}

// A QDialog closes on Escape by default; this window must not, even with the focus in an edit box.
void DcWindowTest::escapeLeavesTheWindowOpen() {
    dc_->edVS->setFocus();
    QTest::keyClick(dc_->edVS, Qt::Key_Escape);
    QVERIFY(dc_->isVisible());
}

// Supplies main() with the application object the widgets need. The moc output is included below
// it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(DcWindowTest)
#include "dc_window_test.moc"
