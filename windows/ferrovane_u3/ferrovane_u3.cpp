#include "windows/ferrovane_u3/ferrovane_u3.h"

#include "app/accessible.h"
#include "app/announce.h"
#include "app/design.h"
#include "app/handlers.h"
#include "app/messages.h"
#include "app/picture.h"
#include "app/regional.h"
#include "app/rows.h"
#include "app/shown.h"
#include "app/texts.h"
#include "core/rc.h"
#include "core/subscripts.h"
#include "core/units.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

TfDC* fDC = nullptr;

namespace {

namespace rc = ferrovane::rc;
namespace units = ferrovane::units;

const design::Frame kFrame{"Ferrovane",
                           {303, 171},
                           {1192, 312},
                           17,
                           Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint};

using design::Bold;
using design::Picture;
using design::Result;
using design::Selected;
using design::Underline;

// What the picture box shows for charge and discharge, for screen readers.
constexpr picture::Described kPictures[] = {
    {":/designed/dc.jpg", "Charging: source V, switch S in position 1, resistor R, capacitor C"},
    {"charge.jpg", "Charging: source V, switch S in position 1, resistor R, capacitor C"},
    {"discharge.jpg", "Discharging: switch S in position 2 closes resistor R and capacitor C without the source"},
};

const design::Control kControls[] = {
    {DESIGNED(TfDC, stTitle), .geometry = {10, 10, 729, 30}, .text = "Charge and discharge of a capacitor.",
     .flags = Bold | design::Heading, .fontHeight = 20},
    {DESIGNED(TfDC, Label1), .geometry = {278, 235, 219, 23},
     .text = "Voltage and current vs. time:", .flags = Underline},
    {DESIGNED(TfDC, rbCharge), .geometry = {10, 56, 84, 27}, .text = " Charge", .flags = Selected},
    {DESIGNED(TfDC, rbDischarge), .geometry = {282, 56, 104, 27}, .text = " Discharge"},
    {DESIGNED(TfDC, imCalc), .geometry = {8, 104, 244, 195}, .text = ":/designed/dc.jpg", .flags = Picture,
     .pictures = kPictures},
    {DESIGNED(TfDC, laVS), .geometry = {278, 108, 74, 23}, .text = "Voltage V"},
    {DESIGNED(TfDC, laCapacitance), .geometry = {278, 188, 109, 23}, .text = "Capacitance C"},
    {DESIGNED(TfDC, laR), .geometry = {280, 148, 94, 23}, .text = "Resistance R"},
    {DESIGNED(TfDC, laV0), .geometry = {608, 108, 132, 23}, .text = "Max. voltage (V0)"},
    {DESIGNED(TfDC, laI0), .geometry = {904, 108, 125, 23}, .text = "Max. current (I0)"},
    {DESIGNED(TfDC, laTau), .geometry = {608, 148, 131, 23}, .text = "Time constant (\u03C4)"},
    {DESIGNED(TfDC, laTCharge), .geometry = {904, 148, 141, 23}, .text = "Charging time (5\u03C4)"},
    {DESIGNED(TfDC, edVS), .geometry = {406, 104, 100, 31}},
    {DESIGNED(TfDC, edC), .geometry = {406, 184, 100, 31}},
    {DESIGNED(TfDC, edR), .geometry = {406, 144, 100, 31}},
    {DESIGNED(TfDC, edV0), .geometry = {748, 104, 100, 31}, .flags = Result},
    {DESIGNED(TfDC, edI0), .geometry = {1053, 104, 100, 31}, .flags = Result},
    {DESIGNED(TfDC, edTau), .geometry = {748, 144, 100, 31}, .flags = Result},
    {DESIGNED(TfDC, edTCharge), .geometry = {1053, 144, 100, 31}, .flags = Result},
    {DESIGNED(TfDC, edT), .geometry = {278, 271, 100, 31}},
    {DESIGNED(TfDC, edV), .geometry = {467, 271, 100, 31}, .flags = Result},
    {DESIGNED(TfDC, edI), .geometry = {608, 271, 100, 31}, .flags = Result},
    {DESIGNED(TfDC, cobUVS), .geometry = {513, 104, 56, 31}, .text = units::kLines<units::kSourceVoltages>.data()},
    {DESIGNED(TfDC, cobUC), .geometry = {513, 184, 56, 31}, .text = units::kLines<units::kRcCapacitances>.data()},
    {DESIGNED(TfDC, cobUR), .geometry = {513, 144, 56, 31}, .text = units::kLines<units::kResistances>.data()},
    {DESIGNED(TfDC, cobUT), .geometry = {385, 271, 56, 31}, .text = units::kLines<units::kTimes>.data()},
    {DESIGNED(TfDC, laUV0), .geometry = {857, 108, 11, 23}, .text = "V"},
    {DESIGNED(TfDC, laUI0), .geometry = {1160, 108, 26, 23}, .text = "mA"},
    {DESIGNED(TfDC, laUTau), .geometry = {857, 148, 7, 23}, .text = "s"},
    {DESIGNED(TfDC, laUTCharge), .geometry = {1160, 148, 7, 23}, .text = "s"},
    {DESIGNED(TfDC, laUV), .geometry = {575, 275, 11, 23}, .text = "V"},
    {DESIGNED(TfDC, laUI), .geometry = {716, 275, 26, 23}, .text = "mA"},
    {DESIGNED(TfDC, btCalc), .geometry = {832, 271, 94, 31}, .text = "Calculate", .flags = Bold},
    {DESIGNED(TfDC, btTau), .geometry = {939, 271, 31, 31}, .text = "\u03C4"},
    {DESIGNED(TfDC, btClear), .geometry = {984, 271, 94, 31}, .text = "Clear"},
    {DESIGNED(TfDC, btClose), .geometry = {1092, 271, 94, 31}, .text = "Close"},
};

// The order Tab goes through the controls: the three inputs of the circuit,
// the time, "Calculate", then the selected radio button.
constexpr std::string_view kTabOrder[] = {"edVS", "edR", "edC", "edT", "btCalc", "rbCharge", "rbDischarge"};

constexpr rows::Row kRows[] = {
    {"edVS", {"cobUVS"}}, {"edR", {"cobUR"}},  {"edC", {"cobUC"}},    {"edT", {"cobUT"}},
    {"edV0", {"laUV0"}},  {"edI0", {"laUI0"}}, {"edTau", {"laUTau"}}, {"edTCharge", {"laUTCharge"}},
    {"edV", {"laUV"}},    {"edI", {"laUI"}},
};

// The designed captions carry a plain "0" where the window shows a subscript.
void subscriptFirstZero(QLabel* label) {
    label->setText(texts::withSubscript(label->text(), QString(), 0));
}

double readInSI(const QLineEdit* box, QComboBox* unit, units::List list) {
    return rc::readInSI(texts::toCore(box->text()), list, design::list(unit)->currentIndex(), regional::separators());
}

QLineEdit* boxOf(const TfDC& window, rc::Field field) {
    switch (field) {
        case rc::Field::Voltage:
            return window.edVS;
        case rc::Field::Resistance:
            return window.edR;
        case rc::Field::Capacitance:
            return window.edC;
        case rc::Field::Time:
            break;
    }
    return window.edT;
}

void refuse(const TfDC& window, const rc::Rejection& rejection) {
    messages::invalidData(boxOf(window, rejection.field), texts::fromCore(rejection.message));
}

// A change of the choice raises the event of the button deselected too;
// only the button that became selected acts.
void choose(QRadioButton* choice, const QString& pictureFile) {
    if (!choice->isChecked())
        return;
    ClearFields(false);
    picture::load(fDC->imCalc, pictureFile);
}

}  // namespace

// A child of the main window, so that it closes with it and never keeps the
// program running on its own.
TfDC::TfDC(QWidget* mainWindow) : QDialog(mainWindow) {
    fDC = this;
    design::build(*this, *this, kFrame, kControls, kTabOrder);
    rows::set(*this, kRows);

    // Out of the tab order; "τ" takes no focus even when clicked, so that the
    // user goes on typing the time where they were.
    btTau->setFocusPolicy(Qt::NoFocus);
    const std::pair<QLabel*, QLineEdit*> captions[] = {{laVS, edVS},          {laR, edR},   {laCapacitance, edC},
                                                       {laV0, edV0},          {laI0, edI0}, {laTau, edTau},
                                                       {laTCharge, edTCharge}};
    for (auto [label, box] : captions)
        label->setBuddy(box);
    accessible::followCaptions(this);
    // Boxes with no caption of their own; the time's unit list is named after it too.
    edT->setAccessibleName(QStringLiteral("Time"));
    edV->setAccessibleName(QStringLiteral("Voltage at the time"));
    edI->setAccessibleName(QStringLiteral("Current at the time"));
    // The caption over the time's row labels no box, each being named on
    // its own; labelling the window keeps screen readers from reading it,
    // a label of nothing in particular, as the window opens, before the
    // heading.
    Label1->setBuddy(this);

    for (QRadioButton* choice : {rbCharge, rbDischarge})
        choice->installEventFilter(this);
    edT->installEventFilter(this);
    // The time box is described by its unit; the key that stands in for this
    // button is told with the button.
    btTau->setAccessibleDescription(QStringLiteral("The t key in the time box does the same"));

    connect(btCalc, &QPushButton::clicked, this, handlers::handler([this] { btCalcClick(); }));
    connect(btTau, &QPushButton::clicked, this, handlers::handler([this] { btTauClick(); }));
    connect(btClear, &QPushButton::clicked, this, handlers::handler([this] { btClearClick(); }));
    connect(btClose, &QPushButton::clicked, this, handlers::handler([this] { btCloseClick(); }));
    connect(rbCharge, &QRadioButton::toggled, this, handlers::handler([this] { rbChargeChange(); }));
    connect(rbDischarge, &QRadioButton::toggled, this, handlers::handler([this] { rbDischargeChange(); }));

    handlers::runHandler([this] { FormCreate(); });
}

// An arrow key on a radio button selects the other one as a click would.
// Qt's own arrow handling would then move the focus onto that button, away
// from where the choice's handler has just put it.
//
// "t" in the time box does what "τ" does: the button is out of the tab
// order, and few keyboards can type a τ. A time holds no letter, so the key
// is free, and it looks like the letter it stands for. A screen reader
// echoes the key as "t" and tells nothing of a text it did not see typed,
// so the τ is said.
bool TfDC::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == edT) {
        if (key->text().compare(u"t", Qt::CaseInsensitive) != 0 ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        handlers::runHandler([this] {
            btTauClick();
            announce::say(this, texts::fromCore(rc::kTau));
        });
        return true;
    }
    if (watched != rbCharge && watched != rbDischarge)
        return QDialog::eventFilter(watched, event);
    switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (QRadioButton* other = watched == rbCharge ? rbDischarge : rbCharge; !other->isChecked())
                other->click();
            return true;
        default:
            return false;
    }
}

void TfDC::FormCreate() {
    subscriptFirstZero(laV0);
    subscriptFirstZero(laI0);
}

void ClearFields(bool ClearInputs) {
    TfDC& window = *fDC;
    if (ClearInputs)
        for (QLineEdit* box : {window.edVS, window.edR, window.edC, window.edT})
            box->clear();
    for (QLineEdit* box : {window.edV0, window.edI0, window.edTau, window.edTCharge, window.edV, window.edI})
        box->clear();
    if (window.edVS->text().isEmpty())
        window.edVS->setFocus(Qt::OtherFocusReason);
    else
        window.btCalc->setFocus(Qt::OtherFocusReason);
}

void TfDC::btTauClick() {
    edT->end(false);
    edT->insert(texts::fromCore(rc::kTau));
}

void TfDC::btClearClick() {
    ClearFields(true);
}

void TfDC::btCloseClick() {
    reject();
}

void TfDC::rbChargeChange() {
    choose(rbCharge, QStringLiteral("charge.jpg"));
}

void TfDC::rbDischargeChange() {
    choose(rbDischarge, QStringLiteral("discharge.jpg"));
}

void TfDC::btCalcClick() {
    // What is read before a box that is no number stays read.
    VS = R = C = T = rc::kNotEntered;
    VS = readInSI(edVS, cobUVS, units::kSourceVoltages);
    R = readInSI(edR, cobUR, units::kResistances);
    C = readInSI(edC, cobUC, units::kRcCapacitances);
    // A multiple of τ becomes a time only once τ is known; until then the
    // check sees the multiple itself, so that a negative one is refused
    // before any result is shown.
    const std::string timeText = texts::toCore(edT->text());
    const bool timeEntered = !timeText.empty();
    const bool inTaus = rc::inTimeConstants(timeText);
    if (timeEntered) {
        cobUT->setVisible(!inTaus);
        T = inTaus ? rc::timeConstantsToCheck(timeText, regional::separators()) : readInSI(edT, cobUT, units::kTimes);
    }
    if (const auto rejection = rc::firstRejection(VS, R, C, timeEntered, T)) {
        refuse(*this, *rejection);
        return;
    }

    const bool charge = rbCharge->isChecked();
    const rc::Transient transient = rc::transient(VS, R, C, charge);
    V0 = transient.maxVoltage;
    I0 = transient.maxCurrent;
    Tau = transient.tau;
    TCharge = transient.chargingTime;
    design::setCaption(laTCharge, charge ? QStringLiteral("Charging time") : QStringLiteral("Discharging time"));
    shown::write(edV0, laUV0, rc::shownVoltage(V0));
    shown::write(edI0, laUI0, rc::shownCurrent(I0));
    const rc::TimesShown times = rc::shownTimes(Tau, TCharge);
    shown::write(edTau, laUTau, times.tau);
    shown::write(edTCharge, laUTCharge, times.chargingTime);
    if (!timeEntered)
        return;

    if (inTaus) {
        T = rc::timeConstants(timeText, regional::separators()) * Tau;
        // When cobUT is next shown it offers the unit τ was just shown in.
        design::list(cobUT)->setCurrentIndex(units::itemOf(units::kTimes, times.tau.unit));
    }
    const rc::AtTime at = rc::atTime(transient, T, charge);
    Vt = at.voltage;
    It = at.current;
    shown::write(edV, laUV, rc::shownVoltage(Vt));
    shown::write(edI, laUI, rc::shownCurrent(It));
}
