#include "app/announce.h"
#include "window_support/main_window_steps.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/ferrovane_u4/ferrovane_u4.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <functional>

using namespace main_window;

// What the windows ask screen readers to say away from the focus, and in
// what order, heard where the program hands it on: each event's texts, each
// with the window it is said for.
class SpeechTest : public QObject, private ProgramRun {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void whatEachChangeSays_data();
    void whatEachChangeSays();
    void nothingIsSaidForAWindowHiddenBeforeItIsHeard();
    void menusOfTheBarAreSaidByTheirTitles();

private:
    // What was said since last asked, once the events that said it are done:
    // one line an event, "window: text | window: text".
    QStringList said();

    QStringList heard_;
};

namespace {

QString nameOf(const QWidget* window) {
    if (window == fCircuits)
        return QStringLiteral("circuits");
    if (window == fDC)
        return QStringLiteral("charge/discharge");
    if (window == fHelp)
        return QStringLiteral("help");
    if (window == fFerrovane)
        return QStringLiteral("main");
    return window ? window->objectName() : QStringLiteral("(gone)");
}

QWidget* shown(QWidget* window) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s was not exposed", qPrintable(nameOf(window)));
    return window;
}

void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
}

void plateExample() {
    type({{"edParam0", "1"}, {"edParam1", "1"}, {"edParam7", "10"}});
    calculate();
}

void circuitsExample() {
    shown(fCircuits);
    typeInto(fCircuits->edCapacitance1, QStringLiteral("2"));
    typeInto(fCircuits->edCapacitance2, QStringLiteral("3"));
    QTest::mouseClick(fCircuits->btCalc, Qt::LeftButton);
}

// The time typed as "t" is heard as a τ.
void chargeTyped() {
    shown(fDC);
    typeInto(fDC->edVS, QStringLiteral("12"));
    typeInto(fDC->edR, QStringLiteral("1000"));
    typeInto(fDC->edC, QStringLiteral("100"));
    typeInto(fDC->edT, QStringLiteral("t"));
}

void chargeCalculated() {
    QTest::mouseClick(fDC->btCalc, Qt::LeftButton);
}

void chargeExample() {
    chargeTyped();
    chargeCalculated();
}

const QString kPlateResults = QStringLiteral(
    "main: Capacitance (C) 8.850 nF, Charge plate 1 (Q₁) 88.500 nC, Charge plate 2 (Q₂) -88.500 nC, Capacitor "
    "energy (W) 4.425E-4 mJ, Electric field (E) 1.000E+4 V/m");
const QString kChargeResults = QStringLiteral(
    "charge/discharge: Max. voltage (V₀) 12.000 V, Max. current (I₀) 12.000 mA, Time constant (τ) 100.000 ms, "
    "Charging time 500.000 ms, Voltage at the time 7.585 V, Current at the time 4.415 mA");

}  // namespace

void SpeechTest::init() {
    beginProgram();
    announce::hearInstead([this](const std::vector<announce::Said>& texts) {
        QStringList line;
        for (const announce::Said& each : texts)
            line.append(nameOf(each.window) + QStringLiteral(": ") + each.text);
        heard_.append(line.join(QStringLiteral(" | ")));
    });
    said();
}

void SpeechTest::cleanup() {
    announce::hearInstead(nullptr);
    endProgram();
}

QStringList SpeechTest::said() {
    // The results are gathered once the event that wrote them is done, and
    // said once the event that gathered them is.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    return std::exchange(heard_, {});
}

void SpeechTest::whatEachChangeSays_data() {
    QTest::addColumn<std::function<void()>>("before");
    QTest::addColumn<std::function<void()>>("change");
    QTest::addColumn<QStringList>("heard");
    const std::function<void()> nothing = [] {};
    // The windows are made for each row, after the table.
    auto key = [](auto* const& window, const char* control, Qt::Key pressed) {
        return std::function<void()>([&window, control, pressed] {
            QWidget* widget = static_cast<QWidget*>(window)->findChild<QWidget*>(QString::fromLatin1(control));
            QVERIFY2(widget, control);
            QTest::keyClick(widget, pressed);
        });
    };

    QTest::newRow("plate results, all and in order")
        << nothing << std::function<void()>(plateExample) << QStringList{kPlateResults};
    QTest::newRow("plate results again") << std::function<void()>(plateExample)
                                         << key(fFerrovane, "edParam1", Qt::Key_F2) << QStringList{kPlateResults};
    QTest::newRow("results again on the shape buttons")
        << std::function<void()>(plateExample) << key(fFerrovane, "rbCapacitor1", Qt::Key_F2)
        << QStringList{kPlateResults};
    QTest::newRow("no results yet") << nothing << key(fFerrovane, "edParam0", Qt::Key_F2) << QStringList{};
    QTest::newRow("results emptied by another shape") << std::function<void()>([] {
        plateExample();
        perform(QStringLiteral("shape2"));
    }) << key(fFerrovane, "edParam0", Qt::Key_F2) << QStringList{};
    QTest::newRow("a shape chosen says the boxes it emptied")
        << nothing << std::function<void()>([] { perform(QStringLiteral("shape3")); })
        << QStringList{QStringLiteral("main: Empty: Inner radius (r₁), Outer radius (r₂), Capacitor voltage (V)")};
    QTest::newRow("a shape chosen by keys")
        << std::function<void()>([] { fFerrovane->rbCapacitor1->setFocus(); })
        << key(fFerrovane, "rbCapacitor1", Qt::Key_Right)
        << QStringList{QStringLiteral("main: Empty: Area of the plates (A), Plates distance (d), "
                                      "Number of plates (n), Capacitor voltage (V)")};
    QTest::newRow("a new heading") << nothing << std::function<void()>([] { perform(QStringLiteral("mode1")); })
                                   << QStringList{QStringLiteral("main: Capacitance for capacitor with given "
                                                                 "dielectric.")};
    QTest::newRow("a material picked") << std::function<void()>([] { perform(QStringLiteral("mode1")); })
                                       << std::function<void()>([] { pick(fFerrovane->cobDielectrics, 1); })
                                       << QStringList{QStringLiteral("main: Air, Dielectric constant (κ) 1.00059")};
    QTest::newRow("series/parallel total") << nothing << std::function<void()>(circuitsExample)
                                           << QStringList{QStringLiteral("circuits: Total capacitance C 5.000 µF")};
    QTest::newRow("series/parallel total again")
        << std::function<void()>(circuitsExample) << key(fCircuits, "edCapacitance3", Qt::Key_F2)
        << QStringList{QStringLiteral("circuits: Total capacitance C 5.000 µF")};
    QTest::newRow("series/parallel total emptied by the connection") << std::function<void()>([] {
        circuitsExample();
        QTest::mouseClick(fCircuits->rbSeries, Qt::LeftButton);
    }) << key(fCircuits, "edCapacitance1", Qt::Key_F2) << QStringList{};
    QTest::newRow("charge/discharge results")
        << std::function<void()>(chargeTyped) << std::function<void()>(chargeCalculated) << QStringList{kChargeResults};
    QTest::newRow("charge/discharge results again")
        << std::function<void()>(chargeExample) << key(fDC, "edR", Qt::Key_F2) << QStringList{kChargeResults};
    QTest::newRow("τ typed as t") << std::function<void()>([] { shown(fDC); })
                                  << std::function<void()>([] { typeInto(fDC->edT, QStringLiteral("2t")); })
                                  << QStringList{QStringLiteral("charge/discharge: τ")};
    QTest::newRow("the other choice, the focus moved off it") << std::function<void()>([] {
        shown(fDC);
        fDC->rbCharge->setFocus();
    }) << key(fDC, "rbCharge", Qt::Key_Right) << QStringList{QStringLiteral("charge/discharge: Discharge selected")};
    QTest::newRow("nothing in the help window")
        << std::function<void()>([] { shown(fHelp); }) << std::function<void()>([] {
               QTest::keyClick(fHelp->focusWidget() ? fHelp->focusWidget() : fHelp, Qt::Key_F2);
           })
        << QStringList{};
}

// Each change says what it changed, once, whole and in the window's order,
// and nothing else.
void SpeechTest::whatEachChangeSays() {
    QFETCH(std::function<void()>, before);
    QFETCH(std::function<void()>, change);
    QFETCH(QStringList, heard);
    before();
    said();
    change();
    // As one text, so that a failure shows everything said.
    QCOMPARE(said().join(u'\n'), heard.join(u'\n'));
}

// A window closed while what it says waits to be said says nothing; the
// main window, still shown, is heard.
void SpeechTest::nothingIsSaidForAWindowHiddenBeforeItIsHeard() {
    plateExample();
    chargeExample();
    said();
    QTest::keyClick(fFerrovane->edParam0, Qt::Key_F2);
    QTest::keyClick(fDC->edR, Qt::Key_F2);
    QTest::keyClick(fDC->edT, Qt::Key_T);
    fDC->hide();
    QCOMPARE(said(), QStringList{kPlateResults});

    chargeTyped();
    said();
    chargeCalculated();
    fDC->hide();
    QCOMPARE(said(), QStringList{});
}

// A menu of the bar that the arrows open is said by its title, after the
// item chosen in it has the focus.
void SpeechTest::menusOfTheBarAreSaidByTheirTitles() {
    fFerrovane->edParam0->setFocus();
    QTest::keyClick(fFerrovane->edParam0, Qt::Key_F10);
    QTest::keyClick(fFerrovane->menuBar(), Qt::Key_Down);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    said();
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    QTRY_COMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title(), QStringLiteral("Options"));
    QCOMPARE(said(), QStringList{QStringLiteral("mOptions: Options")});
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
