#include "app/regional.h"
#include "window_support/main_window_steps.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace main_window;

namespace {

const QString kFile = QStringLiteral("dielectrics.txt");

// A line of the materials file: the name padded to 35 bytes, the code, a
// blank and the constant field right-aligned in its eight columns.
QByteArray record(const QByteArray& name, const QByteArray& code, const QByteArray& constant) {
    return name.leftJustified(35, ' ') + code + ' ' + constant.rightJustified(8, ' ') + "\r\n";
}

// Materials of every category with the names each display rule cuts, a
// name that a later material of another category holds, two names that are
// no UTF-8 and differ only in their last byte, and lines that are never
// listed: a lower-case code and a code shifted by one column.
const QByteArray kMaterials = record("Glass", "NM", "5.00000") + record("Water", "NM", "80.00000") +
                              record("Caf\xE9", "NM", "3.00000") + "\n" +
                              record("Aluminium oxide (Al2O3)", "CE", "9.80000") +
                              record("Pyrex Glass", "CE", "4.70000") + record("Caf\xE8", "CE", "4.00000") +
                              record("Polypropylene (PP)", "PF", "2.20000") + record("Polyester", "PF", "3.30000") +
                              record("Tantalum (Ta2O5)", "EL", "27.00000") + record("Electrolyte", "EL", "9.00000") +
                              record("Lower case", "nm", "7.00000") + record("Shifted", " NM", "7.00000");

QStringList items(const QComboBox* list) {
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->itemText(i);
    return all;
}

}  // namespace

// The given-dielectric calculation: the materials file read at start-up,
// the categories, the material list and the constant of the material
// picked, in a working directory with the shipped data or a materials file
// of the test's own.
class MainWindowMaterialsTest : public QObject, private ProgramRun {
    Q_OBJECT

private slots:
    void init() { beginProgram(); }
    void cleanup() { endProgram(); }

    void failedReadLeavesTheDesign_data();
    void failedReadLeavesTheDesign();
    void noMaterialLeavesTheConstantEmpty_data();
    void noMaterialLeavesTheConstantEmpty();
    void categoryLists_data();
    void categoryLists();
    void shippedCategories_data();
    void shippedCategories();
    void categoryEmptiesTheResults_data();
    void categoryEmptiesTheResults();
    void pickWritesTheConstant_data();
    void pickWritesTheConstant();
    void filledListRaisesNothing();
    void givenDielectricCalculation_data();
    void givenDielectricCalculation();

private:
    void startWith(const QByteArray& materials) { restart(scratch_, {}, {{kFile, materials}}); }
};

void MainWindowMaterialsTest::failedReadLeavesTheDesign_data() {
    QTest::addColumn<bool>("directory");  // "dielectrics.txt" is a folder; else the file's bytes
    QTest::addColumn<QByteArray>("materials");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArrayList>("names");  // the materials read before the failure, as bytes

    QTest::newRow("missing file") << false << QByteArray() << "File not found" << QByteArrayList{};
    QTest::newRow("folder") << true << QByteArray() << "\"dielectrics.txt\" is not a regular file" << QByteArrayList{};
    QTest::newRow("bad constant after two materials")
        << false
        << record("Vacuum", "NM", "1.00000") + record("Air", "NM", "1.00059") + record("Glass", "NM", "2.500   ")
        << "\"2500   \" is an invalid integer" << QByteArrayList{"Vacuum", "Air", "Glass"};
    QTest::newRow("only blanks") << false << QByteArray(60, ' ') << "\"        \" is an invalid integer"
                                 << QByteArrayList{""};
    // The mark moves every column by three bytes.
    QTest::newRow("byte-order mark") << false << "\xEF\xBB\xBF" + record("Vacuum", "NM", "1.00000")
                                     << "\"NM  100\" is an invalid integer" << QByteArrayList{"\xEF\xBB\xBFVacuum"};
    QTest::newRow("line of a megabyte") << false << QByteArray(1 << 20, 'x') << "\"xxxxxxxx\" is an invalid integer"
                                        << QByteArrayList{QByteArray(35, 'x')};
    // A valid list far beyond any real one is refused before it is read.
    QTest::newRow("more than a megabyte of materials")
        << false << record("Vacuum", "NM", "1.00000").repeated((1 << 20) / 48 + 1)
        << "\"dielectrics.txt\" is too large for a materials file (more than 1 MiB)" << QByteArrayList{};
    // The message quotes every byte of the field, each readable.
    QTest::newRow("NUL byte in the constant") << false << record("Glass", "NM", QByteArray(" 1.5.\0 0", 8))
                                              << "\" 15.<U+0000> 0\" is an invalid integer" << QByteArrayList{"Glass"};
    QTest::newRow("control and non-UTF-8 bytes in the constant")
        << false << record("Glass", "NM", QByteArray("1.5\x01\xFF\xFE", 6))
        << "\"  15<U+0001><0xFF><0xFE>\" is an invalid integer" << QByteArrayList{"Glass"};
    QTest::newRow("binary bytes") << false << QByteArray("\x01\x02\xFF\xFE\x00\x7F", 6) << "\"\" is an invalid integer"
                                  << QByteArrayList{QByteArray("\xFF\xFE\x00\x7F", 4)};
}

// The unexpected-error box reports the failure while the program starts;
// the window then opens as designed, with no material list and the given
// shape still working.
void MainWindowMaterialsTest::failedReadLeavesTheDesign() {
    QFETCH(bool, directory);
    QFETCH(QByteArray, materials);
    QFETCH(QString, message);
    QFETCH(QByteArrayList, names);

    watch_.expect(QStringLiteral("OK"));
    if (directory) {
        destroyWindows();
        scratch_.reset();
        scratch_ = std::make_unique<ScratchDir>();
        QVERIFY(QDir::current().mkdir(kFile));
        start(*scratch_, {kFile});
    } else if (materials.isEmpty()) {
        restart(scratch_, {kFile});
    } else {
        startWith(materials);
    }

    QCOMPARE(watch_.seen().size(), std::size_t(1));
    QCOMPARE(watch_.last().text, message + u'.' + kUnexpectedTail);
    QByteArrayList read;
    for (const TDielectric& dielectric : fFerrovane->Dielectrics)
        read << QByteArray::fromStdString(dielectric.Name);
    QCOMPARE(read, names);

    QCOMPARE(fFerrovane->stTitle->text(), QStringLiteral("Capacitance for capacitor with given shape."));
    QVERIFY(fFerrovane->rbCapacitor1->isChecked());
    QCOMPARE(hiddenControls(),
             (QStringList{"cobDielectrics", "cobUCylinderLength", "cobUCylinderRadius1", "cobUCylinderRadius2",
                          "laUPlatesCharge1", "rbDielectrics1", "rbDielectrics2", "rbDielectrics3", "rbDielectrics4"}));
    QCOMPARE(texts(), QStringList(10, QString()));
    QCOMPARE(fFerrovane->CalcMode, 0);
    QCOMPARE(fFerrovane->imCalc->pixmap().toImage(), imageOf(":/designed/calc.jpg"));

    type({{"edParam0", "1"}, {"edParam1", "1"}, {"edParam3", "1"}, {"edParam7", "10"}});
    calculate();
    QCOMPARE(fFerrovane->edParam4->text(), QStringLiteral("8.850"));
}

void MainWindowMaterialsTest::noMaterialLeavesTheConstantEmpty_data() {
    QTest::addColumn<QByteArray>("materials");  // empty: no file
    QTest::addColumn<QString>("category");
    QTest::newRow("no materials file") << QByteArray() << "category1";
    QTest::newRow("empty file") << QByteArray("\r\n\r\n") << "category1";
    QTest::newRow("category without materials") << record("Vacuum", "NM", "1.00000") << "category4";
}

// A category with nothing to list leaves the constant box empty, and
// "Calculate" asks for a constant there.
void MainWindowMaterialsTest::noMaterialLeavesTheConstantEmpty() {
    QFETCH(QByteArray, materials);
    QFETCH(QString, category);
    if (materials.isEmpty()) {
        watch_.expect(QStringLiteral("OK"));
        restart(scratch_, {kFile});
        QVERIFY(watch_.verifyAllAnswered());
    } else {
        startWith(materials);
    }
    perform({"mode1", category});

    QCOMPARE(fFerrovane->cobDielectrics->count(), 0);
    QCOMPARE(fFerrovane->edParam3->text(), QString());
    type({{"edParam0", "1"}, {"edParam1", "1"}, {"edParam7", "10"}});
    watch_.expect(QStringLiteral("OK"));
    calculate();
    QCOMPARE(watch_.last().text, QStringLiteral("Invalid dielectric constant: Must be greater than or equal to 1!"));
    QCOMPARE(fFerrovane->focusWidget(), fFerrovane->edParam3);
}

void MainWindowMaterialsTest::categoryLists_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("kappa");
    QTest::newRow("natural materials, whole names") << "category1" << QStringList{"Glass", "Water", "Caf\uFFFD"} << "5";
    QTest::newRow("ceramic, digits as subscripts")
        << "category2" << QStringList{"Aluminium oxide (Al\u2082O\u2083)", "Pyrex Glass", "Caf\uFFFD"} << "9.8";
    QTest::newRow("plastic film, abbreviations") << "category3" << QStringList{"PP", "Polyester"} << "2.2";
    QTest::newRow("electrolytes, metals") << "category4" << QStringList{"Tantalum ", "Electrolyte"} << "27";
}

// Each list holds its category's materials in file order, by their display
// rules, with the first selected and its own constant shown, although a
// later material holds its name.
void MainWindowMaterialsTest::categoryLists() {
    QFETCH(QString, category);
    QFETCH(QStringList, items);
    QFETCH(QString, kappa);
    startWith(kMaterials);
    perform("mode1");
    if (category != u"category1")
        perform(category);

    QCOMPARE(::items(fFerrovane->cobDielectrics), items);
    QCOMPARE(fFerrovane->cobDielectrics->currentIndex(), 0);
    QCOMPARE(fFerrovane->edParam3->text(), kappa);
    QCOMPARE(fFerrovane->DielectricConstant, 0.0);
}

void MainWindowMaterialsTest::shippedCategories_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("first");  // the first items of the list
    QTest::addColumn<QString>("kappa");
    QTest::newRow("natural materials") << "category1"
                                       << QStringList{"Vacuum", "Air",         "Bakelite",    "Fused quartz", "Nylon",
                                                      "Paper",  "Pyrex glass", "Silicon oil", "Water"}
                                       << "1";
    QTest::newRow("ceramic") << "category2" << QStringList{"Aluminium oxide (Al\u2082O\u2083)"} << "9.8";
    QTest::newRow("plastic film") << "category3" << QStringList{"PPS", "PP"} << "3";
    QTest::newRow("electrolytes") << "category4" << QStringList{"Aluminium ", "Tantalum "} << "9.6";
}

// A fresh start with the shipped materials lists every category, the
// natural materials beginning with the items of the design.
void MainWindowMaterialsTest::shippedCategories() {
    QFETCH(QString, category);
    QFETCH(QStringList, first);
    QFETCH(QString, kappa);
    perform({"mode1", category});
    const QStringList listed = items(fFerrovane->cobDielectrics);
    QVERIFY(listed.size() >= 8);
    QCOMPARE(listed.mid(0, first.size()), first);
    QCOMPARE(fFerrovane->edParam3->text(), kappa);
}

void MainWindowMaterialsTest::categoryEmptiesTheResults_data() {
    QTest::addColumn<QStringList>("steps");  // the last one chooses the category
    QTest::addColumn<bool>("chargeTyped");
    QTest::addColumn<QStringList>("texts");  // of rows 0 to 9 after the reaction

    const struct {
        const char* tag;
        QStringList steps;
        const char* kappa;  // the first material's
    } categories[] = {{"ceramic", {"category2"}, "9.8"},
                      {"plastic film", {"category3"}, "3"},
                      {"electrolytes", {"category4"}, "9.6"},
                      {"natural materials again", {"category4", "category1"}, "1"}};
    for (const auto& category : categories) {
        const QString kappa = QString::fromLatin1(category.kappa);
        QTest::addRow("%s, voltage typed", category.tag)
            << category.steps << false << QStringList{"10", "11", "12", kappa, "", "", "", "17", "", ""};
        QTest::addRow("%s, charge typed", category.tag)
            << category.steps << true << QStringList{"10", "11", "12", kappa, "", "15", "16", "", "", ""};
    }
}

// A category empties the results and the constant, keeps the typed
// dimensions and the typed voltage or charge, and its list writes the
// first material's constant.
void MainWindowMaterialsTest::categoryEmptiesTheResults() {
    QFETCH(QStringList, steps);
    QFETCH(bool, chargeTyped);
    QFETCH(QStringList, texts);
    if (chargeTyped)
        perform("charge");
    perform("mode1");
    perform(steps.mid(0, steps.size() - 1));
    fillEveryBox();
    perform(steps.back());
    QCOMPARE(main_window::texts(), texts);
}

void MainWindowMaterialsTest::pickWritesTheConstant_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("kappa");
    QTest::newRow("own material") << "category1" << 1 << "80";
    QTest::newRow("first item picked again") << "category2" << 0 << "9.8";
    QTest::newRow("a later material holds the name") << "category1" << 0 << "4.7";
    QTest::newRow("bytes that are no UTF-8, natural") << "category1" << 2 << "3";
    QTest::newRow("bytes that are no UTF-8, ceramic") << "category2" << 2 << "4";
    QTest::newRow("abbreviation") << "category3" << 0 << "2.2";
    QTest::newRow("metal with its blank") << "category4" << 0 << "27";
}

// Picking a material writes the constant of the last material, of any
// category, whose name holds the item's bytes, and changes nothing else.
void MainWindowMaterialsTest::pickWritesTheConstant() {
    QFETCH(QString, category);
    QFETCH(int, item);
    QFETCH(QString, kappa);
    startWith(kMaterials);
    perform({"mode1", category});
    for (int row : {4, 5, 6, 8, 9})
        fFerrovane->edParams[row]->setText(QStringLiteral("earlier"));
    QStringList before = texts();

    pick(fFerrovane->cobDielectrics, item);
    QCOMPARE(fFerrovane->edParam3->text(), kappa);
    QCOMPARE(fFerrovane->DielectricConstant, kappa.toDouble());
    before[3] = kappa;
    QCOMPARE(texts(), before);
}

// Filling the list from code raises no event of the list: the first item's
// constant comes from the filling, and the current constant stays.
void MainWindowMaterialsTest::filledListRaisesNothing() {
    QSignalSpy activated(fFerrovane->cobDielectrics, &QComboBox::activated);
    fFerrovane->DielectricConstant = 42;
    perform({"mode1", "category2", "category3", "category4", "category1", "mode0", "mode1"});
    QCOMPARE(activated.count(), 0);
    QCOMPARE(fFerrovane->DielectricConstant, 42.0);
}

void MainWindowMaterialsTest::givenDielectricCalculation_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QVariantMap>("typed");
    QTest::addColumn<QVariantMap>("shown");

    QTest::newRow("water, voltage") << QStringList{"mode1"} << "Water"
                                    << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam7", "10"}}
                                    << QVariantMap{
                                           {"edParam3", "80"},    {"edParam4", "708.000"}, {"laUParam4", "nF"},
                                           {"edParam5", "7.080"}, {"edParam6", "-7.080"},  {"laUPlatesCharge2", "µC"},
                                           {"edParam8", "0.035"}, {"laUParam8", "mJ"},     {"edParam9", "1.000E+4"}};
    QTest::newRow("PTFE in cm², voltage")
        << QStringList{"mode1", "category3"} << "PTFE"
        << QVariantMap{{"edParam0", "100"}, {"cobUPlatesArea", 2}, {"edParam1", "0.1"}, {"edParam7", "12"}}
        << QVariantMap{{"edParam3", "2.1"},     {"edParam4", "1.859"},      {"laUParam4", "nF"},
                       {"edParam5", "22.302"},  {"laUPlatesCharge1", "nC"}, {"edParam8", "1.338E-4"},
                       {"edParam9", "1.200E+5"}};
    QTest::newRow("water, charge") << QStringList{"charge", "mode1"} << "Water"
                                   << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam5", "5"}}
                                   << QVariantMap{{"edParam3", "80"},    {"edParam4", "708.000"},
                                                  {"edParam6", "-5"},    {"laUPlatesCharge2", "µC"},
                                                  {"edParam7", "7.062"}, {"edParam8", "0.018"}};
    // The shape buttons are hidden and none is selected, and the
    // calculation is the parallel-plate one all the same.
    QTest::newRow("after interleaved") << QStringList{"shape2", "mode1"} << "Water"
                                       << QVariantMap{{"edParam0", "1"}, {"edParam1", "1"}, {"edParam7", "10"}}
                                       << QVariantMap{{"edParam4", "708.000"}, {"edParam9", "1.000E+4"}};
}

// Enter the given-dielectric calculation, pick a material from the shipped
// file, type the rest and calculate: the constant comes from the box the
// pick wrote.
void MainWindowMaterialsTest::givenDielectricCalculation() {
    QFETCH(QStringList, steps);
    QFETCH(QString, material);
    QFETCH(QVariantMap, typed);
    QFETCH(QVariantMap, shown);

    perform(steps);
    const int item = fFerrovane->cobDielectrics->findText(material);
    QVERIFY(item >= 0);
    pick(fFerrovane->cobDielectrics, item);
    type(typed);
    calculate();

    verifyShown(shown);
    QCOMPARE(fFerrovane->CalcMode, 1);
    QCOMPARE(regional::general(fFerrovane->DielectricConstant), fFerrovane->edParam3->text());
}

QTEST_MAIN(MainWindowMaterialsTest)
#include "main_window_materials_test.moc"
