#include "app/design.h"
#include "app/edit_style.h"
#include "app/picture.h"
#include "core/circuits.h"
#include "window_support/localised.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"
#include "window_support/shipped_picture.h"
#include "window_support/test_run.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"

#include <QAccessible>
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

const QString kMicro = QStringLiteral("\u00B5F");

}  // namespace

// The series/parallel window on its own, as a child of a stand-in for the
// main window, in a working directory that holds the two circuit pictures.
class CircuitsWindowTest : public QObject, private TestRun {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void stylesAsDesigned();
    void startsAsDesigned();
    void tabOrderEndsWithTheSelectedRadioButton_data();
    void tabOrderEndsWithTheSelectedRadioButton();
    void enterAndEscapePressNoButton();

    void calculates_data();
    void calculates();
    void checksReportTheFirstFailure_data();
    void checksReportTheFirstFailure();
    void rowsAfterAnErrorAreNeverLookedAt();
    void unreadableTextsReachTheUnexpectedErrorBox_data();
    void unreadableTextsReachTheUnexpectedErrorBox();

    void clearEmptiesTheFiveBoxesOnly();
    void switchingEmptiesTheResultAndKeepsTheUnit();
    void eachButtonReactsOnlyWhenSelected();
    void missingPictureKeepsTheResult();
    void keepsItsStateAcrossCloseAndReopen();

private:
    void showWindow();
    // Fills the four rows (an empty text leaves a row empty) and their
    // units, then clicks "Calculate" as a user would.
    void calculate(const QStringList& texts, const QStringList& units = {});
    QString shown() const { return window_->edCapacitance->text() + u' ' + window_->laUCapacitance->text(); }

    std::unique_ptr<QWidget> mainWindow_;
    TfCircuits* window_ = nullptr;
};

void CircuitsWindowTest::init() {
    beginRun({"parallel.jpg", "series.jpg"});
    mainWindow_ = std::make_unique<QWidget>();
    window_ = new TfCircuits(mainWindow_.get());
}

void CircuitsWindowTest::cleanup() {
    mainWindow_.reset();
    window_ = nullptr;
    fCircuits = nullptr;
    endRun();
}

void CircuitsWindowTest::showWindow() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void CircuitsWindowTest::calculate(const QStringList& texts, const QStringList& units) {
    for (std::size_t i = 0; i < ferrovane::circuits::kRowCount; ++i) {
        window_->edCapacitances[i]->setText(localised(texts.value(i)));
        window_->cobUCapacitances[i]->setCurrentIndex(window_->cobUCapacitances[i]->findText(units.value(i, kMicro)));
    }
    QTest::mouseClick(window_->btCalc, Qt::LeftButton);
}

void CircuitsWindowTest::controlsAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("design");  // left, top, width, height in design units
    QTest::addColumn<QString>("text");  // a list's items separated by '\n'
    const QString units = kMicro + QStringLiteral("\nnF\npF");
    auto row = [](const char* name, const char* kind, QRect design, const QString& text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << design << text;
    };
    row("stTitle", "QLabel", {10, 10, 729, 30}, "Capacitors in parallel and capacitors in series.");
    row("Label5", "QLabel", {282, 192, 147, 23}, "Total capacitance C");
    row("rbParallel", "QRadioButton", {10, 56, 188, 27}, " Capacitors in parallel");
    row("rbSeries", "QRadioButton", {282, 56, 175, 27}, " Capacitors in series");
    row("imCalc", "QLabel", {10, 104, 244, 195}, "");
    row("laCapacitance1", "QLabel", {280, 108, 118, 23}, QStringLiteral("Capacitance C\u2081"));
    row("laCapacitance2", "QLabel", {632, 108, 118, 23}, QStringLiteral("Capacitance C\u2082"));
    row("laCapacitance3", "QLabel", {282, 148, 118, 23}, QStringLiteral("Capacitance C\u2083"));
    row("laCapacitance4", "QLabel", {632, 148, 118, 23}, QStringLiteral("Capacitance C\u2084"));
    row("edCapacitance1", "QLineEdit", {408, 104, 100, 31}, "");
    row("edCapacitance2", "QLineEdit", {757, 104, 100, 31}, "");
    row("edCapacitance3", "QLineEdit", {408, 144, 100, 31}, "");
    row("edCapacitance4", "QLineEdit", {757, 144, 100, 31}, "");
    row("edCapacitance", "QLineEdit", {282, 224, 100, 31}, "");
    row("cobUCapacitance1", "QComboBox", {515, 104, 56, 31}, units);
    row("cobUCapacitance2", "QComboBox", {864, 104, 56, 31}, units);
    row("cobUCapacitance3", "QComboBox", {515, 144, 56, 31}, units);
    row("cobUCapacitance4", "QComboBox", {864, 144, 56, 31}, units);
    row("laUCapacitance", "QLabel", {390, 228, 18, 23}, kMicro);
    row("btCalc", "QPushButton", {600, 268, 94, 31}, "Calculate");
    row("btClear", "QPushButton", {713, 268, 94, 31}, "Clear");
    row("btClose", "QPushButton", {826, 268, 94, 31}, "Close");
}

void CircuitsWindowTest::controlsAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, design);
    QFETCH(QString, text);
    window_->show();
    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), window_);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);

    const double scale = design::scaleOf(window_);
    auto px = [scale](int units) { return int(std::lround(units * scale)); };
    const QRect geometry = control->geometry();
    QCOMPARE(geometry.topLeft(), QPoint(px(design.left()), px(design.top())));
    QCOMPARE(geometry.height(), px(design.top() + design.height()) - px(design.top()));
    // Captions may grow to their text; everything else is as wide as designed.
    const int width = px(design.left() + design.width()) - px(design.left());
    if (kind == u"QLabel" || kind == u"QRadioButton")
        QVERIFY(geometry.width() >= width);
    else
        QCOMPARE(geometry.width(), width);

    if (auto* list = qobject_cast<QComboBox*>(control)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items.join(u'\n'), text);
    } else {
        QCOMPARE(control->property("text").toString(), text);
    }
}

void CircuitsWindowTest::stylesAsDesigned() {
    window_->show();
    const double scale = design::scaleOf(window_);
    QCOMPARE(window_->stTitle->font().pixelSize(), int(std::lround(20 * scale)));
    QVERIFY(window_->stTitle->font().bold());
    QVERIFY(window_->btCalc->font().bold());
    QVERIFY(!window_->btClear->font().bold());
    QVERIFY(window_->Label5->font().underline());
    QVERIFY(!window_->laCapacitance1->font().underline());
    QCOMPARE(window_->laCapacitance1->font().pixelSize(), int(std::lround(17 * scale)));

    for (QLineEdit* box : window_->edCapacitances) {
        QCOMPARE(editStyle(box), EditStyle::Input);
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    QCOMPARE(editStyle(window_->edCapacitance), EditStyle::Result);
    QCOMPARE(window_->edCapacitance->palette().color(QPalette::Base), QColor(255, 251, 240));
    QCOMPARE(window_->edCapacitance->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(window_->edCapacitance->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    for (QComboBox* list : window_->cobUCapacitances) {
        QVERIFY(!list->isEditable());
        QCOMPARE(list->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(list->itemData(0, Qt::SizeHintRole).toSize().height(), int(std::lround(23 * scale)));
    }
    for (QPushButton* button : {window_->btCalc, window_->btClear, window_->btClose}) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
    QCOMPARE(window_->btClear->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(window_->btClose->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(window_->rbParallel->parentWidget(), window_->rbSeries->parentWidget());
    QVERIFY(window_->rbParallel->autoExclusive());

    QCOMPARE(window_->laCapacitances[2], window_->laCapacitance3);
    QCOMPARE(window_->edCapacitances[2], window_->edCapacitance3);
    QCOMPARE(window_->cobUCapacitances[2], window_->cobUCapacitance3);
    QCOMPARE(window_->laCapacitance2->buddy(), window_->edCapacitance2);
    QCOMPARE(window_->Label5->buddy(), window_->edCapacitance);
    QCOMPARE(QAccessible::queryAccessibleInterface(window_->cobUCapacitance4)->text(QAccessible::Name),
             QStringLiteral("Unit of Capacitance C\u2084"));
}

void CircuitsWindowTest::startsAsDesigned() {
    window_->show();
    QVERIFY(window_->rbParallel->isChecked());
    QVERIFY(!window_->rbSeries->isChecked());
    QCOMPARE(picture::shown(window_->imCalc).size(), QSize(244, 143));
    QCOMPARE(picture::shown(window_->imCalc), imageOf(QStringLiteral(":/designed/circuits.jpg")));
    QCOMPARE(window_->imCalc->alignment(), Qt::AlignLeft | Qt::AlignTop);
    for (QLineEdit* box : window_->edCapacitances)
        QVERIFY(box->text().isEmpty());
    QVERIFY(window_->edCapacitance->text().isEmpty());
    for (QComboBox* list : window_->cobUCapacitances)
        QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(window_->laUCapacitance->text(), kMicro);

    showWindow();
    QCOMPARE(window_->focusWidget(), window_->edCapacitance1);
}

void CircuitsWindowTest::tabOrderEndsWithTheSelectedRadioButton_data() {
    QTest::addColumn<bool>("series");
    QTest::addColumn<bool>("pressDraggedOffSeries");  // pressed, released elsewhere
    QTest::newRow("parallel selected") << false << false;
    QTest::newRow("series selected") << true << false;
    QTest::newRow("series pressed but not selected") << false << true;
}

void CircuitsWindowTest::tabOrderEndsWithTheSelectedRadioButton() {
    QFETCH(bool, series);
    QFETCH(bool, pressDraggedOffSeries);
    showWindow();
    if (series)
        QTest::mouseClick(window_->rbSeries, Qt::LeftButton);
    if (pressDraggedOffSeries) {
        QTest::mousePress(window_->rbSeries, Qt::LeftButton);
        QCOMPARE(window_->focusWidget(), window_->rbSeries);
        QTest::mouseRelease(window_->rbSeries, Qt::LeftButton, {}, QPoint(-50, -50));
        QVERIFY(window_->rbParallel->isChecked());
    }
    QRadioButton* selected = series ? window_->rbSeries : window_->rbParallel;
    window_->edCapacitance1->setFocus(Qt::MouseFocusReason);

    // Backwards first: a fresh window has had no focus on either button yet.
    const QList<std::pair<Qt::Key, QWidget*>> moves{
        {Qt::Key_Backtab, selected},
        {Qt::Key_Backtab, window_->btCalc},
        {Qt::Key_Tab, selected},
        {Qt::Key_Tab, window_->edCapacitance1},
        {Qt::Key_Tab, window_->edCapacitance3},
        {Qt::Key_Tab, window_->edCapacitance2},
        {Qt::Key_Tab, window_->edCapacitance4},
        {Qt::Key_Tab, window_->btCalc},
        {Qt::Key_Tab, selected},
        {Qt::Key_Tab, window_->edCapacitance1},
    };
    for (const auto& [key, next] : moves) {
        QTest::keyClick(window_->focusWidget(), key);
        QCOMPARE(window_->focusWidget(), next);
    }
}

void CircuitsWindowTest::enterAndEscapePressNoButton() {
    showWindow();
    window_->edCapacitance1->setText(QStringLiteral("1"));
    window_->edCapacitance2->setText(QStringLiteral("1"));
    window_->edCapacitance1->setFocus();
    QTest::keyClick(window_->edCapacitance1, Qt::Key_Return);
    QTest::keyClick(window_->edCapacitance1, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(window_->edCapacitance->text().isEmpty());
    QTest::keyClick(window_->edCapacitance1, Qt::Key_Escape);
    QVERIFY(window_->isVisible());
}

void CircuitsWindowTest::calculates_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<bool>("series");
    QTest::addColumn<QString>("expected");  // the result box and the unit label
    const QString u = kMicro;
    const QString n = QStringLiteral("nF");
    const QString p = QStringLiteral("pF");
    QTest::newRow("rows 1 and 4 in parallel, 2 and 3 skipped")
        << QStringList{"1", "", "", "1"} << QStringList{u, u, u, u} << false << "2.000 " + u;
    QTest::newRow("2 uF and 2 uF in series make exactly 1 uF, shown in nF")
        << QStringList{"2", "2", "", ""} << QStringList{u, u, u, u} << true << "1000.000 nF";
    QTest::newRow("0.5 uF and 0.5 uF in parallel")
        << QStringList{"0.5", "0.5", "", ""} << QStringList{u, u, u, u} << false << "1000.000 nF";
    QTest::newRow("2 nF and 2 nF in series")
        << QStringList{"2", "2", "", ""} << QStringList{n, n, u, u} << true << "1000.000 pF";
    QTest::newRow("3 uF and 6 uF in series")
        << QStringList{"3", "6", "", ""} << QStringList{u, u, u, u} << true << "2.000 " + u;
    QTest::newRow("100 nF and 100 nF in series")
        << QStringList{"", "100", "", "100"} << QStringList{u, n, u, n} << true << "50.000 nF";
    QTest::newRow("1 uF and 500 nF in parallel")
        << QStringList{"1", "500", "", ""} << QStringList{u, n, u, u} << false << "1.500 " + u;
    QTest::newRow("10 uF, 22 nF and 470 pF in parallel")
        << QStringList{"10", "", "22", "470"} << QStringList{u, u, n, p} << false << "10.022 " + u;
    QTest::newRow("1 uF in three units in series")
        << QStringList{"1", "1000", "1000000", ""} << QStringList{u, n, p, u} << true << "333.333 nF";
    QTest::newRow("blanks around and an exponent")
        << QStringList{" 2.5 ", "25E-1", "", ""} << QStringList{u, u, u, u} << false << "5.000 " + u;
    QTest::newRow("tiny total") << QStringList{"0.0001", "0.0001", "", ""} << QStringList{p, p, u, u} << false
                                << "0.000 pF";
    QTest::newRow("large total") << QStringList{"1000000", "", "1000000", ""} << QStringList{u, u, u, u} << false
                                 << "2000000.000 " + u;
    // 1e-320 pF is a positive number, but no double is as small as 1e-332 F.
    QTest::newRow("too small for farads, in parallel")
        << QStringList{"1e-320", "1e-320", "", ""} << QStringList{p, p, u, u} << false << "0.000 pF";
    // 1e-312 F has no finite reciprocal, so the series total comes out 0.
    QTest::newRow("extremely small in series")
        << QStringList{"1e-300", "1e-300", "", ""} << QStringList{p, p, u, u} << true << "0.000 pF";
    // A list with no item selected cannot be reached by the user; its number
    // is taken as farads then.
    QTest::newRow("a list with no unit selected")
        << QStringList{"2", "", "", "3"} << QStringList{"", u, u, u} << false << "2000003.000 " + u;
    // 2e302 F are finite, but not once scaled to microfarads.
    QTest::newRow("extremely large in parallel")
        << QStringList{"1e308", "", "", "1e308"} << QStringList{u, u, u, u} << false << "Inf " + u;
}

void CircuitsWindowTest::calculates() {
    QFETCH(QStringList, texts);
    QFETCH(QStringList, units);
    QFETCH(bool, series);
    QFETCH(QString, expected);
    showWindow();
    if (series)
        QTest::mouseClick(window_->rbSeries, Qt::LeftButton);
    calculate(texts, units);
    QCOMPARE(shown(), localised(expected));
    for (std::size_t i = 0; i < ferrovane::circuits::kRowCount; ++i)
        QCOMPARE(window_->Capacitances[i] == ferrovane::circuits::kUnusedRow, texts.value(i).isEmpty());
    // The inputs, their units and the choice stay as they were.
    for (std::size_t i = 0; i < ferrovane::circuits::kRowCount; ++i) {
        QCOMPARE(window_->edCapacitances[i]->text(), localised(texts.value(i)));
        QCOMPARE(window_->cobUCapacitances[i]->currentText(), units.value(i, kMicro));
    }
    QCOMPARE(window_->rbSeries->isChecked(), series);
}

void CircuitsWindowTest::checksReportTheFirstFailure_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");  // the box at fault; "btCalc" where the focus stays
    QTest::newRow("one row") << QStringList{"", "", "1", ""} << "There must at least be 2 capacitors!"
                             << "btCalc";
    QTest::newRow("no row") << QStringList{"", "", "", ""} << "There must at least be 2 capacitors!"
                            << "btCalc";
    QTest::newRow("zero in row 2 comes before the count")
        << QStringList{"", "0", "", ""} << QStringLiteral("Capacitance C\u2082 must be greater than 0!")
        << "edCapacitance2";
    QTest::newRow("-1 in row 1 is no empty row")
        << QStringList{"-1", "1", "", ""} << QStringLiteral("Capacitance C\u2081 must be greater than 0!")
        << "edCapacitance1";
    QTest::newRow("zero in row 1, unreadable row 3 never read")
        << QStringList{"0", "", "abc", ""} << QStringLiteral("Capacitance C\u2081 must be greater than 0!")
        << "edCapacitance1";
    QTest::newRow("minus zero in row 3") << QStringList{"1", "1", "-0", ""}
                                         << QStringLiteral("Capacitance C\u2083 must be greater than 0!")
                                         << "edCapacitance3";
    QTest::newRow("negative row 4 after three good rows")
        << QStringList{"1", "2", "3", "-0.5"} << QStringLiteral("Capacitance C\u2084 must be greater than 0!")
        << "edCapacitance4";
    // Nearer to 0 than to the smallest double, so it reads as 0.
    QTest::newRow("too small for a double")
        << QStringList{"1", "1e-330", "", ""} << QStringLiteral("Capacitance C\u2082 must be greater than 0!")
        << "edCapacitance2";
}

void CircuitsWindowTest::checksReportTheFirstFailure() {
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    showWindow();
    calculate({"1", "", "", "1"}, {"nF", kMicro, kMicro, "nF"});
    QCOMPARE(shown(), localised(u"2.000 nF"));
    const double total = window_->TotalCapacitance;

    watch_.expect(QStringLiteral("OK"));
    calculate(texts);
    QCOMPARE(watch_.seen().size(), std::size_t(1));
    const MessageWatch::Seen& seen = watch_.last();
    QCOMPARE(seen.title, QStringLiteral("Invalid data"));
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QVERIFY(seen.focusBehind);
    QCOMPARE(seen.focusBehind->objectName(), focus);
    QCOMPARE(window_->focusWidget()->objectName(), focus);
    QCOMPARE(shown(), localised(u"2.000 nF"));
    QCOMPARE(window_->TotalCapacitance, total);
}

void CircuitsWindowTest::rowsAfterAnErrorAreNeverLookedAt() {
    showWindow();
    calculate({"1", "2", "3", "4"});
    const auto before = window_->Capacitances;
    QCOMPARE(before[3], 4e-6);

    watch_.expect(QStringLiteral("OK"));
    calculate({"5", "0", "", "x"});
    QCOMPARE(watch_.last().text, QStringLiteral("Capacitance C\u2082 must be greater than 0!"));
    QCOMPARE(window_->Capacitances[0], 5e-6);
    QCOMPARE(window_->Capacitances[1], 0.0);
    QCOMPARE(window_->Capacitances[2], before[2]);
    QCOMPARE(window_->Capacitances[3], before[3]);

    // A calculation that finds no error rewrites every row.
    calculate({"5", "", "", "5"});
    QCOMPARE(window_->Capacitances[1], ferrovane::circuits::kUnusedRow);
    QCOMPARE(window_->Capacitances[2], ferrovane::circuits::kUnusedRow);
    QCOMPARE(shown(), localised(u"10.000 ") + kMicro);
}

void CircuitsWindowTest::unreadableTextsReachTheUnexpectedErrorBox_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("quoted");  // the text the message quotes
    QTest::newRow("thousands separator") << QStringList{"1", "1,000", "", ""} << "1,000";
    QTest::newRow("thousands separator for the decimal one") << QStringList{"2,5", "1", "", ""} << "2,5";
    QTest::newRow("a single blank is no empty row") << QStringList{"1", "", " ", ""} << " ";
    QTest::newRow("letters") << QStringList{"1", "", "", "1 uF"} << "1 uF";
    QTest::newRow("too large for a double") << QStringList{"1", "1e309", "", ""} << "1e309";
}

void CircuitsWindowTest::unreadableTextsReachTheUnexpectedErrorBox() {
    QFETCH(QStringList, texts);
    QFETCH(QString, quoted);
    showWindow();
    calculate({"3", "6", "", ""}, {"nF", "nF", kMicro, kMicro});
    const double total = window_->TotalCapacitance;

    watch_.expect(QStringLiteral("OK"));
    calculate(texts);
    QCOMPARE(watch_.seen().size(), std::size_t(1));
    const MessageWatch::Seen& seen = watch_.last();
    QCOMPARE(seen.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCOMPARE(seen.text, "\"" + localised(quoted) + "\" is an invalid float." + kUnexpectedTail);
    QCOMPARE(seen.buttons, (QStringList{"OK", "Abort"}));
    QCOMPARE(shown(), localised(u"9.000 nF"));
    QCOMPARE(window_->TotalCapacitance, total);
    // Row 1 was read and converted before the failure, and stays so.
    QCOMPARE(window_->Capacitances[0], texts[0] == u"1" ? 1e-6 : 3e-9);
}

void CircuitsWindowTest::clearEmptiesTheFiveBoxesOnly() {
    showWindow();
    QTest::mouseClick(window_->rbSeries, Qt::LeftButton);
    calculate({"2", "2", "4", "4"}, {"nF", "nF", "nF", "nF"});
    QCOMPARE(shown(), localised(u"666.667 pF"));
    const auto capacitances = window_->Capacitances;
    const double total = window_->TotalCapacitance;
    const QImage before = picture::shown(window_->imCalc);
    window_->edCapacitance3->setFocus();

    window_->btClear->click();
    for (QLineEdit* box : window_->edCapacitances)
        QVERIFY(box->text().isEmpty());
    QVERIFY(window_->edCapacitance->text().isEmpty());
    for (QComboBox* list : window_->cobUCapacitances)
        QCOMPARE(list->currentText(), QStringLiteral("nF"));
    QCOMPARE(window_->laUCapacitance->text(), QStringLiteral("pF"));
    QVERIFY(window_->rbSeries->isChecked());
    QCOMPARE(picture::shown(window_->imCalc), before);
    QCOMPARE(window_->Capacitances, capacitances);
    QCOMPARE(window_->TotalCapacitance, total);
    QCOMPARE(window_->focusWidget(), window_->edCapacitance3);
}

void CircuitsWindowTest::switchingEmptiesTheResultAndKeepsTheUnit() {
    showWindow();
    calculate({"100", "100", "", ""}, {"nF", "nF", kMicro, kMicro});
    QCOMPARE(shown(), localised(u"200.000 nF"));

    QTest::mouseClick(window_->rbSeries, Qt::LeftButton);
    QVERIFY(window_->rbSeries->isChecked());
    QCOMPARE(picture::shown(window_->imCalc), imageIn(window_->imCalc, QStringLiteral("series.jpg")));
    QCOMPARE(shown(), QStringLiteral(" nF"));
    QCOMPARE(window_->edCapacitance1->text(), QStringLiteral("100"));
    QCOMPARE(window_->cobUCapacitance2->currentText(), QStringLiteral("nF"));

    QTest::mouseClick(window_->btCalc, Qt::LeftButton);
    QCOMPARE(shown(), localised(u"50.000 nF"));
    // The button already selected raises nothing.
    QTest::mouseClick(window_->rbSeries, Qt::LeftButton);
    QCOMPARE(shown(), localised(u"50.000 nF"));

    QTest::mouseClick(window_->rbParallel, Qt::LeftButton);
    QCOMPARE(picture::shown(window_->imCalc), imageIn(window_->imCalc, QStringLiteral("parallel.jpg")));
    QCOMPARE(shown(), QStringLiteral(" nF"));
    QTest::mouseClick(window_->btCalc, Qt::LeftButton);
    QCOMPARE(shown(), localised(u"200.000 nF"));
}

// Only the picture of the button being selected is in the working
// directory: a handler that also acted on its button's deselection would
// fail to load its own.
void CircuitsWindowTest::eachButtonReactsOnlyWhenSelected() {
    showWindow();
    {
        ScratchDir onlySeries;
        onlySeries.copyData(QStringLiteral("series.jpg"));
        window_->rbSeries->click();
        QCOMPARE(picture::shown(window_->imCalc), imageIn(window_->imCalc, QStringLiteral("series.jpg")));
    }
    {
        ScratchDir onlyParallel;
        onlyParallel.copyData(QStringLiteral("parallel.jpg"));
        window_->rbSeries->setFocus();
        QTest::keyClick(window_->rbSeries, Qt::Key_Left);
        QVERIFY(window_->rbParallel->isChecked());
        QCOMPARE(picture::shown(window_->imCalc), imageIn(window_->imCalc, QStringLiteral("parallel.jpg")));
    }
}

void CircuitsWindowTest::missingPictureKeepsTheResult() {
    showWindow();
    calculate({"1", "1", "", ""});
    const QImage before = picture::shown(window_->imCalc);
    ScratchDir empty;

    watch_.expect(QStringLiteral("OK"));
    QTest::mouseClick(window_->rbSeries, Qt::LeftButton);
    QCOMPARE(watch_.last().text, "Unable to open file \"series.jpg\"." + kUnexpectedTail);
    QVERIFY(window_->rbSeries->isChecked());
    QCOMPARE(shown(), localised(u"2.000 ") + kMicro);
    QCOMPARE(picture::shown(window_->imCalc), before);
}

void CircuitsWindowTest::keepsItsStateAcrossCloseAndReopen() {
    showWindow();
    QTest::mouseClick(window_->rbSeries, Qt::LeftButton);
    calculate({"10", "", "", "10"}, {"nF", kMicro, kMicro, "nF"});
    QCOMPARE(shown(), localised(u"5.000 nF"));
    window_->hide();

    auto unchanged = [this] {
        QVERIFY(!window_->isVisible());
        QCOMPARE(window_->edCapacitance1->text(), QStringLiteral("10"));
        QCOMPARE(window_->edCapacitance4->text(), QStringLiteral("10"));
        QCOMPARE(window_->cobUCapacitance1->currentText(), QStringLiteral("nF"));
        QCOMPARE(window_->cobUCapacitance2->currentText(), kMicro);
        QVERIFY(window_->rbSeries->isChecked());
        QCOMPARE(picture::shown(window_->imCalc), imageIn(window_->imCalc, QStringLiteral("series.jpg")));
        QCOMPARE(shown(), localised(u"5.000 nF"));
    };
    bool wasModal = false;
    QTimer::singleShot(0, window_, [&] {
        wasModal = QApplication::activeModalWidget() == window_;
        QTest::mouseClick(window_->btClose, Qt::LeftButton);
    });
    QCOMPARE(window_->exec(), int(QDialog::Rejected));
    QVERIFY(wasModal);
    unchanged();

    // The title-bar close button does the same.
    QTimer::singleShot(0, window_, [this] { window_->close(); });
    QCOMPARE(window_->exec(), int(QDialog::Rejected));
    unchanged();
}

QTEST_MAIN(CircuitsWindowTest)
#include "circuits_window_test.moc"
