// What the edit boxes of every window show and tell: a result wider than
// its box is drawn from its beginning, sign and leading digits, with an
// ellipsis at its right end, and offered whole as the box's tooltip and
// accessible value; a short result is still drawn right-aligned, pixel for
// pixel as before; every box tells screen readers its text with the unit
// shown beside it. CTest runs this at 96 dpi and again at 192 dpi, on a
// screen of that dpi and at 96 dpi doubled by the device-pixel ratio.
//
// What is drawn is judged against what an ordinary line edit of the same
// size, font, palette and style draws: a result drawn from its beginning
// has, up to the last ink of its first four characters, the very pixels of
// those characters drawn left-aligned alone; the tail drawing of the same
// text, as a right-aligned box scrolled to its cursor shows it, is checked
// to differ there, so the comparison tells the two apart. Only the box's
// inner rows and columns are compared, so that a focus frame is no
// difference.
#include "window_support/localised.h"
#include "window_support/main_window_steps.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"
#include "windows/ferrovane_u1/ferrovane_u1.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/windows.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A user's entries in a window, in order: a box's name with the text typed
// into it (C-locale separators), or a list's name with the item picked.
using Entries = std::vector<std::pair<const char*, const char*>>;

struct Arrangement {
    const char* tag;
    QWidget* (*window)();
    QStringList steps;  // main-window steps before the entries (main_window::perform)
    Entries entries;
};

QWidget* mainWindow() {
    return fFerrovane;
}
QWidget* circuitsWindow() {
    return fCircuits;
}
QWidget* dcWindow() {
    return fDC;
}

const QString kMicro = QStringLiteral("\u00B5");

const Arrangement kArrangements[] = {
    {"series/parallel, 1000000 uF twice in parallel",
     circuitsWindow,
     {},
     {{"edCapacitance1", "1000000"}, {"edCapacitance2", "1000000"}}},
    {"series/parallel, 1 uF twice in parallel", circuitsWindow, {}, {{"edCapacitance1", "1"}, {"edCapacitance2", "1"}}},
    {"main window, spherical, charge typed",
     mainWindow,
     {"charge", "shape3"},
     {{"edParam0", "1"},
      {"cobUCylinderRadius1", "dm"},
      {"edParam1", "3"},
      {"cobUCylinderRadius2", "m"},
      {"edParam3", "2"},
      {"edParam5", "7"},
      {"cobUPlatesCharge1", "mC"}}},
    {"main window, parallel plates",
     mainWindow,
     {},
     {{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1"}, {"edParam7", "10"}}},
    {"main window, parallel plates, 1e200 V",
     mainWindow,
     {},
     {{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1"}, {"edParam7", "1e200"}}},
    {"charge/discharge, 400 V, 900 MOhm, 900 uF",
     dcWindow,
     {},
     {{"edVS", "400"}, {"edR", "900"}, {"cobUR", "M\u03A9"}, {"edC", "900"}}},
    {"charge/discharge, 12 V, 1 kOhm, 470 uF",
     dcWindow,
     {},
     {{"edVS", "12"}, {"edR", "1"}, {"cobUR", "k\u03A9"}, {"edC", "470"}, {"edT", "1"}}},
};

enum : int {
    BigParallel,
    SmallParallel,
    SphereByCharge,
    PlatesByVoltage,
    PlatesByHugeVoltage,
    SlowCircuit,
    QuickCircuit
};

template <class Widget = QWidget>
Widget* control(const QWidget* window, const char* name) {
    return window->findChild<Widget*>(QString::fromLatin1(name));
}

void enter(QWidget* window, const Entries& entries) {
    for (const auto& [name, value] : entries) {
        if (auto* box = control<QLineEdit>(window, name)) {
            box->clear();
            QTest::keyClicks(box, localised(QString::fromUtf8(value)));
        } else if (auto* list = control<QComboBox>(window, name)) {
            main_window::pick(list, list->findText(QString::fromUtf8(value)));
        } else {
            QFAIL(name);
        }
    }
}

QImage drawn(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What an ordinary line edit draws for the text, beside the box and just
// like it but for the alignment; setText() leaves its cursor at the end.
QImage ordinaryDrawing(const QLineEdit* box, const QString& text, Qt::Alignment horizontal) {
    QLineEdit ordinary(box->parentWidget());
    ordinary.setFrame(box->hasFrame());
    ordinary.setFont(box->font());
    ordinary.setPalette(box->palette());
    ordinary.setReadOnly(box->isReadOnly());
    ordinary.setFocusPolicy(Qt::NoFocus);
    ordinary.setAlignment(horizontal | Qt::AlignVCenter);
    ordinary.setGeometry(box->geometry());
    ordinary.setText(text);
    return drawn(&ordinary);
}

// The inner rows and columns of a box's drawing, in device pixels: its
// frame, and any focus frame, left out.
QRect inner(const QImage& image) {
    const int edge = static_cast<int>(std::ceil(3 * image.devicePixelRatio()));
    return image.rect().adjusted(edge, edge, -edge, -edge);
}

// Columns of ink: pixels of the inner area much darker than the background.
std::pair<int, int> inkColumns(const QImage& image, const QColor& background) {
    int left = image.width();
    int right = -1;
    const QRect area = inner(image);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(background.rgb()) - 96) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// Inner pixels left of column `before`, and from column `from` on, whose
// colours differ noticeably.
int differing(const QImage& a, const QImage& b, int before, int from = 0) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    const QRect area = inner(a);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = std::max(from, area.left()); x < std::min(before, area.right() + 1); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::max(
                    {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > 48)
                ++count;
        }
    return count;
}

// Whether the box shows the beginning of its text: up to the last ink of
// its first characters (as many as an ordinary box shows whole), it draws
// what an ordinary box draws for those alone, left-aligned.
QString beginningFault(const QLineEdit* box, const QImage& shown, int characters = 4) {
    const QString text = box->text();
    const QImage beginning = ordinaryDrawing(box, text.left(characters), Qt::AlignLeft);
    const int end = inkColumns(beginning, box->palette().color(QPalette::Base)).second;
    if (end < 0)
        return QStringLiteral("no ink in the reference drawing");
    if (const int off = differing(shown, beginning, end); off > 0)
        return QStringLiteral("%1 pixels differ from the beginning \"%2\"").arg(off).arg(text.left(characters));
    // The comparison would see the tail drawing of the same text.
    if (differing(ordinaryDrawing(box, text, Qt::AlignRight), beginning, end) == 0)
        return QStringLiteral("the tail of \"%1\" looks like its beginning").arg(text);
    return {};
}

// Whether the box shows that its text is cut: from a little before the ink
// of an ellipsis up to the frame, it draws what an ordinary right-aligned
// box draws for the ellipsis alone, nothing of the text's tail beside it.
QString ellipsisFault(const QLineEdit* box, const QImage& shown) {
    const QImage ellipsis = ordinaryDrawing(box, QStringLiteral("\u2026"), Qt::AlignRight);
    const int left = inkColumns(ellipsis, box->palette().color(QPalette::Base)).first;
    if (left >= ellipsis.width())
        return QStringLiteral("no ink in the ellipsis drawing");
    if (shown.size() != ellipsis.size())
        return QStringLiteral("drawn at another size");
    // The text is drawn up to the frame, which is two pixels wide.
    const int frame = static_cast<int>(std::ceil(2 * shown.devicePixelRatio()));
    const int from = left - frame;
    int off = 0;
    for (int y = inner(shown).top(); y <= inner(shown).bottom(); ++y)
        for (int x = from; x < shown.width() - frame; ++x)
            if (std::abs(qGray(shown.pixel(x, y)) - qGray(ellipsis.pixel(x, y))) > 48)
                ++off;
    if (off > 0)
        return QStringLiteral("%1 pixels from column %2 on differ from an ellipsis").arg(off).arg(from);
    return {};
}

// The tooltip a user gets by resting the mouse on the box, or an empty text
// where the box and the window behind it show none.
QString tooltipShown(QLineEdit* box) {
    const QPoint middle = box->rect().center();
    QHelpEvent help(QEvent::ToolTip, middle, box->mapToGlobal(middle));
    QApplication::sendEvent(box, &help);
    const QString shown = help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

// What the user copies after double-clicking the character at the index:
// the mouse on the middle of that character, then Ctrl+C.
QString copiedAfterDoubleClick(QLineEdit* box, int at) {
    auto edge = [box](int position) {
        box->setCursorPosition(position);
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int middle = (edge(at) + edge(at + 1)) / 2;
    box->setCursorPosition(0);
    QGuiApplication::clipboard()->clear();
    QTest::mouseDClick(box, Qt::LeftButton, {}, {middle, box->height() / 2});
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// A box's value and then its description, as a screen reader says them, or
// one of its texts alone.
QString heard(QLineEdit* box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    if (!accessible)
        return QStringLiteral("(no interface)");
    return (accessible->text(QAccessible::Value) + u' ' + accessible->text(QAccessible::Description)).trimmed();
}

QString heard(QLineEdit* box, QAccessible::Text what) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    return accessible ? accessible->text(what) : QStringLiteral("(no interface)");
}

// A C-locale number text and a unit as the description says them.
QString withUnit(const char* number, const char* unit) {
    const QString text = localised(QString::fromUtf8(number));
    const QString shownUnit = QString::fromUtf8(unit);
    if (text.isEmpty())
        return shownUnit;
    return shownUnit.isEmpty() ? text : text + u' ' + shownUnit;
}

}  // namespace

class ResultBoxesTest : public QObject, private main_window::ProgramRun {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void longResultShowsItsBeginning_data();
    void longResultShowsItsBeginning();
    void shortResultStaysRightAligned_data();
    void shortResultStaysRightAligned();
    void everyBoxTellsItsUnit_data();
    void everyBoxTellsItsUnit();
    void pickedUnitIsHeardAtOnce();
    void timeUnitFollowsTheListShownOrHidden();
    void inputOptionMovesTheUnitAndTheBeginning();
    void beginningComesBackWhenTheUserLeaves();
    void fitFollowsTheBoxsSizeAndFont();
    void doubleClickSelectsTheWholeNumber_data();
    void doubleClickSelectsTheWholeNumber();
    void doubleClickTakesTheSeparatorsTyped();

private:
    // Brings about the arrangement: shows its window, performs its steps,
    // makes its entries and clicks "Calculate".
    QWidget* calculated(int arrangement);
    static void addResultColumns();
    static void addResultRow(const char* tag, int arrangement, const char* name, const char* text, const char* unit);
    // Brings about the row's arrangement; its result box, when it shows the
    // row's text.
    QLineEdit* calculatedResult();
    QLineEdit* box(const char* name) const { return control<QLineEdit>(window_, name); }

    QWidget* window_ = nullptr;
};

void ResultBoxesTest::init() {
    beginProgram();
}

void ResultBoxesTest::cleanup() {
    endProgram();
    window_ = nullptr;
}

QWidget* ResultBoxesTest::calculated(int arrangement) {
    const Arrangement& chosen = kArrangements[arrangement];
    window_ = chosen.window();
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowExposed(window_))
        return nullptr;
    main_window::perform(chosen.steps);
    enter(window_, chosen.entries);
    QTest::mouseClick(control<QPushButton>(window_, "btCalc"), Qt::LeftButton);
    return window_;
}

void ResultBoxesTest::addResultColumns() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
}

void ResultBoxesTest::addResultRow(const char* tag, int arrangement, const char* name, const char* text,
                                   const char* unit) {
    QTest::newRow(tag) << arrangement << QString::fromLatin1(name) << localised(QString::fromLatin1(text))
                       << QString::fromUtf8(unit);
}

QLineEdit* ResultBoxesTest::calculatedResult() {
    QFETCH(int, arrangement);
    QFETCH(QString, name);
    QFETCH(QString, text);
    if (!calculated(arrangement))
        return nullptr;
    QLineEdit* result = box(qPrintable(name));
    return result && result->text() == text ? result : nullptr;
}

void ResultBoxesTest::longResultShowsItsBeginning_data() {
    addResultColumns();
    addResultRow("series/parallel, total", BigParallel, "edCapacitance", "2000000.000", "\u00B5F");
    addResultRow("main window, voltage from the charge", SphereByCharge, "edParam7", "304222725.496", "unit V");
    addResultRow("main window, energy", SphereByCharge, "edParam8", "1064779.539", "J");
    addResultRow("charge/discharge, charging time", SlowCircuit, "edTCharge", "4050000.000", "s");
    addResultRow(
        "main window, charge of 199 digits", PlatesByHugeVoltage, "edParam5",
        "884999999999999893481701405137166569410720779524772624962987632618593062618097109937681954144902877590"
        "952480772558872823547149590336860607172208729445892733173836218408101884885762931760253894656.000",
        "mC");
}

void ResultBoxesTest::longResultShowsItsBeginning() {
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QLineEdit* result = calculatedResult();
    QVERIFY(result);

    const QImage shown = drawn(result);
    const QString fault = beginningFault(result, shown);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QString cut = ellipsisFault(result, shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QCOMPARE(tooltipShown(result), text);
    QCOMPARE(heard(result), text + u' ' + unit);
    QCOMPARE(heard(result, QAccessible::Value), text);
}

void ResultBoxesTest::shortResultStaysRightAligned_data() {
    addResultColumns();
    addResultRow("series/parallel, total", SmallParallel, "edCapacitance", "2.000", "\u00B5F");
    addResultRow("main window, capacitance", PlatesByVoltage, "edParam4", "8.850", "nF");
    addResultRow("main window, field", PlatesByVoltage, "edParam9", "1.000E+4", "V/m");
    addResultRow("charge/discharge, maximum voltage", QuickCircuit, "edV0", "12.000", "unit V");
    addResultRow("charge/discharge, time constant", QuickCircuit, "edTau", "0.470", "unit s");
}

void ResultBoxesTest::shortResultStaysRightAligned() {
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QLineEdit* result = calculatedResult();
    QVERIFY(result);

    // Drawn pixel for pixel as an ordinary right-aligned box draws it, its
    // ink in the right part of the box.
    const QImage shown = drawn(result);
    QCOMPARE(shown, ordinaryDrawing(result, text, Qt::AlignRight));
    const QColor background = result->palette().color(QPalette::Base);
    const auto [left, right] = inkColumns(shown, background);
    const int leftAligned = inkColumns(ordinaryDrawing(result, text, Qt::AlignLeft), background).first;
    QVERIFY2(right > shown.width() * 4 / 5 && left > leftAligned + 2 * shown.devicePixelRatio(),
             qPrintable(QStringLiteral("ink from %1 to %2 of %3, left-aligned from %4")
                            .arg(left)
                            .arg(right)
                            .arg(shown.width())
                            .arg(leftAligned)));
    QCOMPARE(tooltipShown(result), QString());
    QCOMPARE(heard(result), text + u' ' + unit);
}

void ResultBoxesTest::everyBoxTellsItsUnit_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    auto row = [](const char* tag, int arrangement, const char* name, const char* number, const char* unit) {
        QTest::newRow(tag) << arrangement << QString::fromLatin1(name) << withUnit(number, unit);
    };
    row("main window, area", PlatesByVoltage, "edParam0", "1", "m\u00B2");
    row("main window, distance", PlatesByVoltage, "edParam1", "1", "mm");
    row("main window, dielectric constant without a unit", PlatesByVoltage, "edParam3", "1", "");
    row("main window, capacitance", PlatesByVoltage, "edParam4", "8.850", "nF");
    row("main window, charge of plate 1", PlatesByVoltage, "edParam5", "88.500", "nC");
    row("main window, charge of plate 2", PlatesByVoltage, "edParam6", "-88.500", "nC");
    row("main window, voltage", PlatesByVoltage, "edParam7", "10", "unit V");
    row("main window, energy", PlatesByVoltage, "edParam8", "4.425E-4", "mJ");
    row("main window, inner radius", SphereByCharge, "edParam0", "1", "dm");
    row("main window, typed charge", SphereByCharge, "edParam5", "7", "mC");
    row("main window, computed voltage", SphereByCharge, "edParam7", "304222725.496", "unit V");
    row("series/parallel, a row", SmallParallel, "edCapacitance1", "1", "\u00B5F");
    row("series/parallel, an empty row", SmallParallel, "edCapacitance3", "", "\u00B5F");
    row("charge/discharge, resistance", SlowCircuit, "edR", "900", "M\u03A9");
    row("charge/discharge, current", SlowCircuit, "edI0", "0.444", "\u00B5A");
    row("charge/discharge, time", QuickCircuit, "edT", "1", "s");
    row("charge/discharge, current at the time", QuickCircuit, "edI", "1.429", "mA");
    // A screen reader leaves out a description that the caption holds
    // ("Capacitor voltage (V)" holds "V"), empty or not.
    row("charge/discharge, an empty result", SlowCircuit, "edV", "", "unit V");
}

void ResultBoxesTest::everyBoxTellsItsUnit() {
    QFETCH(int, arrangement);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QVERIFY(calculated(arrangement));
    QCOMPARE(heard(box(qPrintable(name))), description);
}

// A unit picked with the keyboard is heard with the box's value at once,
// before any calculation, and a result's unit with every new result.
void ResultBoxesTest::pickedUnitIsHeardAtOnce() {
    QVERIFY(calculated(SmallParallel));
    QCOMPARE(heard(box("edCapacitance")), withUnit("2.000", "\u00B5F"));
    auto* list = control<QComboBox>(window_, "cobUCapacitance2");
    list->showPopup();
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCOMPARE(list->currentText(), QStringLiteral("nF"));
    QCOMPARE(heard(box("edCapacitance2")), withUnit("1", "nF"));

    QTest::mouseClick(control<QPushButton>(window_, "btCalc"), Qt::LeftButton);
    QCOMPARE(heard(box("edCapacitance")), withUnit("1.001", "\u00B5F"));
    enter(window_, {{"edCapacitance1", "1"}, {"cobUCapacitance1", "pF"}});
    QTest::mouseClick(control<QPushButton>(window_, "btCalc"), Qt::LeftButton);
    QCOMPARE(heard(box("edCapacitance")), withUnit("1.001", "nF"));
    QTest::mouseClick(control<QPushButton>(window_, "btClear"), Qt::LeftButton);
    QCOMPARE(heard(box("edCapacitance")), withUnit("", "nF"));
}

// The time's list is hidden while the time is a multiple of τ, and the
// calculation sets its item from code; the box's unit is the list while it
// is shown, and none while it is hidden.
void ResultBoxesTest::timeUnitFollowsTheListShownOrHidden() {
    QVERIFY(calculated(QuickCircuit));
    enter(window_, {{"edVS", "1"}, {"edR", "1000"}, {"cobUR", "\u03A9"}, {"edC", "200"}, {"edT", "2"}});
    QTest::mouseClick(control<QPushButton>(window_, "btTau"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(window_, "btCalc"), Qt::LeftButton);
    QCOMPARE(heard(box("edT")), localised(u"2") + QStringLiteral("\u03C4"));
    QCOMPARE(heard(box("edTau")), withUnit("200.000", "ms"));
    enter(window_, {{"edT", "3"}});
    QTest::mouseClick(control<QPushButton>(window_, "btCalc"), Qt::LeftButton);
    QCOMPARE(heard(box("edT")), withUnit("3", "ms"));
}

// The voltage/charge option turns the charge box into an input box with its
// list and the voltage box into a result box, and back: each box is heard
// with the unit shown beside it now, and a long text is drawn from its
// beginning only while it is a result.
void ResultBoxesTest::inputOptionMovesTheUnitAndTheBeginning() {
    window_ = fFerrovane;
    QLineEdit* charge = box("edParam5");
    main_window::perform(QStringLiteral("charge"));
    QCOMPARE(heard(charge), QStringLiteral("\u00B5C"));
    enter(window_, {{"cobUPlatesCharge1", "mC"}});
    QCOMPARE(heard(charge), QStringLiteral("mC"));
    enter(window_, {{"edParam5", "123456789012345"}});
    QCOMPARE(heard(charge), withUnit("123456789012345", "mC"));
    QCOMPARE(tooltipShown(charge), QString());
    // Typed, the box shows where the typing goes on, as any box does.
    const QImage typed = drawn(charge);
    QCOMPARE(differing(typed, ordinaryDrawing(charge, charge->text(), Qt::AlignRight), typed.width()), 0);

    // The label that takes the list's place says the unit the charge was typed in.
    main_window::perform(QStringLiteral("voltage"));
    QCOMPARE(heard(charge), withUnit("123456789012345", "mC"));
    QCOMPARE(tooltipShown(charge), charge->text());
    const QImage result = drawn(charge);
    const QString fault = beginningFault(charge, result) + ellipsisFault(charge, result);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(heard(box("edParam7")), QStringLiteral("unit V"));

    main_window::perform(QStringLiteral("charge"));
    QCOMPARE(heard(charge), withUnit("123456789012345", "mC"));
    QCOMPARE(tooltipShown(charge), QString());
}

// In a result box the user can go to the tail and select and copy the whole
// text; leaving the box shows its beginning again.
void ResultBoxesTest::beginningComesBackWhenTheUserLeaves() {
    QVERIFY(calculated(BigParallel));
    QLineEdit* total = box("edCapacitance");
    QTest::mouseClick(total, Qt::LeftButton, {}, total->rect().center());
    QCOMPARE(QApplication::focusWidget(), total);
    QTest::keyClick(total, Qt::Key_End);
    const QImage tail = ordinaryDrawing(total, total->text(), Qt::AlignRight);
    QCOMPARE(differing(drawn(total), tail, tail.width()), 0);
    QTest::keyClick(total, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(total, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), localised(u"2000000.000"));

    QTest::mouseClick(box("edCapacitance1"), Qt::LeftButton);
    QVERIFY(!total->hasFocus());
    const QImage left = drawn(total);
    const QString fault = beginningFault(total, left) + ellipsisFault(total, left);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// What a new screen's dpi does to a box, its size and its font changing, a
// text may stop or start fitting: the tooltip and the drawing follow.
void ResultBoxesTest::fitFollowsTheBoxsSizeAndFont() {
    QVERIFY(calculated(SmallParallel));
    QLineEdit* total = box("edCapacitance");
    const QFont designed = total->font();
    QFont large = designed;
    large.setPixelSize(designed.pixelSize() * 3);
    total->setFont(large);
    QCOMPARE(tooltipShown(total), total->text());
    QString fault = beginningFault(total, drawn(total), 2);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    total->setFont(designed);
    QCOMPARE(tooltipShown(total), QString());

    // Widened by a third of the text, room enough for all of it.
    QVERIFY(calculated(BigParallel));
    const QRect designedGeometry = total->geometry();
    total->resize(total->width() + total->fontMetrics().horizontalAdvance(total->text()) / 3, total->height());
    QCOMPARE(tooltipShown(total), QString());
    QImage shown = drawn(total);
    QCOMPARE(differing(shown, ordinaryDrawing(total, total->text(), Qt::AlignRight), shown.width()), 0);
    total->setGeometry(designedGeometry);
    QCOMPARE(tooltipShown(total), total->text());
    fault = beginningFault(total, drawn(total));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void ResultBoxesTest::doubleClickSelectsTheWholeNumber_data() {
    addResultColumns();
    QTest::addColumn<int>("at");  // the character double-clicked
    auto row = [](const char* tag, int arrangement, const char* name, const char* text, int at) {
        QTest::newRow(tag) << arrangement << QString::fromLatin1(name) << localised(QString::fromLatin1(text))
                           << QString() << at;
    };
    row("capacitance, on its first digit", PlatesByVoltage, "edParam4", "8.850", 0);
    row("capacitance, on a decimal", PlatesByVoltage, "edParam4", "8.850", 3);
    row("capacitance, on the separator", PlatesByVoltage, "edParam4", "8.850", 1);
    row("charge of plate 2, on its sign", PlatesByVoltage, "edParam6", "-88.500", 0);
    row("charge of plate 2, on its last digit", PlatesByVoltage, "edParam6", "-88.500", 6);
    row("energy, on its exponent", PlatesByVoltage, "edParam8", "4.425E-4", 7);
    row("field, on its mantissa", PlatesByVoltage, "edParam9", "1.000E+4", 0);
    row("total wider than its box", BigParallel, "edCapacitance", "2000000.000", 2);
    row("time constant", QuickCircuit, "edTau", "0.470", 4);
}

// In a result box a double-click selects the whole number, whatever
// character of it was clicked, and a copy takes all of it.
void ResultBoxesTest::doubleClickSelectsTheWholeNumber() {
    QFETCH(QString, text);
    QFETCH(int, at);
    QLineEdit* result = calculatedResult();
    QVERIFY(result);
    QCOMPARE(copiedAfterDoubleClick(result, at), text);
}

// The charge of plate 2 mirrors plate 1 as it is typed or pasted,
// thousands separators and all: a double-click takes the whole of it.
// Plate 1, an input box, keeps the word of an ordinary box.
void ResultBoxesTest::doubleClickTakesTheSeparatorsTyped() {
    window_ = fFerrovane;
    main_window::perform(QStringLiteral("charge"));
    QGuiApplication::clipboard()->setText(localised(u"1,234.5E-3"));
    QTest::keySequence(box("edParam5"), QKeySequence::Paste);
    const QString mirrored = u'-' + localised(u"1,234.5E-3");
    QCOMPARE(box("edParam6")->text(), mirrored);
    for (int at : {0, 3, 7, 10})
        QCOMPARE(copiedAfterDoubleClick(box("edParam6"), at), mirrored);
    QCOMPARE(copiedAfterDoubleClick(box("edParam5"), 0), QStringLiteral("1"));
}

QTEST_MAIN(ResultBoxesTest)
#include "result_boxes_test.moc"
