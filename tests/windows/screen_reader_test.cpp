#include "window_support/main_window_steps.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/ferrovane_u4/ferrovane_u4.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QRadioButton>

using namespace main_window;

// What a screen reader hears of the program's windows and drop-down lists,
// asked through the accessibility interfaces it is given.
class ScreenReaderTest : public QObject, private ProgramRun {
    Q_OBJECT

private slots:
    void init() { beginProgram(); }
    void cleanup() { endProgram(); }

    void listsAreNamedAfterTheirRows_data();
    void listsAreNamedAfterTheirRows();
    void listsKeepTheirItemsAndActions();
    void windowsAreToldByTheirHeadings_data();
    void windowsAreToldByTheirHeadings();
    void picturesAreDescribed_data();
    void picturesAreDescribed();
};

namespace {

QWidget* windowNamed(const QString& name) {
    if (name == u"fCircuits")
        return fCircuits;
    if (name == u"fDC")
        return fDC;
    if (name == u"fHelp")
        return fHelp;
    return fFerrovane;
}

QString textOf(QAccessibleInterface* list) {
    QAccessibleTextInterface* text = list->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
}

// What tells the window apart for a screen reader: its description, or the
// one label of nothing in particular in a dialog, which Orca reads after the
// dialog's name when it has three words or more. Empty when both or neither
// are there.
QString headingHeard(QWidget* window) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(window);
    QStringList told;
    if (const QString description = heard->text(QAccessible::Description); !description.isEmpty())
        told << description;
    if (heard->role() == QAccessible::Dialog)
        for (QLabel* label : window->findChildren<QLabel*>()) {
            QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(label);
            const QString name = caption->text(QAccessible::Name);
            if (label->isVisible() && caption->relations().isEmpty() && name.split(u' ').size() >= 3)
                told << name;
        }
    return told.size() == 1 ? told.front() : QString();
}

}  // namespace

void ScreenReaderTest::listsAreNamedAfterTheirRows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");  // in the main window, first
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("item");  // the current one, heard as the list's value and text

    const QString main = QStringLiteral("fFerrovane");
    QTest::newRow("plates area") << main << QStringList{} << "cobUPlatesArea"
                                 << "Unit of Area of the plates (A)"
                                 << "m²";
    QTest::newRow("plates distance") << main << QStringList{} << "cobUPlatesDistance"
                                     << "Unit of Plates distance (d)"
                                     << "mm";
    QTest::newRow("plate 1 charge typed") << main << QStringList{"charge"} << "cobUPlatesCharge1"
                                          << "Unit of Charge plate 1 (Q₁)"
                                          << "µC";
    QTest::newRow("charge of a sphere") << main << QStringList{"charge", "shape3"} << "cobUPlatesCharge1"
                                        << "Unit of Charge"
                                        << "µC";
    QTest::newRow("inner radius of a sphere") << main << QStringList{"shape3"} << "cobUCylinderRadius1"
                                              << "Unit of Inner radius (r₁)"
                                              << "m";
    QTest::newRow("outer radius of a cylinder") << main << QStringList{"shape4"} << "cobUCylinderRadius2"
                                                << "Unit of Outer radius (r₂)"
                                                << "m";
    QTest::newRow("cylinder length") << main << QStringList{"shape4"} << "cobUCylinderLength"
                                     << "Unit of Cylinder length (l)"
                                     << "m";
    QTest::newRow("plates area after a cylinder") << main << QStringList{"shape4", "shape1"} << "cobUPlatesArea"
                                                  << "Unit of Area of the plates (A)"
                                                  << "m²";
    QTest::newRow("interleaved plates distance") << main << QStringList{"shape2"} << "cobUPlatesDistance"
                                                 << "Unit of Plates distance (d)"
                                                 << "mm";
    QTest::newRow("material") << main << QStringList{"mode1"} << "cobDielectrics"
                              << "Dielectric material"
                              << "Vacuum";
    QTest::newRow("plates area with a given dielectric") << main << QStringList{"shape3", "mode1"} << "cobUPlatesArea"
                                                         << "Unit of Area of the plates (A)"
                                                         << "m²";
    for (std::size_t i = 1; i <= ferrovane::circuits::kRowCount; ++i)
        QTest::addRow("series/parallel C%zu", i)
            << "fCircuits" << QStringList{} << QStringLiteral("cobUCapacitance%1").arg(i)
            << QStringLiteral("Unit of Capacitance C") + QChar(char16_t(0x2080 + i)) << "µF";
    QTest::newRow("charge/discharge voltage") << "fDC" << QStringList{} << "cobUVS"
                                              << "Unit of Voltage V"
                                              << "V";
    QTest::newRow("charge/discharge resistance") << "fDC" << QStringList{} << "cobUR"
                                                 << "Unit of Resistance R"
                                                 << "Ω";
    QTest::newRow("charge/discharge capacitance") << "fDC" << QStringList{} << "cobUC"
                                                  << "Unit of Capacitance C"
                                                  << "µF";
    QTest::newRow("charge/discharge time") << "fDC" << QStringList{} << "cobUT"
                                           << "Unit of Time"
                                           << "s";
}

// Each list is heard by what it is the unit of, after its row's caption as
// the calculation and shape show it, and its current item as its value, in
// its window as shown.
void ScreenReaderTest::listsAreNamedAfterTheirRows() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, list);
    QFETCH(QString, name);
    QFETCH(QString, item);
    perform(steps);
    QWidget* shown = windowNamed(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    auto* widget = shown->findChild<QComboBox*>(list);
    QVERIFY(widget);
    QVERIFY(widget->isVisibleTo(widget->window()));

    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(heard);
    QCOMPARE(heard->role(), QAccessible::ComboBox);
    QCOMPARE(heard->text(QAccessible::Name), name);
    QCOMPARE(heard->text(QAccessible::Value), item);
    QCOMPARE(textOf(heard), item);
}

// Named anew, a list is still what Qt makes of it: the pop-up list with
// every item as its child, actions that open and close it, and a value and
// text that follow the item picked. It claims no expanded state, open or
// closed, which Qt would never tell a screen reader had changed.
void ScreenReaderTest::listsKeepTheirItemsAndActions() {
    QComboBox* list = fFerrovane->cobUPlatesArea;
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(heard->childCount(), 1);
    QAccessibleInterface* items = heard->child(0);
    QVERIFY(items);
    QCOMPARE(items->object(), list->view());
    QCOMPARE(items->role(), QAccessible::List);
    QCOMPARE(items->childCount(), 3);
    QCOMPARE(heard->indexOfChild(items), 0);
    QCOMPARE(items->parent()->object(), list);
    QVERIFY(!heard->state().expandable);

    QAccessibleActionInterface* actions = heard->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(list->view()->isVisible());
    QVERIFY(!heard->state().expanded);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!list->view()->isVisible());

    pick(list, 2);
    QCOMPARE(list->currentText(), QStringLiteral("cm²"));
    QCOMPARE(heard->text(QAccessible::Value), QStringLiteral("cm²"));
    QCOMPARE(textOf(heard), QStringLiteral("cm²"));
    QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("Unit of Area of the plates (A)"));
}

void ScreenReaderTest::windowsAreToldByTheirHeadings_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("heading");
    const QString givenShape = QStringLiteral("Capacitance for capacitor with given shape.");
    QTest::newRow("main window") << "fFerrovane" << QStringList{} << givenShape;
    QTest::newRow("main window, given dielectric")
        << "fFerrovane" << QStringList{"mode1"} << "Capacitance for capacitor with given dielectric.";
    QTest::newRow("main window, given shape again") << "fFerrovane" << QStringList{"mode1", "mode0"} << givenShape;
    QTest::newRow("series/parallel") << "fCircuits" << QStringList{}
                                     << "Capacitors in parallel and capacitors in series.";
    QTest::newRow("charge/discharge") << "fDC" << QStringList{} << "Charge and discharge of a capacitor.";
    QTest::newRow("help") << "fHelp" << QStringList{} << "Ferrovane help.";
}

// Every window keeps its caption as its name; its heading, heard once, tells
// them apart.
void ScreenReaderTest::windowsAreToldByTheirHeadings() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, heading);
    perform(steps);
    QWidget* shown = windowNamed(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), QStringLiteral("Ferrovane"));
    QCOMPARE(headingHeard(shown), heading);
}

void ScreenReaderTest::picturesAreDescribed_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");  // in the main window
    QTest::addColumn<QString>("button");     // clicked in the window shown
    QTest::addColumn<QString>("description");
    const QString plates =
        QStringLiteral("Parallel-plate capacitor: plate area A, plate distance d, dielectric κ between the plates");
    const QString parallel = QStringLiteral("Capacitors C₁, C₂ to Cₙ in parallel");
    const QString charging = QStringLiteral("Charging: source V, switch S in position 1, resistor R, capacitor C");
    QTest::newRow("parallel plates") << "fFerrovane" << QStringList{} << "" << plates;
    QTest::newRow("interleaved") << "fFerrovane" << QStringList{"shape2"} << ""
                                 << "Interleaved capacitor: n plates of area A, joined alternately, at distance d";
    QTest::newRow("spherical") << "fFerrovane" << QStringList{"shape3"} << ""
                               << "Spherical capacitor: inner radius r₁, outer radius r₂, dielectric κ between the "
                                  "spheres";
    QTest::newRow("cylindrical") << "fFerrovane" << QStringList{"shape4"} << ""
                                 << "Cylindrical capacitor: inner radius r₁, outer radius r₂, length l, dielectric κ";
    QTest::newRow("given dielectric") << "fFerrovane" << QStringList{"shape3", "mode1"} << "" << plates;
    QTest::newRow("in parallel") << "fCircuits" << QStringList{} << "" << parallel;
    QTest::newRow("in series") << "fCircuits" << QStringList{} << "rbSeries"
                               << "Capacitors C₁, C₂ to Cₙ in series";
    QTest::newRow("in parallel again") << "fCircuits" << QStringList{} << "rbSeries rbParallel" << parallel;
    QTest::newRow("charge") << "fDC" << QStringList{} << "" << charging;
    QTest::newRow("discharge") << "fDC" << QStringList{} << "rbDischarge"
                               << "Discharging: switch S in position 2 closes resistor R and capacitor C without the "
                                  "source";
}

// Every picture a window shows is heard by what it shows, never by its
// file name.
void ScreenReaderTest::picturesAreDescribed() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, button);
    QFETCH(QString, description);
    perform(steps);
    QWidget* shown = windowNamed(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    for (const QString& name : button.split(u' ', Qt::SkipEmptyParts))
        QTest::mouseClick(shown->findChild<QRadioButton*>(name), Qt::LeftButton);
    auto* box = shown->findChild<QLabel*>(QStringLiteral("imCalc"));
    QVERIFY(box);
    QVERIFY(!box->pixmap().isNull());
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(box);
    QVERIFY(heard);
    QCOMPARE(heard->text(QAccessible::Description), description);
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
