#include "app/design.h"
#include "window_support/main_window_steps.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace main_window;

namespace {

const QString kGivenShape = QStringLiteral("Capacitance for capacitor with given shape.");
const QString kGivenDielectric = QStringLiteral("Capacitance for capacitor with given dielectric.");
const QString kArea = QStringLiteral("Area of the plates (A)");
const QString kDistance = QStringLiteral("Plates distance (d)");
const QString kInnerRadius = QStringLiteral("Inner radius (r\u2081)");
const QString kOuterRadius = QStringLiteral("Outer radius (r\u2082)");
const QString kCharge1 = QStringLiteral("Charge plate 1 (Q\u2081)");

// The controls that the modes, shapes and options show and hide, in groups.
const QStringList kShapeButtons{"rbCapacitor1", "rbCapacitor2", "rbCapacitor3", "rbCapacitor4"};
const QStringList kCategoryButtons{"rbDielectrics1", "rbDielectrics2", "rbDielectrics3", "rbDielectrics4"};
const QStringList kPlateUnits{"cobUPlatesArea", "cobUPlatesDistance"};
const QStringList kRadiusUnits{"cobUCylinderRadius1", "cobUCylinderRadius2"};
const QStringList kRow2{"laParam2", "edParam2"};
const QStringList kRow6{"laParam6", "edParam6", "laUPlatesCharge2"};
const QStringList kRow9{"laParam9", "edParam9", "laUParam9"};

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// Hidden with the charge computed, or with the charge typed.
QStringList chargeUnitHidden(bool chargeTyped) {
    return {chargeTyped ? "laUPlatesCharge1" : "cobUPlatesCharge1"};
}

QStringList inputs(bool chargeTyped, bool kappaTyped = true) {
    QStringList boxes{"edParam0", "edParam1", "edParam2"};
    if (kappaTyped)
        boxes << "edParam3";
    boxes << (chargeTyped ? "edParam5" : "edParam7");
    return boxes;
}

// The parallel-plate arrangement of a fresh start and of every entry into
// the given-shape calculation.
QStringList parallelPlatesHidden(bool chargeTyped) {
    return sorted(kCategoryButtons + kRadiusUnits + kRow2 + QStringList{"cobUCylinderLength", "cobDielectrics"} +
                  chargeUnitHidden(chargeTyped));
}

QStringList givenDielectricHidden(bool chargeTyped) {
    return sorted(kShapeButtons + kRadiusUnits + QStringList{"edParam2", "cobUCylinderLength"} +
                  chargeUnitHidden(chargeTyped));
}

QString captionOf(const char* name) {
    return control<QLabel>(QString::fromLatin1(name))->text();
}

}  // namespace

// Calculation modes, shapes and the voltage/charge option of the main
// window, in a working directory that holds the shipped data.
class MainWindowModesTest : public QObject, private ProgramRun {
    Q_OBJECT

private slots:
    void init() { beginProgram(); }
    void cleanup() { endProgram(); }

    void shapeArrangements_data();
    void shapeArrangements();
    void modeArrangements_data();
    void modeArrangements();
    void constantSurvivesTheModes();
    void selectedButtonRaisesNothing();
    void shapeEnablesTheOptionsOnly();
    void optionSwitchesKeepEveryText_data();
    void optionSwitchesKeepEveryText();
    void optionSwitchKeepsTheChargeInItsUnit_data();
    void optionSwitchKeepsTheChargeInItsUnit();
    void plate2MirrorsPlate1_data();
    void plate2MirrorsPlate1();
    void plate2UnitFollowsThePick_data();
    void plate2UnitFollowsThePick();
    void missingPictureLeavesTheWindowArranged_data();
    void missingPictureLeavesTheWindowArranged();
    void startsWithoutPlatesPicture();

private:
};

void MainWindowModesTest::shapeArrangements_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("chargeTyped");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("captions");  // rows 0, 1, 2 (where shown) and 5
    QTest::addColumn<QString>("picture");

    const QString interleavedRow = QStringLiteral("Number of plates (n)");
    const QString lengthRow = QStringLiteral("Cylinder length (l)");
    const QString charge = QStringLiteral("Charge");
    for (bool chargeTyped : {false, true}) {
        const char* option = chargeTyped ? "charge" : "voltage";
        const QStringList chargeUnit = chargeUnitHidden(chargeTyped);
        QTest::addRow("parallel plate, %s", option) << 1 << chargeTyped << parallelPlatesHidden(chargeTyped)
                                                    << QStringList{kArea, kDistance, {}, kCharge1} << "plates.jpg";
        QTest::addRow("interleaved, %s", option)
            << 2 << chargeTyped
            << sorted(kCategoryButtons + kRadiusUnits + kRow6 + kRow9 +
                      QStringList{"cobUCylinderLength", "cobDielectrics"} + chargeUnit)
            << QStringList{kArea, kDistance, interleavedRow, charge} << "interleaved.jpg";
        QTest::addRow("spherical, %s", option)
            << 3 << chargeTyped
            << sorted(kCategoryButtons + kPlateUnits + kRow2 + kRow6 + kRow9 +
                      QStringList{"cobUCylinderLength", "cobDielectrics"} + chargeUnit)
            << QStringList{kInnerRadius, kOuterRadius, {}, charge} << "sphere.jpg";
        QTest::addRow("cylindrical, %s", option)
            << 4 << chargeTyped
            << sorted(kCategoryButtons + kPlateUnits + kRow6 + kRow9 + QStringList{"cobDielectrics"} + chargeUnit)
            << QStringList{kInnerRadius, kOuterRadius, lengthRow, charge} << "cylinder.jpg";
    }
}

// Every box but the dielectric constant is emptied, the rows and their unit
// controls follow the shape, and the option decides which box takes input.
void MainWindowModesTest::shapeArrangements() {
    QFETCH(int, shape);
    QFETCH(bool, chargeTyped);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, captions);
    QFETCH(QString, picture);

    if (chargeTyped)
        perform("charge");
    // From another shape, since the selected button raises nothing.
    perform(shape == 1 ? "shape3" : "shape1");
    fillEveryBox();
    perform(QStringLiteral("shape%1").arg(shape));

    QCOMPARE(hiddenControls(), hidden);
    QCOMPARE(inputBoxes(), inputs(chargeTyped));
    QCOMPARE(texts(), (QStringList{"", "", "", "2.5", "", "", "", "", "", ""}));
    QCOMPARE(captionOf("laParam0"), captions[0]);
    QCOMPARE(captionOf("laParam1"), captions[1]);
    if (!captions[2].isEmpty())
        QCOMPARE(captionOf("laParam2"), captions[2]);
    QCOMPARE(captionOf("laParam5"), captions[3]);
    QCOMPARE(fFerrovane->imCalc->pixmap().toImage(), imageIn(fFerrovane->imCalc, picture));
    QCOMPARE(fFerrovane->stTitle->text(), kGivenShape);
    QCOMPARE(fFerrovane->CalcMode, 0);
    QVERIFY(fFerrovane->mOptionsInput->menuAction()->isEnabled());
    QCOMPARE(fFerrovane->mOptionsInputQ->isChecked(), chargeTyped);
}

void MainWindowModesTest::modeArrangements_data() {
    QTest::addColumn<QStringList>("steps");  // the boxes are filled before the last one
    QTest::addColumn<bool>("chargeTyped");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("kappa");

    QTest::newRow("fresh start") << QStringList{} << false << 0 << "rbCapacitor1"
                                 << "1";
    QTest::newRow("given shape again") << QStringList{"mode0"} << false << 0 << "rbCapacitor1"
                                       << "2.5";
    QTest::newRow("given shape after cylindrical") << QStringList{"shape4", "mode0"} << false << 0 << "rbCapacitor1"
                                                   << "2.5";
    QTest::newRow("given shape after given dielectric") << QStringList{"mode1", "mode0"} << false << 0 << "rbCapacitor1"
                                                        << "2.5";
    QTest::newRow("given shape with the charge typed")
        << QStringList{"charge", "shape3", "mode0"} << true << 0 << "rbCapacitor1"
        << "2.5";
    // The natural materials' reaction writes the first one's constant.
    QTest::newRow("given dielectric") << QStringList{"mode1"} << false << 1 << "rbDielectrics1"
                                      << "1";
    QTest::newRow("given dielectric after spherical")
        << QStringList{"shape3", "mode1"} << false << 1 << "rbDielectrics1"
        << "1";
    QTest::newRow("given dielectric with the charge typed")
        << QStringList{"charge", "mode1"} << true << 1 << "rbDielectrics1"
        << "1";
    QTest::newRow("given dielectric after another category")
        << QStringList{"mode1", "category3", "mode1"} << false << 1 << "rbDielectrics1"
        << "1";
    // With the natural materials still selected, no reaction runs.
    QTest::newRow("given dielectric after the series/parallel window")
        << QStringList{"mode1", "circuits", "mode1"} << false << 1 << "rbDielectrics1"
        << "2.5";
}

// Each entry into a capacitance calculation arranges the whole window: the
// title, the buttons, the rows, the styles and the picture, and it empties
// every box but the dielectric constant.
void MainWindowModesTest::modeArrangements() {
    QFETCH(QStringList, steps);
    QFETCH(bool, chargeTyped);
    QFETCH(int, mode);
    QFETCH(QString, selected);
    QFETCH(QString, kappa);

    if (!steps.isEmpty()) {
        perform(steps.mid(0, steps.size() - 1));
        fillEveryBox();
        perform(steps.back());
        for (int row = 0; row < 10; ++row)
            if (row != 3)
                QCOMPARE(fFerrovane->edParams[row]->text(), QString());
    }

    QCOMPARE(fFerrovane->CalcMode, mode);
    QCOMPARE(fFerrovane->stTitle->text(), mode == 0 ? kGivenShape : kGivenDielectric);
    QCOMPARE(hiddenControls(), mode == 0 ? parallelPlatesHidden(chargeTyped) : givenDielectricHidden(chargeTyped));
    QCOMPARE(inputBoxes(), inputs(chargeTyped, mode == 0));
    QVERIFY(control<QRadioButton>(selected)->isChecked());
    QCOMPARE(captionOf("laParam0"), kArea);
    QCOMPARE(captionOf("laParam1"), kDistance);
    if (mode == 1)
        QCOMPARE(captionOf("laParam2"), QStringLiteral("Dielectric material"));
    QCOMPARE(captionOf("laParam5"), kCharge1);
    QCOMPARE(fFerrovane->edParam3->text(), kappa);
    QCOMPARE(fFerrovane->imCalc->pixmap().toImage(), imageIn(fFerrovane->imCalc, "plates.jpg"));
    QVERIFY(fFerrovane->mOptionsInput->menuAction()->isEnabled());
    QCOMPARE(fFerrovane->mOptionsInputV->isChecked(), !chargeTyped);
    QCOMPARE(fFerrovane->mOptionsInputQ->isChecked(), chargeTyped);
}

// A constant typed with a given shape stays through the shapes; the given
// dielectric shows a material's constant read-only, and coming back makes
// the last one shown editable instead of "1".
void MainWindowModesTest::constantSurvivesTheModes() {
    QCOMPARE(fFerrovane->edParam3->text(), QStringLiteral("1"));
    type({{"edParam3", "2.5"}});
    perform({"shape2", "shape4", "mode0"});
    QCOMPARE(fFerrovane->edParam3->text(), QStringLiteral("2.5"));

    perform({"mode1", "category2"});
    QCOMPARE(editStyle(fFerrovane->edParam3), EditStyle::Result);
    const QString shown = fFerrovane->edParam3->text();
    QCOMPARE(shown, QStringLiteral("9.8"));

    perform("mode0");
    QCOMPARE(editStyle(fFerrovane->edParam3), EditStyle::Input);
    QCOMPARE(fFerrovane->edParam3->text(), shown);
    perform({"shape3", "mode1", "category4", "mode0", "shape2"});
    QCOMPARE(editStyle(fFerrovane->edParam3), EditStyle::Input);
    QCOMPARE(fFerrovane->edParam3->text(), QStringLiteral("9.6"));
}

// Clicking the shape that is already selected raises nothing: no box is
// emptied and no picture is loaded, so one missing does not matter.
void MainWindowModesTest::selectedButtonRaisesNothing() {
    perform("shape3");
    fillEveryBox();
    QFile::remove(QStringLiteral("sphere.jpg"));
    perform("shape3");
    QCOMPARE(texts(), (QStringList{"10", "11", "12", "2.5", "14", "15", "16", "17", "18", "19"}));
}

// After another calculation's window, a shape enables the options again
// but leaves that calculation's mode, so "Calculate" still does nothing
// until a capacitance calculation is chosen.
void MainWindowModesTest::shapeEnablesTheOptionsOnly() {
    perform("circuits");
    QVERIFY(!fFerrovane->mOptionsInput->menuAction()->isEnabled());
    perform("shape2");
    QVERIFY(fFerrovane->mOptionsInput->menuAction()->isEnabled());
    QCOMPARE(fFerrovane->CalcMode, 2);
    perform("shape1");
    type({{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1"}, {"edParam7", "10"}});
    calculate();
    QCOMPARE(fFerrovane->edParam4->text(), QString());

    perform("mode0");
    type({{"edParam0", "1"}, {"edParam1", "1"}, {"edParam7", "10"}});
    calculate();
    QCOMPARE(fFerrovane->edParam4->text(), QStringLiteral("8.850"));
}

void MainWindowModesTest::optionSwitchesKeepEveryText_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("plate2Unit");  // the plate-2 unit label is shown
    QTest::newRow("parallel plate") << QStringList{} << true;
    QTest::newRow("interleaved") << QStringList{"shape2"} << false;
    QTest::newRow("cylindrical") << QStringList{"shape4"} << false;
    QTest::newRow("given dielectric") << QStringList{"mode1"} << true;
}

// The options swap the styles of the charge and the voltage box and the
// first plate's unit control, and nothing else: no text, no mode, not the
// second plate's unit.
void MainWindowModesTest::optionSwitchesKeepEveryText() {
    QFETCH(QStringList, steps);
    QFETCH(bool, plate2Unit);
    perform(steps);
    fillEveryBox();
    const QStringList before = texts();
    const QStringList hidden = hiddenControls();
    const int mode = fFerrovane->CalcMode;
    const QString kappaStyle = inputBoxes().contains("edParam3") ? "input" : "result";

    for (const char* option : {"charge", "charge", "voltage", "voltage", "charge"}) {
        perform(option);
        const bool chargeTyped = option == QByteArrayView("charge");
        QCOMPARE(texts(), before);
        QCOMPARE(fFerrovane->CalcMode, mode);
        QCOMPARE(fFerrovane->mOptionsInputV->isChecked(), !chargeTyped);
        QCOMPARE(fFerrovane->mOptionsInputQ->isChecked(), chargeTyped);
        QCOMPARE(editStyle(fFerrovane->edParam5), chargeTyped ? EditStyle::Input : EditStyle::Result);
        QCOMPARE(editStyle(fFerrovane->edParam7), chargeTyped ? EditStyle::Result : EditStyle::Input);
        QCOMPARE(inputBoxes().contains("edParam3") ? "input" : "result", kappaStyle);
        QCOMPARE(fFerrovane->cobUPlatesCharge1->isHidden(), !chargeTyped);
        QCOMPARE(fFerrovane->laUPlatesCharge1->isHidden(), chargeTyped);
        QCOMPARE(fFerrovane->laUPlatesCharge2->isHidden(), !plate2Unit);
        QCOMPARE(fFerrovane->laUPlatesCharge2->text(), QStringLiteral("µC"));
    }
    QStringList swapped = hiddenControls();
    swapped.replaceInStrings("laUPlatesCharge1", "cobUPlatesCharge1");
    QCOMPARE(sorted(swapped), hidden);
}

void MainWindowModesTest::optionSwitchKeepsTheChargeInItsUnit_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("unit");
    QTest::newRow("nC, parallel plate") << QStringList{} << 2 << "nC";
    QTest::newRow("mC, parallel plate") << QStringList{} << 0 << "mC";
    QTest::newRow("nC, given dielectric") << QStringList{"mode1"} << 2 << "nC";
}

// A charge typed in one unit and calculated with reads the same quantity
// once the voltage is typed instead: its box beside the unit it was typed
// in, and the second plate's likewise.
void MainWindowModesTest::optionSwitchKeepsTheChargeInItsUnit() {
    QFETCH(QStringList, steps);
    QFETCH(int, item);
    QFETCH(QString, unit);
    perform(steps);
    perform("charge");
    pick(fFerrovane->cobUPlatesCharge1, item);
    type({{"edParam0", "1"}, {"edParam1", "1"}, {"edParam5", "5"}});
    if (steps.isEmpty())
        type({{"edParam3", "1"}});
    calculate();
    QVERIFY(!fFerrovane->edParam7->text().isEmpty());

    perform("voltage");
    QVERIFY(fFerrovane->laUPlatesCharge1->isVisible());
    QVERIFY(fFerrovane->cobUPlatesCharge1->isHidden());
    verifyShown({{"edParam5", "5"},
                 {"laUPlatesCharge1", unit},
                 {"edParam6", "-5"},
                 {"laUPlatesCharge2", unit},
                 {"cobUPlatesCharge1", unit}});
}

void MainWindowModesTest::plate2MirrorsPlate1_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mirrored");
    QTest::newRow("number") << 1 << "3"
                            << "-3";
    QTest::newRow("decimal with exponent") << 1 << "2.5e-3"
                                           << "-2.5e-3";
    QTest::newRow("minus sign turned round") << 1 << "-5"
                                             << "5";
    QTest::newRow("plus sign turned round") << 1 << "+5"
                                            << "-5";
    QTest::newRow("text that is no number") << 1 << "abc"
                                            << "-abc";
    QTest::newRow("leading blank") << 1 << " 7"
                                   << "- 7";
    QTest::newRow("row 2 hidden, spherical") << 3 << "12"
                                             << "-12";
}

// The second plate's box mirrors the first's text as it is typed, shown or
// not, and is emptied with it.
void MainWindowModesTest::plate2MirrorsPlate1() {
    QFETCH(int, shape);
    QFETCH(QString, typed);
    QFETCH(QString, mirrored);
    perform("charge");
    perform(QStringLiteral("shape%1").arg(shape));
    fFerrovane->edParam5->setFocus();
    QTest::keyClicks(fFerrovane->edParam5, typed);
    QCOMPARE(fFerrovane->edParam6->text(), mirrored);
    for (qsizetype i = 0; i < typed.size(); ++i)
        QTest::keyClick(fFerrovane->edParam5, Qt::Key_Backspace);
    QCOMPARE(fFerrovane->edParam5->text(), QString());
    QCOMPARE(fFerrovane->edParam6->text(), QString());
}

void MainWindowModesTest::plate2UnitFollowsThePick_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("unit");
    QTest::newRow("mC") << QStringList{} << 0 << "mC";
    QTest::newRow("µC, already selected") << QStringList{} << 1 << "µC";
    QTest::newRow("nC") << QStringList{} << 2 << "nC";
    QTest::newRow("nC, given dielectric") << QStringList{"mode1"} << 2 << "nC";
}

void MainWindowModesTest::plate2UnitFollowsThePick() {
    QFETCH(QStringList, steps);
    QFETCH(int, item);
    QFETCH(QString, unit);
    perform(steps);
    perform("charge");
    design::setCaption(fFerrovane->laUPlatesCharge2, QStringLiteral("earlier"));
    pick(fFerrovane->cobUPlatesCharge1, item);
    QCOMPARE(fFerrovane->cobUPlatesCharge1->currentIndex(), item);
    QCOMPARE(fFerrovane->laUPlatesCharge2->text(), unit);
}

void MainWindowModesTest::missingPictureLeavesTheWindowArranged_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("chargeTyped");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("caption0");

    QTest::newRow("spherical shape") << QStringList{} << "sphere.jpg"
                                     << "shape3" << false
                                     << sorted(kCategoryButtons + kPlateUnits + kRow2 + kRow6 + kRow9 +
                                               QStringList{"cobUCylinderLength", "cobDielectrics", "cobUPlatesCharge1"})
                                     << kInnerRadius;
    // Parallel plates already selected: the entry's own steps alone.
    QTest::newRow("given shape again") << QStringList{} << "plates.jpg"
                                       << "mode0" << false << parallelPlatesHidden(false) << kArea;
    // The parallel-plate reaction runs inside the entry.
    QTest::newRow("given shape after interleaved") << QStringList{"shape2"} << "plates.jpg"
                                                   << "mode0" << false << parallelPlatesHidden(false) << kArea;
    QTest::newRow("given shape after given dielectric, charge typed")
        << QStringList{"charge", "mode1"} << "plates.jpg"
        << "mode0" << true << parallelPlatesHidden(true) << kArea;
    QTest::newRow("given dielectric after spherical") << QStringList{"shape3"} << "plates.jpg"
                                                      << "mode1" << false << givenDielectricHidden(false) << kArea;
    QTest::newRow("given dielectric again, charge typed") << QStringList{"charge", "mode1", "category3"} << "plates.jpg"
                                                          << "mode1" << true << givenDielectricHidden(true) << kArea;
}

// A picture deleted while the program runs: the entry or the shape shows the
// one unexpected-error box, keeps the picture shown before, and leaves every
// row, unit list, style and, with a given dielectric, the material list as a
// loaded picture would. The window goes on working: a material can be
// picked, and "Calculate" calculates.
void MainWindowModesTest::missingPictureLeavesTheWindowArranged() {
    QFETCH(QStringList, before);
    QFETCH(QString, missing);
    QFETCH(QString, step);
    QFETCH(bool, chargeTyped);
    QFETCH(QStringList, hidden);
    QFETCH(QString, caption0);

    perform(before);
    const QImage shown = fFerrovane->imCalc->pixmap().toImage();
    QVERIFY(QFile::remove(missing));
    watch_.expect(QStringLiteral("OK"));
    perform(step);

    QCOMPARE(watch_.seen().size(), std::size_t(1));
    QCOMPARE(watch_.last().text, QStringLiteral("Unable to open file \"%1\".").arg(missing) + kUnexpectedTail);
    QCOMPARE(hiddenControls(), hidden);
    QCOMPARE(captionOf("laParam0"), caption0);
    QCOMPARE(fFerrovane->imCalc->pixmap().toImage(), shown);
    const bool givenDielectric = step == u"mode1";
    QCOMPARE(inputBoxes(), inputs(chargeTyped, !givenDielectric));
    if (givenDielectric) {
        QCOMPARE(captionOf("laParam2"), QStringLiteral("Dielectric material"));
        QVERIFY(fFerrovane->cobDielectrics->count() > 1);
        pick(fFerrovane->cobDielectrics, 1);
        QCOMPARE(fFerrovane->cobDielectrics->currentIndex(), 1);
        QVERIFY(!fFerrovane->edParam3->text().isEmpty());
    }
    if (step == u"shape3")
        type({{"edParam0", "1"}, {"edParam1", "2"}});
    else
        type({{"edParam0", "1"}, {"edParam1", "1"}});
    type({{chargeTyped ? "edParam5" : "edParam7", "10"}});
    calculate();
    QVERIFY(!fFerrovane->edParam4->text().isEmpty());
}

// Without "plates.jpg" the start-up's entry into the given-shape
// calculation shows the box, and the window is arranged all the same.
void MainWindowModesTest::startsWithoutPlatesPicture() {
    watch_.expect(QStringLiteral("OK"));
    restart(scratch_, {"plates.jpg"});

    QCOMPARE(watch_.seen().size(), std::size_t(1));
    QCOMPARE(watch_.last().text, QStringLiteral("Unable to open file \"plates.jpg\".") + kUnexpectedTail);
    QCOMPARE(hiddenControls(), parallelPlatesHidden(false));
    QCOMPARE(captionOf("laParam0"), kArea);
    QCOMPARE(inputBoxes(), inputs(false));
    QCOMPARE(fFerrovane->edParam3->text(), QStringLiteral("1"));
    QCOMPARE(fFerrovane->CalcMode, 0);
    QCOMPARE(fFerrovane->imCalc->pixmap().toImage(), imageOf(":/designed/calc.jpg"));
}

QTEST_MAIN(MainWindowModesTest)
#include "main_window_modes_test.moc"
