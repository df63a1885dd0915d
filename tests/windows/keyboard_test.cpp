#include "app/regional.h"
#include "window_support/localised.h"
#include "window_support/main_window_steps.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/ferrovane_u4/ferrovane_u4.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <memory>

using namespace main_window;

namespace {

const QString kTau = QStringLiteral("\u03C4");

// A key press as the data rows name it.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

Press pressNamed(const QString& name) {
    if (name == u"Alt+Down")
        return {Qt::Key_Down, Qt::AltModifier};
    if (name == u"F4")
        return {Qt::Key_F4, Qt::NoModifier};
    if (name == u"keypad Alt+Down")
        return {Qt::Key_Down, Qt::AltModifier | Qt::KeypadModifier};
    if (name == u"Ctrl+Home")
        return {Qt::Key_Home, Qt::ControlModifier};
    if (name == u"Ctrl+End")
        return {Qt::Key_End, Qt::ControlModifier};
    const QKeySequence sequence(name);
    return {Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers()};
}

// Keys go where the user's keys go: to the open pop-up, a list's or a
// menu's, else to the widget with the focus.
void press(const QString& name) {
    QWidget* focus = QApplication::focusWidget();
    if (QWidget* popup = QApplication::activePopupWidget())
        focus = popup->focusWidget() ? popup->focusWidget() : popup;
    QVERIFY2(focus, qPrintable(name));
    const Press key = pressNamed(name);
    QTest::keyClick(focus, key.key, key.modifiers);
}

void press(const QStringList& names) {
    for (const QString& name : names)
        press(name);
}

bool popupShown(const QComboBox* list) {
    return list->view()->isVisible();
}

// The lists of all four windows: the other three are the main window's
// children.
QList<QComboBox*> openLists() {
    QList<QComboBox*> open;
    for (QComboBox* list : fFerrovane->findChildren<QComboBox*>())
        if (popupShown(list))
            open << list;
    return open;
}

QWidget* windowNamed(const QString& name) {
    if (name == u"main")
        return fFerrovane;
    if (name == u"circuits")
        return fCircuits;
    if (name == u"dc")
        return fDC;
    return fHelp;
}

template <class Widget = QWidget>
Widget* controlOf(QWidget* window, const QString& name) {
    auto* widget = window->findChild<Widget*>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

}  // namespace

// What a keyboard-only user does in every window: open the unit list beside
// a box, and the material list beside a category, with the keys a list
// answers to itself; the "t" key for "τ"; the help text scrolled; the menu
// opened with F10. The program runs with all four windows in a folder with
// the shipped data; the dialogs are shown without their modal loop.
class KeyboardTest : public QObject, private ProgramRun {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void boxOpensItsRowsList_data();
    void boxOpensItsRowsList();
    void escapeClosesOnlyTheList_data();
    void escapeClosesOnlyTheList();
    void boxWithoutAListTakesNoKey_data();
    void boxWithoutAListTakesNoKey();
    void pickRunsTheListsReaction();
    void pickedUnitIsCalculatedWith();
    void categoryButtonOpensTheMaterialList_data();
    void categoryButtonOpensTheMaterialList();
    void tabOrderIsUnchanged_data();
    void tabOrderIsUnchanged();

    void tKeyDoesWhatTauDoes_data();
    void tKeyDoesWhatTauDoes();
    void tKeyCalculatesInTimeConstants();

    void helpKeysScrollTheText_data();
    void helpKeysScrollTheText();

    void f10OpensTheMenu_data();
    void f10OpensTheMenu();

private:
    // Shows the window and puts the focus into control, as a keyboard user
    // who tabbed there.
    void focusIn(QWidget* window, QWidget* control);
};

void KeyboardTest::init() {
    beginProgram();
}

void KeyboardTest::cleanup() {
    for (QComboBox* list : openLists())
        list->hidePopup();
    endProgram();
}

void KeyboardTest::focusIn(QWidget* window, QWidget* control) {
    // Activated only once it is exposed: the main window is active before.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    control->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
}

// Each box whose unit is a list opens that list, in each of the shapes and
// options that show it; the next item picked with the keys is selected and
// the focus is back in the box.
void KeyboardTest::boxOpensItsRowsList_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");  // main_window::perform steps first
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("picked");  // the item after the selected one
    auto row = [](const char* tag, const char* window, const QStringList& steps, const char* box, const char* list,
                  const char* key, const QString& picked) {
        QTest::newRow(tag) << QString::fromLatin1(window) << steps << QString::fromLatin1(box)
                           << QString::fromLatin1(list) << QString::fromLatin1(key) << picked;
    };
    row("plates area, Alt+Down", "main", {}, "edParam0", "cobUPlatesArea", "Alt+Down", "dm²");
    row("plates area, F4", "main", {}, "edParam0", "cobUPlatesArea", "F4", "dm²");
    row("plates area, keypad arrow", "main", {}, "edParam0", "cobUPlatesArea", "keypad Alt+Down", "dm²");
    row("plates distance", "main", {}, "edParam1", "cobUPlatesDistance", "F4", "µm");
    row("inner radius", "main", {"shape3"}, "edParam0", "cobUCylinderRadius1", "Alt+Down", "dm");
    row("outer radius", "main", {"shape4"}, "edParam1", "cobUCylinderRadius2", "F4", "dm");
    row("cylinder length", "main", {"shape4"}, "edParam2", "cobUCylinderLength", "Alt+Down", "dm");
    row("typed charge", "main", {"charge"}, "edParam5", "cobUPlatesCharge1", "F4", "nC");
    row("area with a given dielectric", "main", {"mode1"}, "edParam0", "cobUPlatesArea", "F4", "dm²");
    for (const char* box : {"edCapacitance1", "edCapacitance2", "edCapacitance3", "edCapacitance4"}) {
        const QByteArray list = QByteArray(box).replace("ed", "cobU");
        row(box, "circuits", {}, box, list.constData(), "Alt+Down", "nF");
    }
    row("source voltage", "dc", {}, "edVS", "cobUVS", "F4", "mV");
    row("resistance", "dc", {}, "edR", "cobUR", "Alt+Down", "kΩ");
    row("capacitance", "dc", {}, "edC", "cobUC", "F4", "nF");
    row("time", "dc", {}, "edT", "cobUT", "Alt+Down", "ms");
}

void KeyboardTest::boxOpensItsRowsList() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QString, list);
    QFETCH(QString, key);
    QFETCH(QString, picked);
    perform(steps);
    QWidget* shown = windowNamed(window);
    auto* edit = controlOf<QLineEdit>(shown, box);
    auto* units = controlOf<QComboBox>(shown, list);
    focusIn(shown, edit);

    press(key);
    QVERIFY(popupShown(units));
    QCOMPARE(openLists(), QList<QComboBox*>{units});
    press({"Down", "Return"});
    QVERIFY(!popupShown(units));
    QCOMPARE(units->currentText(), picked);
    QCOMPARE(QApplication::focusWidget(), edit);
    // The box goes on taking what is typed.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QCOMPARE(edit->text().right(1), QStringLiteral("7"));
}

void KeyboardTest::escapeClosesOnlyTheList_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("list");
    auto row = [](const char* tag, const QString& window, const QString& box, const QString& list) {
        QTest::newRow(tag) << window << box << list;
    };
    row("main window", "main", "edParam0", "cobUPlatesArea");
    row("series/parallel", "circuits", "edCapacitance2", "cobUCapacitance2");
    row("charge/discharge", "dc", "edT", "cobUT");
}

// Escape, even after moving to another item, leaves the selection, and the
// window stays open with the focus in the box.
void KeyboardTest::escapeClosesOnlyTheList() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, list);
    QWidget* shown = windowNamed(window);
    auto* edit = controlOf<QLineEdit>(shown, box);
    auto* units = controlOf<QComboBox>(shown, list);
    focusIn(shown, edit);
    const QString before = units->currentText();

    press({"F4", "Down", "Escape"});
    QVERIFY(!popupShown(units));
    QCOMPARE(units->currentText(), before);
    QVERIFY(shown->isVisible());
    QCOMPARE(QApplication::focusWidget(), edit);
    // And Escape in the box itself still closes nothing.
    press("Escape");
    QVERIFY(shown->isVisible());
}

void KeyboardTest::boxWithoutAListTakesNoKey_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key");
    auto row = [](const char* tag, const QString& window, const QStringList& steps, const QString& box,
                  const QString& key) { QTest::newRow(tag) << window << steps << box << key; };
    row("dielectric constant", "main", {}, "edParam3", "F4");
    row("voltage, unit a label", "main", {}, "edParam7", "Alt+Down");
    row("computed charge, unit a label", "main", {}, "edParam5", "F4");
    row("number of plates", "main", {"shape2"}, "edParam2", "Alt+Down");
    row("capacitance result", "main", {}, "edParam4", "F4");
    row("total capacitance", "circuits", {}, "edCapacitance", "Alt+Down");
    row("time constant result", "dc", {}, "edTau", "F4");
    row("plain Down in a box", "main", {}, "edParam0", "Down");
}

void KeyboardTest::boxWithoutAListTakesNoKey() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QString, key);
    perform(steps);
    QWidget* shown = windowNamed(window);
    auto* edit = controlOf<QLineEdit>(shown, box);
    focusIn(shown, edit);
    edit->setText(QStringLiteral("12"));
    edit->setCursorPosition(1);

    press(key);
    QVERIFY(openLists().isEmpty());
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QCOMPARE(edit->cursorPosition(), 1);
}

// The charge unit's reaction: plate 2 shows the unit picked for plate 1.
void KeyboardTest::pickRunsTheListsReaction() {
    perform("charge");
    focusIn(fFerrovane, fFerrovane->edParam5);
    QCOMPARE(fFerrovane->laUPlatesCharge2->text(), QStringLiteral("µC"));
    press({"Alt+Down", "Down", "Return"});
    QCOMPARE(fFerrovane->laUPlatesCharge2->text(), QStringLiteral("nC"));
    press({"F4", "Up", "Up", "Return"});
    QCOMPARE(fFerrovane->laUPlatesCharge2->text(), QStringLiteral("mC"));
}

// A unit picked with the keys is the one "Calculate" reads: 2 µF and 3000 nF
// in parallel make 5 µF, in series 1.2 µF; all of it done from the keyboard.
void KeyboardTest::pickedUnitIsCalculatedWith() {
    focusIn(fCircuits, fCircuits->edCapacitance1);
    QTest::keyClicks(fCircuits->edCapacitance1, QStringLiteral("2"));
    press({"Tab", "Tab"});
    QCOMPARE(QApplication::focusWidget(), fCircuits->edCapacitance2);
    QTest::keyClicks(fCircuits->edCapacitance2, QStringLiteral("3000"));
    press({"Alt+Down", "Down", "Return"});
    press({"Tab", "Tab"});
    QCOMPARE(QApplication::focusWidget(), fCircuits->btCalc);
    press("Space");
    QCOMPARE(fCircuits->edCapacitance->text() + u' ' + fCircuits->laUCapacitance->text(),
             localised(u"5.000") + QStringLiteral(" µF"));

    // The selected radio button is the next stop, and an arrow selects the
    // other one.
    press({"Tab", "Right"});
    QVERIFY(fCircuits->rbSeries->isChecked());
    press("Backtab");
    QCOMPARE(QApplication::focusWidget(), fCircuits->btCalc);
    press("Space");
    QCOMPARE(fCircuits->edCapacitance->text() + u' ' + fCircuits->laUCapacitance->text(),
             localised(u"1.200") + QStringLiteral(" µF"));
}

void KeyboardTest::categoryButtonOpensTheMaterialList_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("picking");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("kappa");
    auto row = [](const char* tag, const QString& category, const QString& key, const QStringList& picking,
                  const QString& material,
                  const QString& kappa) { QTest::newRow(tag) << category << key << picking << material << kappa; };
    row("natural materials, Alt+Down", "rbDielectrics1", "Alt+Down", {"Down", "Return"}, "Air", "1.00059");
    row("natural materials, F4", "rbDielectrics1", "F4", {"Down", "Down", "Return"}, "Bakelite", "4.9");
    row("first item picked again", "rbDielectrics1", "F4", {"Return"}, "Vacuum", "1");
    row("ceramic", "rbDielectrics2", "Alt+Down", {"Down", "Return"}, "Beryllium oxide (BeO)", "6.7");
}

// In the given-dielectric calculation the focused category button opens the
// material list; the pick writes the material's constant, and the focus is
// back on the button.
void KeyboardTest::categoryButtonOpensTheMaterialList() {
    QFETCH(QString, category);
    QFETCH(QString, key);
    QFETCH(QStringList, picking);
    QFETCH(QString, material);
    QFETCH(QString, kappa);
    perform("mode1");
    auto* button = controlOf<QRadioButton>(fFerrovane, category);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    focusIn(fFerrovane, button);
    // The constant of the list's first material, so that a pick is seen.
    fFerrovane->edParam3->clear();

    press(key);
    QVERIFY(popupShown(fFerrovane->cobDielectrics));
    press(picking);
    QVERIFY(!popupShown(fFerrovane->cobDielectrics));
    QCOMPARE(fFerrovane->cobDielectrics->currentText(), material);
    QCOMPARE(fFerrovane->edParam3->text(), localised(kappa));
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY(button->isChecked());
}

void KeyboardTest::tabOrderIsUnchanged_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("cycle");  // from the first stop round to it again
    auto row = [](const char* tag, const QString& window, const QStringList& steps, const QStringList& cycle) {
        QTest::newRow(tag) << window << steps << cycle;
    };
    row("given shape", "main", {},
        {"edParam0", "edParam1", "edParam3", "edParam7", "btCalc", "rbCapacitor1", "edParam0"});
    row("given dielectric", "main", {"mode1"},
        {"edParam0", "edParam1", "edParam7", "btCalc", "rbDielectrics1", "edParam0"});
    row("series/parallel", "circuits", {},
        {"edCapacitance1", "edCapacitance3", "edCapacitance2", "edCapacitance4", "btCalc", "rbParallel",
         "edCapacitance1"});
    row("charge/discharge", "dc", {}, {"edVS", "edR", "edC", "edT", "btCalc", "rbCharge", "edVS"});
}

// Every box of the cycle opens its list, if it has one, and closes it again,
// picking or not, and Tab then goes on to the designed next stop: no list, result box,
// "Clear", "Close" or "τ" is ever reached.
void KeyboardTest::tabOrderIsUnchanged() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, cycle);
    perform(steps);
    QWidget* shown = windowNamed(window);
    focusIn(shown, controlOf(shown, cycle.first()));
    for (qsizetype i = 1; i < cycle.size(); ++i) {
        if (qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            press(i % 2 ? QStringList{"F4", "Escape"} : QStringList{"Alt+Down", "Return"});
        QVERIFY(openLists().isEmpty());
        press("Tab");
        QCOMPARE(QApplication::focusWidget()->objectName(), cycle[i]);
    }
}

void KeyboardTest::tKeyDoesWhatTauDoes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret");  // -1 at the end
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* tag, const QString& typed, int caret, const QString& keys, const QString& expected) {
        QTest::newRow(tag) << typed << caret << keys << expected;
    };
    row("empty box", "", -1, "t", kTau);
    row("after a number", "2", -1, "t", "2" + kTau);
    row("capital T", "3", -1, "T", "3" + kTau);
    row("caret inside: appended at the end", "12", 1, "t", "12" + kTau);
    row("twice, as the button twice", "", -1, "tt", kTau + kTau);
    row("other letters stay letters", "", -1, "as", "as");
}

void KeyboardTest::tKeyDoesWhatTauDoes() {
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    focusIn(fDC, fDC->edT);
    fDC->edT->setText(typed);
    if (caret >= 0)
        fDC->edT->setCursorPosition(caret);
    QTest::keyClicks(QApplication::focusWidget(), keys);
    QCOMPARE(fDC->edT->text(), expected);
    QCOMPARE(QApplication::focusWidget(), fDC->edT);
}

// The charge/discharge example typed and tabbed through: 12 V, 1 kΩ picked
// with the keys, 100 µF and "t" for one time constant.
void KeyboardTest::tKeyCalculatesInTimeConstants() {
    focusIn(fDC, fDC->edVS);
    QTest::keyClicks(fDC->edVS, QStringLiteral("12"));
    press("Tab");
    QTest::keyClicks(fDC->edR, QStringLiteral("1"));
    press({"Alt+Down", "Down", "Return", "Tab"});
    QTest::keyClicks(fDC->edC, QStringLiteral("100"));
    press("Tab");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("t"));
    press({"Tab", "Space"});
    QCOMPARE(fDC->edT->text(), kTau);
    QCOMPARE(fDC->edTau->text() + u' ' + fDC->laUTau->text(), localised(u"100.000") + QStringLiteral(" ms"));
    QCOMPARE(fDC->edV->text() + u' ' + fDC->laUV->text(), localised(u"7.585") + QStringLiteral(" V"));
    QCOMPARE(fDC->edI->text() + u' ' + fDC->laUI->text(), localised(u"4.415") + QStringLiteral(" mA"));

    // The time is now in time constants and has no unit to open.
    QVERIFY(fDC->cobUT->isHidden());
    fDC->edT->setFocus(Qt::TabFocusReason);
    press("Alt+Down");
    QVERIFY(openLists().isEmpty());
    QCOMPARE(QApplication::focusWidget(), fDC->edT);
}

void KeyboardTest::helpKeysScrollTheText_data() {
    QTest::addColumn<QString>("focus");  // empty: no control has it
    QTest::addColumn<QString>("from");   // "top", "middle" or "bottom"
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("to");  // "line down", "line up", "page down", "page up", "top", "bottom"
    auto row = [](const char* tag, const QString& focus, const QString& from, const QString& key, const QString& to) {
        QTest::newRow(tag) << focus << from << key << to;
    };
    row("Down on Close", "btClose", "top", "Down", "line down");
    row("Up on Close", "btClose", "middle", "Up", "line up");
    row("PageDown on Close", "btClose", "top", "PgDown", "page down");
    row("PageUp on Close", "btClose", "bottom", "PgUp", "page up");
    row("Ctrl+End on Close", "btClose", "top", "Ctrl+End", "bottom");
    row("Ctrl+Home on Close", "btClose", "bottom", "Ctrl+Home", "top");
    row("Down in the text", "Memo1", "top", "Down", "line down");
    row("Ctrl+End in the text", "Memo1", "middle", "Ctrl+End", "bottom");
    row("Ctrl+Home in the text", "Memo1", "middle", "Ctrl+Home", "top");
    row("PageDown with no focus", "", "top", "PgDown", "page down");
    row("Up at the top stays", "btClose", "top", "Up", "top");
    row("Down at the bottom stays", "btClose", "bottom", "Down", "bottom");
}

// While the help window is active, the keys that scroll a text scroll the
// help text, wherever the focus is in the window, and bring the focus into
// the text, where a screen reader reads the line they move its caret to.
void KeyboardTest::helpKeysScrollTheText() {
    QFETCH(QString, focus);
    QFETCH(QString, from);
    QFETCH(QString, key);
    QFETCH(QString, to);
    fFerrovane->mHelpHelp->trigger();
    focusIn(fHelp, fHelp->btClose);
    QPlainTextEdit* text = fHelp->Memo1;
    QScrollBar* scroll = text->verticalScrollBar();
    // The text is laid out as it comes into view, and the range grows with
    // the lines its wrapped paragraphs take.
    for (int value = -1; value != scroll->value();) {
        value = scroll->value();
        scroll->setValue(scroll->maximum());
    }
    QVERIFY(scroll->maximum() > scroll->pageStep());
    const int start = from == u"top" ? 0 : from == u"bottom" ? scroll->maximum() : scroll->maximum() / 2;
    scroll->setValue(start);
    if (focus.isEmpty()) {
        fHelp->setFocus();
        QTest::keyClick(fHelp, pressNamed(key).key, pressNamed(key).modifiers);
    } else {
        controlOf(fHelp, focus)->setFocus(Qt::TabFocusReason);
        press(key);
    }

    // A page is what the text shows, to a line: its paragraphs wrap.
    const int line = scroll->singleStep();
    const int page = scroll->pageStep();
    const QMap<QString, std::pair<int, int>> wanted{{"line down", {start + line, start + line}},
                                                    {"line up", {start - line, start - line}},
                                                    {"page down", {start + page - 1, start + page}},
                                                    {"page up", {start - page - 1, start - page}},
                                                    {"top", {0, 0}},
                                                    {"bottom", {scroll->maximum(), scroll->maximum()}}};
    const auto [least, most] = wanted.value(to);
    QVERIFY2(scroll->value() >= least && scroll->value() <= most,
             qPrintable(QStringLiteral("%1 from %2").arg(scroll->value()).arg(start)));
    // What the user sees: the last line of the text at the bottom only there.
    const QTextBlock bottom = text->cursorForPosition({0, text->viewport()->height() - 1}).block();
    QCOMPARE(bottom == text->document()->lastBlock(), to == u"bottom");
    QVERIFY(fHelp->isVisible());
    QCOMPARE(QApplication::focusWidget(), text);
}

void KeyboardTest::f10OpensTheMenu_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("outcome");
    auto row = [](const char* tag, const QStringList& keys, const QString& outcome) {
        QTest::newRow(tag) << keys << outcome;
    };
    // A menu reached with Left or Right opens with its first item chosen.
    row("Capacitance (given dielectric)", {"F10", "Down", "Down", "Return"}, "given dielectric");
    row("Help in Help", {"F10", "Left", "Return"}, "help shown");
    row("User input of charge", {"F10", "Right", "Right", "Down", "Return"}, "charge typed");
    row("Escape closes the menu, then leaves the bar", {"F10", "Escape", "Escape"}, "nothing");
    row("one Escape closes the menu only", {"F10", "Escape"}, "menu bar");
}

// The menu has no mnemonics and no shortcuts; F10 opens its first menu, and
// the arrows and Return choose from it. Closed, it gives the focus back.
void KeyboardTest::f10OpensTheMenu() {
    QFETCH(QStringList, keys);
    QFETCH(QString, outcome);
    focusIn(fFerrovane, fFerrovane->edParam0);
    press(keys.first());
    QVERIFY(fFerrovane->mCalc->isVisible());
    press(keys.mid(1));
    for (QMenu* menu : fFerrovane->mMenu->findChildren<QMenu*>())
        QVERIFY2(!menu->isVisible(), qPrintable(menu->objectName()));

    QCOMPARE(fFerrovane->stTitle->text().contains(u"given dielectric"), outcome == u"given dielectric");
    QCOMPARE(fHelp->isVisible(), outcome == u"help shown");
    QCOMPARE(fFerrovane->mOptionsInputQ->isChecked(), outcome == u"charge typed");
    if (outcome == u"menu bar")
        QCOMPARE(QApplication::focusWidget(), fFerrovane->mMenu);
    else if (outcome == u"nothing" || outcome == u"charge typed")
        QCOMPARE(QApplication::focusWidget(), fFerrovane->edParam0);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
