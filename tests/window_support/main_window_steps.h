#pragma once

// What the main window's tests do as a user does: type, pick, click and
// choose from the menu; and what they look at: hidden controls, edit-box
// styles, pictures.

#include "app/edit_style.h"
#include "app/picture.h"
#include "window_support/scratch_dir.h"
#include "window_support/shipped_picture.h"
#include "window_support/test_run.h"
#include "windows/ferrovane_u1/ferrovane_u1.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/windows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace main_window {

template <class Widget = QWidget>
Widget* control(const QString& name) {
    return fFerrovane->findChild<Widget*>(name);
}

// Creates the windows in the scratch directory, which holds every shipped
// data file but those left out or written instead, and shows the main window.
inline void start(const ScratchDir& scratch, const QStringList& leftOut = {},
                  const QMap<QString, QByteArray>& written = {}) {
    for (const QString& name : QDir(QStringLiteral(FERROVANE_DATA_DIR)).entryList(QDir::Files))
        if (!leftOut.contains(name) && !written.contains(name))
            scratch.copyData(name);
    for (auto it = written.begin(); it != written.end(); ++it)
        scratch.write(it.key(), it.value());
    createWindows();
    fFerrovane->show();
    QVERIFY(QTest::qWaitForWindowExposed(fFerrovane));
}

// Ends the program's run and starts it again in a new scratch directory.
inline void restart(std::unique_ptr<ScratchDir>& scratch, const QStringList& leftOut = {},
                    const QMap<QString, QByteArray>& written = {}) {
    destroyWindows();
    // A scratch directory gives back the working directory it found, so the
    // old one goes before the new one comes.
    scratch.reset();
    scratch = std::make_unique<ScratchDir>();
    start(*scratch, leftOut, written);
}

// One run of the program for each test function: begun in a scratch
// directory with every shipped data file, ended with the windows gone and
// every message box answered as the test expected.
class ProgramRun : protected TestRun {
protected:
    void beginProgram() {
        beginRun();
        start(*scratch_);
    }
    void endProgram() {
        destroyWindows();
        endRun();
    }
};

// Types into the boxes and picks the unit list items.
inline void type(const QVariantMap& typed) {
    for (auto it = typed.begin(); it != typed.end(); ++it) {
        if (auto* box = control<QLineEdit>(it.key())) {
            box->clear();
            QTest::keyClicks(box, it.value().toString());
            QCOMPARE(box->text(), it.value().toString());
        } else if (auto* list = control<QComboBox>(it.key())) {
            list->setCurrentIndex(it.value().toInt());
        } else {
            QFAIL(qPrintable(it.key()));
        }
    }
}

// Every box's text, label's caption or list's selected item as the map
// gives it, by control name.
inline void verifyShown(const QVariantMap& shown) {
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        QWidget* widget = control(it.key());
        QVERIFY2(widget, qPrintable(it.key()));
        QString text;
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            text = box->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            text = list->currentText();
        QCOMPARE(it.key() + u' ' + text, it.key() + u' ' + it.value().toString());
    }
}

inline void calculate() {
    QTest::mouseClick(fFerrovane->btCalc, Qt::LeftButton);
}

// Picks an item from the open list with the keyboard, which raises the
// list's event also for the item already selected.
inline void pick(QComboBox* list, int item) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    view->setCurrentIndex(view->model()->index(item, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// Some text in every edit box, the plate-2 box after the plate-1 box that it
// mirrors, and "2.5" in the dielectric-constant box.
inline void fillEveryBox() {
    for (int row = 0; row < 10; ++row)
        fFerrovane->edParams[row]->setText(row == 3 ? QStringLiteral("2.5") : QStringLiteral("1%1").arg(row));
}

inline QStringList texts() {
    QStringList all;
    for (QLineEdit* box : fFerrovane->edParams)
        all << box->text();
    return all;
}

inline QStringList hiddenControls() {
    QStringList hidden;
    for (QWidget* widget : fFerrovane->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (widget->isHidden())
            hidden << widget->objectName();
    hidden.sort();
    return hidden;
}

inline QStringList inputBoxes() {
    QStringList inputs;
    for (QLineEdit* box : fFerrovane->edParams)
        if (editStyle(box) == EditStyle::Input)
            inputs << box->objectName();
    return inputs;
}

// One step of a user: "shape1" to "shape4" and "category1" to "category4"
// click a radio button, "mode0" and "mode1" choose a capacitance
// calculation, "voltage" and "charge" the input option, "circuits" opens
// and closes the series/parallel window.
inline void perform(const QString& step) {
    const int number = step.back().digitValue();
    if (step.startsWith(u"shape")) {
        QRadioButton* buttons[] = {fFerrovane->rbCapacitor1, fFerrovane->rbCapacitor2, fFerrovane->rbCapacitor3,
                                   fFerrovane->rbCapacitor4};
        QTest::mouseClick(buttons[number - 1], Qt::LeftButton);
    } else if (step.startsWith(u"category")) {
        QRadioButton* buttons[] = {fFerrovane->rbDielectrics1, fFerrovane->rbDielectrics2, fFerrovane->rbDielectrics3,
                                   fFerrovane->rbDielectrics4};
        QTest::mouseClick(buttons[number - 1], Qt::LeftButton);
    } else if (step == u"mode0") {
        fFerrovane->mCalcCapacitance1->trigger();
    } else if (step == u"mode1") {
        fFerrovane->mCalcCapacitance2->trigger();
    } else if (step == u"voltage") {
        fFerrovane->mOptionsInputV->trigger();
    } else if (step == u"charge") {
        fFerrovane->mOptionsInputQ->trigger();
    } else if (step == u"circuits") {
        QTimer::singleShot(0, fCircuits, [] { fCircuits->close(); });
        fFerrovane->mCalcCircuits->trigger();
    } else {
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
}

inline void perform(const QStringList& steps) {
    for (const QString& step : steps)
        perform(step);
}

}  // namespace main_window
