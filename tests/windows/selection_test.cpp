#include "app/selection.h"
#include "window_support/message_watch.h"
#include "window_support/test_run.h"

#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <array>
#include <memory>
#include <stdexcept>

// A radio group selected by the user and from code: which change handlers
// run, in which order, seeing which state, and where their failures go.
class SelectionTest : public QObject, private TestRun {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changeRaisesBothHandlers_data();
    void changeRaisesBothHandlers();
    void selectedButtonRaisesNothing_data();
    void selectedButtonRaisesNothing();
    void failureFromCodeEndsTheCaller();

private:
    // Runs a change of selection to button 0 as the row says: a click, or
    // selection from code.
    void change(int button, bool fromCode);

    std::unique_ptr<QWidget> parent_;
    std::array<QRadioButton*, 3> buttons_{};
    std::array<selection::Choice, 3> group_{};
    QStringList calls_;  // "<button>:<selected>" for each handler run
    int failing_ = -1;   // the handler of this button throws
};

void SelectionTest::init() {
    parent_ = std::make_unique<QWidget>();
    calls_.clear();
    failing_ = -1;
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = new QRadioButton(QStringLiteral("b%1").arg(i), parent_.get());
        buttons_[i]->move(10, 10 + 30 * i);
        buttons_[i]->resize(buttons_[i]->sizeHint());
        group_[i] = {buttons_[i], [this, i] {
                         calls_ << QStringLiteral("b%1:%2").arg(i).arg(buttons_[i]->isChecked());
                         if (failing_ == i)
                             throw std::runtime_error("failed");
                     }};
    }
    buttons_[1]->setChecked(true);
    selection::connectGroup(this, group_);
    parent_->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent_.get()));
}

void SelectionTest::cleanup() {
    parent_.reset();
    endRun();
}

void SelectionTest::change(int button, bool fromCode) {
    if (fromCode)
        selection::select(buttons_[button], group_);
    else
        QTest::mouseClick(buttons_[button], Qt::LeftButton);
}

void SelectionTest::changeRaisesBothHandlers_data() {
    QTest::addColumn<bool>("fromCode");
    QTest::newRow("user click") << false;
    QTest::newRow("from code") << true;
}

// The deselected button's handler runs first and finds its button
// deselected; the selected one's then finds its own selected.
void SelectionTest::changeRaisesBothHandlers() {
    QFETCH(bool, fromCode);
    change(2, fromCode);
    QCOMPARE(calls_, (QStringList{"b1:0", "b2:1"}));
    QVERIFY(buttons_[2]->isChecked());
    QVERIFY(!buttons_[1]->isChecked());
}

void SelectionTest::selectedButtonRaisesNothing_data() {
    changeRaisesBothHandlers_data();
}

void SelectionTest::selectedButtonRaisesNothing() {
    QFETCH(bool, fromCode);
    change(1, fromCode);
    QCOMPARE(calls_, QStringList{});
    QVERIFY(buttons_[1]->isChecked());
}

// From code, no handler runs through a signal: a failure leaves select()
// for its caller, and the handler adapter shows no box of its own.
void SelectionTest::failureFromCodeEndsTheCaller() {
    failing_ = 2;
    bool thrown = false;
    try {
        selection::select(buttons_[2], group_);
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    QVERIFY(thrown);
    QCOMPARE(calls_, (QStringList{"b1:0", "b2:1"}));
    QVERIFY(buttons_[2]->isChecked());
    QVERIFY(watch_.seen().empty());
}

QTEST_MAIN(SelectionTest)
#include "selection_test.moc"
