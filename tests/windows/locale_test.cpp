// Numbers in the user's own format, end to end: the separators the program
// takes from the locale, numbers typed with a decimal comma and results
// written with one in every window that has numbers, and a materials file
// that reads the same whatever the locale. CTest runs this in the C locale,
// in de_DE.UTF-8 and in fr_FR.UTF-8; what each should give is written out
// here for each of them rather than taken from the program.
#include "app/regional.h"
#include "core/dielectrics.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"
#include "window_support/test_run.h"
#include "windows/ferrovane_u1/ferrovane_u1.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <clocale>
#include <locale>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

struct Format {
    QString locale;  // as LC_ALL names it, without the encoding
    QString decimal;
    QString thousands;
};

// glibc and Qt's locale data agree on these: the French group separator is a
// narrow no-break space, U+202F, three bytes in UTF-8.
const Format kFormats[] = {
    {QStringLiteral("C"), QStringLiteral("."), QStringLiteral(",")},
    {QStringLiteral("de_DE"), QStringLiteral(","), QStringLiteral(".")},
    {QStringLiteral("fr_FR"), QStringLiteral(","), QStringLiteral("\u202F")},
};

const QString kTau = QStringLiteral("\u03C4");

const Format* runningFormat() {
    const QString name = QString::fromLocal8Bit(qgetenv("LC_ALL")).section(u'.', 0, 0);
    for (const Format& format : kFormats)
        if (format.locale == name)
            return &format;
    return nullptr;
}

QString fromCore(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

class LocaleTest : public QObject, private TestRun {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void separatorsAreTheLocales();
    void materialsReadTheSameInEveryLocale();

    void seriesParallelWithADecimalComma_data();
    void seriesParallelWithADecimalComma();
    void chargeDischargeWithADecimalComma();
    void mainWindowWithADecimalComma();
    void otherSeparatorsAreRefused_data();
    void otherSeparatorsAreRefused();

private:
    void needDecimalComma();

    const Format* format_ = nullptr;
    Format system_;
};

void LocaleTest::initTestCase() {
    format_ = runningFormat();
    QVERIFY2(format_, "LC_ALL names none of the locales this test knows");
#ifdef _WIN32
    // Windows has the format of its regional settings, which the test's
    // Wine prefix takes from LC_ALL; the C locale is United States English
    // there. MinGW's C++ library knows the C locale alone.
    const QString running = QLocale::system().name();
    QVERIFY2(running.startsWith(format_->locale == u"C" ? QStringLiteral("en_US") : format_->locale),
             qPrintable(QStringLiteral("the regional settings are %1").arg(running)));
    // The French group separator is the system's own data: a narrow no-break
    // space in Windows' own, a no-break space in Wine's.
    wchar_t group[8]{};
    QVERIFY(::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, group, 8) > 0);
    system_ = *format_;
    system_.thousands = QString::fromWCharArray(group);
    format_ = &system_;
#else
    // QApplication has set the C library's locale from the environment;
    // where that locale was never generated, the C library stays in "C".
    const QString running = QString::fromLatin1(std::setlocale(LC_ALL, nullptr));
    QVERIFY2(
        running.startsWith(format_->locale),
        qPrintable(
            QStringLiteral("the C library has no %1 locale: localedef -i %1 -f UTF-8 %1.UTF-8").arg(format_->locale)));
    // The number conventions must hold for code that formats through the C++
    // library as well, so its global locale is the user's too.
    std::locale::global(std::locale(""));
#endif
}

void LocaleTest::init() {
    beginRun({"plates.jpg", "parallel.jpg", "series.jpg", "charge.jpg", "discharge.jpg", "dielectrics.txt"});
    createWindows();
}

void LocaleTest::cleanup() {
    destroyWindows();
    endRun();
}

void LocaleTest::needDecimalComma() {
    if (format_->decimal != u",")
        QSKIP("needs a locale with a decimal comma (de_DE.UTF-8 or fr_FR.UTF-8)");
}

void LocaleTest::separatorsAreTheLocales() {
    QCOMPARE(fromCore(regional::separators().decimal), format_->decimal);
    QCOMPARE(fromCore(regional::separators().thousands), format_->thousands);
#ifndef _WIN32
    // The C library must be in the same locale, or the locale was never
    // generated and the runs in it would prove nothing beyond Qt's data.
    // Windows has its regional settings alone, which initTestCase checks.
    const lconv* c = std::localeconv();
    QCOMPARE(QString::fromUtf8(c->decimal_point), format_->decimal);
    if (format_->locale != u"C")
        QCOMPARE(QString::fromUtf8(c->thousands_sep), format_->thousands);
#endif
}

void LocaleTest::materialsReadTheSameInEveryLocale() {
    const std::string file = FERROVANE_DATA_DIR "/dielectrics.txt";
    ferrovane::TDielectrics here;
    ferrovane::ReadDielectrics(here, file);
    QCOMPARE(here.size(), std::size_t(41));
    QCOMPARE(here[0].Name, std::string("Vacuum"));
    QCOMPARE(here[0].Kappa, 1.0);
    QCOMPARE(here[1].Name, std::string("Air"));
    QCOMPARE(here[1].Kappa, 1.00059);
    QCOMPARE(here[2].Kappa, 4.9);

    const std::string user = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    ferrovane::TDielectrics inC;
    ferrovane::ReadDielectrics(inC, file);
    std::setlocale(LC_ALL, user.c_str());
    QCOMPARE(here.size(), inC.size());
    for (std::size_t i = 0; i < here.size(); ++i) {
        QCOMPARE(here[i].Name, inC[i].Name);
        QCOMPARE(here[i].Category, inC[i].Category);
        QCOMPARE(here[i].Kappa, inC[i].Kappa);
    }
}

void LocaleTest::seriesParallelWithADecimalComma_data() {
    QTest::addColumn<bool>("series");
    QTest::addColumn<QString>("total");
    QTest::newRow("in parallel") << false << QStringLiteral("750,000 nF");
    QTest::newRow("in series") << true << QStringLiteral("166,667 nF");
}

void LocaleTest::seriesParallelWithADecimalComma() {
    needDecimalComma();
    QFETCH(bool, series);
    fCircuits->show();
    if (series)
        QTest::mouseClick(fCircuits->rbSeries, Qt::LeftButton);
    fCircuits->edCapacitance1->setText(QStringLiteral("0,5"));
    fCircuits->edCapacitance3->setText(QStringLiteral(" 2,5e-1 "));
    QTest::mouseClick(fCircuits->btCalc, Qt::LeftButton);
    QTEST(fCircuits->edCapacitance->text() + u' ' + fCircuits->laUCapacitance->text(), "total");
}

void LocaleTest::chargeDischargeWithADecimalComma() {
    needDecimalComma();
    fDC->show();
    fDC->edVS->setText(QStringLiteral("1,5"));
    fDC->edR->setText(QStringLiteral("2,2"));
    fDC->cobUR->setCurrentIndex(1);  // kΩ
    fDC->edC->setText(QStringLiteral("4,7"));
    fDC->edT->setText("2,5" + kTau);
    QTest::mouseClick(fDC->btCalc, Qt::LeftButton);
    auto shown = [](const QLineEdit* box, const QLabel* unit) { return box->text() + u' ' + unit->text(); };
    QCOMPARE(shown(fDC->edV0, fDC->laUV0), QStringLiteral("1,500 V"));
    QCOMPARE(shown(fDC->edI0, fDC->laUI0), QStringLiteral("681,818 \u00B5A"));
    QCOMPARE(shown(fDC->edTau, fDC->laUTau), QStringLiteral("10,340 ms"));
    QCOMPARE(shown(fDC->edTCharge, fDC->laUTCharge), QStringLiteral("51,700 ms"));
    QCOMPARE(shown(fDC->edV, fDC->laUV), QStringLiteral("1,377 V"));
    QCOMPARE(shown(fDC->edI, fDC->laUI), QStringLiteral("55,967 \u00B5A"));
}

void LocaleTest::mainWindowWithADecimalComma() {
    needDecimalComma();
    fFerrovane->show();
    fFerrovane->edParam0->setText(QStringLiteral("0,5"));  // m²
    fFerrovane->edParam1->setText(QStringLiteral("0,5"));  // mm
    fFerrovane->edParam3->setText(QStringLiteral("2,4"));
    fFerrovane->edParam7->setText(QStringLiteral("2"));
    QTest::mouseClick(fFerrovane->btCalc, Qt::LeftButton);
    QCOMPARE(fFerrovane->edParam4->text() + u' ' + fFerrovane->laUParam4->text(), QStringLiteral("21,240 nF"));
    QCOMPARE(fFerrovane->edParam8->text() + u' ' + fFerrovane->laUParam8->text(), QStringLiteral("4,248E-5 mJ"));
    QCOMPARE(fFerrovane->edParam9->text() + u' ' + fFerrovane->laUParam9->text(), QStringLiteral("4000,000 V/m"));
}

void LocaleTest::otherSeparatorsAreRefused_data() {
    QTest::addColumn<QString>("typed");  // $t is the locale's thousands separator
    QTest::newRow("thousands separator") << QStringLiteral("1$t000");
    QTest::newRow("thousands separator after the decimal one") << QStringLiteral("1,000$t5");
    QTest::newRow("point beside a decimal comma") << QStringLiteral("2.5");
}

void LocaleTest::otherSeparatorsAreRefused() {
    needDecimalComma();
    QFETCH(QString, typed);
    typed.replace(QStringLiteral("$t"), format_->thousands);
    fCircuits->show();
    fCircuits->edCapacitance1->setText(QStringLiteral("1"));
    fCircuits->edCapacitance2->setText(typed);
    watch_.expect(QStringLiteral("OK"));
    QTest::mouseClick(fCircuits->btCalc, Qt::LeftButton);
    QCOMPARE(watch_.last().text, "\"" + typed + "\" is an invalid float." + kUnexpectedTail);
    QVERIFY(fCircuits->edCapacitance->text().isEmpty());
}

QTEST_MAIN(LocaleTest)
#include "locale_test.moc"
