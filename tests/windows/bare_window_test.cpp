#include "app/design.h"
#include "app/widget_state.h"
#include "bench/bare_controls.h"
#include "window_support/main_window_steps.h"
#include "windows/ferrovane_u1/ferrovane_u1.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

// The start-up yardstick's controls and menu, held to the main window the
// program builds at 96 dpi: the same kinds in the same order, with the same
// captions, items, fonts, geometry and states, so that a change of the
// design that the yardstick misses fails here.
class BareWindowTest : public QObject, private main_window::ProgramRun {
    Q_OBJECT

private slots:
    void init() { beginProgram(); }
    void cleanup() { endProgram(); }

    void controlsAreTheMainWindows();
    void menuIsTheMainWindows();
};

namespace {

QString textOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items.join(u'\n');
    }
    return {};
}

// Edges are scaled rather than sizes, as the builder scales them.
QRect scaled(const QRect& units) {
    auto px = [](int value) { return int(std::lround(value * 0.8)); };
    return {px(units.left()), px(units.top()), px(units.left() + units.width()) - px(units.left()),
            px(units.top() + units.height()) - px(units.top())};
}

bool isOfKind(const QWidget* control, bare::Kind kind) {
    const auto* label = qobject_cast<const QLabel*>(control);
    const auto* edit = qobject_cast<const QLineEdit*>(control);
    switch (kind) {
        case bare::Kind::Label:
            return label && label->pixmap().isNull();
        case bare::Kind::Picture:
            return label && !label->pixmap().isNull();
        case bare::Kind::Edit:
            return edit && !edit->isReadOnly();
        case bare::Kind::Result:
            return edit && edit->isReadOnly();
        case bare::Kind::List:
            return qobject_cast<const QComboBox*>(control);
        case bare::Kind::Radio:
            return qobject_cast<const QRadioButton*>(control);
        case bare::Kind::Button:
            return qobject_cast<const QPushButton*>(control);
    }
    return false;
}

// A menu's items as lines, each indented by its depth: "Options",
// "  Capacitance calculation", "    User input of voltage [x]".
void describe(const QWidget* menu, int depth, QStringList& lines) {
    for (const QAction* action : menu->actions()) {
        QString line = QString(depth * 2, u' ') + action->text();
        if (action->isCheckable())
            line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        lines << line;
        if (action->menu())
            describe(action->menu(), depth + 1, lines);
    }
}

}  // namespace

void BareWindowTest::controlsAreTheMainWindows() {
    fFerrovane->show();
    QVERIFY(QTest::qWaitForWindowExposed(fFerrovane));
    QCOMPARE(design::scaleOf(fFerrovane), 0.8);
    QWidgetList controls;
    for (QObject* child : fFerrovane->centralWidget()->children())
        if (auto* control = qobject_cast<QWidget*>(child); control && !control->objectName().isEmpty())
            controls << control;
    QCOMPARE(controls.size(), qsizetype(std::size(bare::kControls)));
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const bare::Plain& plain = bare::kControls[i];
        const QWidget* control = controls[i];
        const QByteArray name = control->objectName().toUtf8();
        QVERIFY2(isOfKind(control, plain.kind), name);
        // At 96 dpi; a caption's control grows to its text where the face
        // is wider than designed, and the yardstick keeps the designed size.
        QVERIFY2(scaled(stateOf(control).geometry.value()) == plain.geometry, name);
        if (plain.kind != bare::Kind::Picture)
            QVERIFY2(textOf(control) == QString::fromUtf8(plain.text), name);
        QVERIFY2(control->isHidden() == bool(plain.flags & bare::Hidden), name);
        QVERIFY2(control->font().pixelSize() == (plain.fontPixels > 0 ? plain.fontPixels : bare::kFontPixels), name);
        QVERIFY2(control->font().bold() == bool(plain.flags & bare::Bold), name);
        if (const auto* radio = qobject_cast<const QRadioButton*>(control))
            QVERIFY2(radio->isChecked() == bool(plain.flags & bare::Checked), name);
        if (const auto* list = qobject_cast<const QComboBox*>(control))
            QVERIFY2(list->currentIndex() == plain.current, name);
    }
}

void BareWindowTest::menuIsTheMainWindows() {
    QMenuBar bar;
    bare::addMenus(&bar);
    QStringList bare, program;
    describe(&bar, 0, bare);
    describe(fFerrovane->mMenu, 0, program);
    QCOMPARE(bare, program);
}

QTEST_MAIN(BareWindowTest)
#include "bare_window_test.moc"
