#include "windows/ferrovane_u1/ferrovane_u1.h"

#include "app/design.h"
#include "app/handlers.h"
#include "app/keyboard.h"
#include "app/rows.h"
#include "core/units.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string_view>
#include <variant>

// The main window's design: its frame, controls and menu as data.

namespace {

const design::Frame kFrame{"Ferrovane",
                           {139, 92},
                           {1080, 355},
                           17,
                           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint};

using Control = design::Control<TfFerrovane>;
using design::Bold;
using design::Heading;
using design::Hidden;
using design::Picture;
using design::Result;
using design::Selected;
using namespace ferrovane::units;

constexpr Control kDesign[] = {
    {&TfFerrovane::stTitle,
     {"stTitle", {10, 10, 729, 30}, "Capacitance for capacitor with given shape.", 18, Bold | Heading, 20}},
    {&TfFerrovane::rbCapacitor1, {"rbCapacitor1", {10, 56, 202, 27}, " Parallel plate capacitor", 7, Selected}},
    {&TfFerrovane::rbCapacitor2, {"rbCapacitor2", {260, 56, 189, 27}, " Interleaved capacitor", 8}},
    {&TfFerrovane::rbCapacitor3, {"rbCapacitor3", {497, 56, 173, 27}, " Spherical capacitor", 9}},
    {&TfFerrovane::rbCapacitor4, {"rbCapacitor4", {719, 56, 182, 27}, " Cylindrical capacitor", 10}},
    {&TfFerrovane::imCalc, {"imCalc", {10, 104, 244, 195}, ":/designed/calc.jpg", -1, Picture}},
    {&TfFerrovane::laParam0, {"laParam0", {280, 108, 161, 23}, "Area of the plates (A)"}},
    {&TfFerrovane::edParam0, {"edParam0", {456, 104, 100, 31}, "", 0}},
    {&TfFerrovane::cobUPlatesArea, {"cobUPlatesArea", {564, 104, 69, 31}, kLines<kPlateAreas>.data(), 15}},
    {&TfFerrovane::cobUCylinderRadius1,
     {"cobUCylinderRadius1", {618, 104, 69, 31}, kLines<kLengths>.data(), 20, Hidden}},
    {&TfFerrovane::laParam1, {"laParam1", {280, 149, 138, 23}, "Plates distance (d)"}},
    {&TfFerrovane::edParam1, {"edParam1", {456, 145, 100, 31}, "", 1}},
    {&TfFerrovane::cobUPlatesDistance, {"cobUPlatesDistance", {564, 145, 69, 31}, kLines<kPlateDistances>.data(), 16}},
    {&TfFerrovane::cobUCylinderRadius2,
     {"cobUCylinderRadius2", {618, 145, 69, 31}, kLines<kLengths>.data(), 21, Hidden}},
    {&TfFerrovane::laParam2, {"laParam2", {280, 190, 158, 23}, "Number of plates (n)"}},
    {&TfFerrovane::edParam2, {"edParam2", {456, 186, 100, 31}, "", 2}},
    {&TfFerrovane::cobUCylinderLength, {"cobUCylinderLength", {564, 186, 69, 31}, kLines<kLengths>.data(), 19, Hidden}},
    {&TfFerrovane::cobDielectrics,
     {"cobDielectrics",
      {648, 186, 187, 31},
      "Vacuum\nAir\nBakelite\nFused quartz\nNylon\nPaper\nPyrex glass\nSilicon oil\nWater",
      26,
      Hidden}},
    {&TfFerrovane::laParam3, {"laParam3", {280, 231, 165, 23}, "Dielectric constant (κ)"}},
    {&TfFerrovane::edParam3, {"edParam3", {456, 227, 100, 31}, "", 3}},
    {&TfFerrovane::laParam4, {"laParam4", {280, 272, 119, 23}, "Capacitance (C)"}},
    {&TfFerrovane::edParam4, {"edParam4", {456, 268, 100, 31}, "", 22, Result}},
    {&TfFerrovane::laUParam4, {"laUParam4", {564, 272, 18, 23}, "pF"}},
    {&TfFerrovane::laParam5, {"laParam5", {719, 108, 149, 23}, "Charge plate 1 (Q1)"}},
    {&TfFerrovane::edParam5, {"edParam5", {895, 104, 100, 31}, "", 4, Result}},
    {&TfFerrovane::cobUPlatesCharge1, {"cobUPlatesCharge1", {1003, 104, 69, 31}, kLines<kCharges>.data(), 17, 0, 0, 1}},
    {&TfFerrovane::laUPlatesCharge1, {"laUPlatesCharge1", {1016, 108, 21, 23}, "µC", -1, Hidden}},
    {&TfFerrovane::laParam6, {"laParam6", {719, 149, 149, 23}, "Charge plate 2 (Q2)"}},
    {&TfFerrovane::edParam6, {"edParam6", {895, 145, 100, 31}, "", 23, Result}},
    {&TfFerrovane::laUPlatesCharge2, {"laUPlatesCharge2", {1003, 149, 21, 23}, "µC"}},
    {&TfFerrovane::laParam7, {"laParam7", {719, 190, 160, 23}, "Capacitor voltage (V)"}},
    {&TfFerrovane::edParam7, {"edParam7", {895, 186, 100, 31}, "", 5}},
    {&TfFerrovane::laUParam7, {"laUParam7", {1003, 190, 11, 23}, "V"}},
    {&TfFerrovane::laParam8, {"laParam8", {719, 231, 161, 23}, "Capacitor energy (W)"}},
    {&TfFerrovane::edParam8, {"edParam8", {895, 227, 100, 31}, "", 25, Result}},
    {&TfFerrovane::laUParam8, {"laUParam8", {1003, 231, 6, 23}, "J"}},
    {&TfFerrovane::laParam9, {"laParam9", {719, 272, 115, 23}, "Electric field (E)"}},
    {&TfFerrovane::edParam9, {"edParam9", {895, 268, 100, 31}, "", 24, Result}},
    {&TfFerrovane::laUParam9, {"laUParam9", {1003, 272, 33, 23}, "V/m"}},
    {&TfFerrovane::btCalc, {"btCalc", {978, 320, 94, 31}, "Calculate", 6, Bold, 17}},
    {&TfFerrovane::rbDielectrics1, {"rbDielectrics1", {10, 324, 160, 27}, " Natural materials", 11, Hidden}},
    {&TfFerrovane::rbDielectrics2, {"rbDielectrics2", {286, 324, 91, 27}, " Ceramic", 12, Hidden}},
    {&TfFerrovane::rbDielectrics3, {"rbDielectrics3", {493, 324, 110, 27}, " Plastic film", 13, Hidden}},
    {&TfFerrovane::rbDielectrics4, {"rbDielectrics4", {719, 324, 115, 27}, " Electrolytes", 14, Hidden}},
};

// The alternative controls lie over the ones they replace, taking one edge
// of theirs. The rule is applied to the design itself, in design units: the
// builder scales every edge from there, on the first screen and again on
// any screen of another dpi, so the overlays can never drift apart.
enum class Edge { Left, Top };

struct Overlay {
    std::string_view control;
    std::string_view over;
    Edge edge;
};

constexpr Overlay kOverlays[] = {
    {"cobUCylinderRadius1", "cobUPlatesArea", Edge::Left}, {"cobUCylinderRadius2", "cobUPlatesDistance", Edge::Left},
    {"rbDielectrics1", "rbCapacitor1", Edge::Top},         {"rbDielectrics2", "rbCapacitor2", Edge::Top},
    {"rbDielectrics3", "rbCapacitor3", Edge::Top},         {"rbDielectrics4", "rbCapacitor4", Edge::Top},
    {"laUPlatesCharge1", "cobUPlatesCharge1", Edge::Left}, {"cobDielectrics", "edParam2", Edge::Left},
};

struct LaidOut {
    Control controls[std::size(kDesign)];
};

constexpr QRect& designGeometry(LaidOut& design, std::string_view name) {
    for (Control& control : design.controls)
        if (name == control.look.name)
            return control.look.geometry;
    throw "no such control";  // a typo in kOverlays fails to compile
}

constexpr LaidOut layOver() {
    LaidOut design{};
    for (std::size_t i = 0; i < std::size(kDesign); ++i)
        design.controls[i] = kDesign[i];
    for (const Overlay& overlay : kOverlays) {
        QRect& geometry = designGeometry(design, overlay.control);
        const QRect& over = designGeometry(design, overlay.over);
        if (overlay.edge == Edge::Left)
            geometry.moveLeft(over.left());
        else
            geometry.moveTop(over.top());
    }
    return design;
}

constexpr LaidOut kLaidOut = layOver();

// The radius lists lie over the area's and the distance's, and the charge's
// unit is a list while the charge is typed and a label while it is a result.
constexpr rows::Row kRows[] = {
    {"edParam0", {"cobUPlatesArea", "cobUCylinderRadius1"}},
    {"edParam1", {"cobUPlatesDistance", "cobUCylinderRadius2"}},
    {"edParam2", {"cobUCylinderLength"}},
    {"edParam4", {"laUParam4"}},
    {"edParam5", {"cobUPlatesCharge1", "laUPlatesCharge1"}},
    {"edParam6", {"laUPlatesCharge2"}},
    {"edParam7", {"laUParam7"}},
    {"edParam8", {"laUParam8"}},
    {"edParam9", {"laUParam9"}},
};

}  // namespace

void TfFerrovane::buildDesign() {
    design::build(*this, *centralWidget(), kFrame, kLaidOut.controls);
    rows::set(*this, kRows);

    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {laParam0, edParam0}, {laParam1, edParam1}, {laParam2, edParam2}, {laParam3, edParam3}, {laParam4, edParam4},
        {laParam5, edParam5}, {laParam6, edParam6}, {laParam7, edParam7}, {laParam8, edParam8}, {laParam9, edParam9}};
    for (auto [label, box] : rows)
        label->setBuddy(box);
    // The unit lists are named after their rows; the material list has none,
    // and is named as the caption beside it reads while it is shown.
    cobDielectrics->setAccessibleName(QStringLiteral("Dielectric material"));
    // A category's materials are picked from the keyboard where the
    // category was chosen.
    for (QRadioButton* category : {rbDielectrics1, rbDielectrics2, rbDielectrics3, rbDielectrics4})
        keyboard::opensList(category, cobDielectrics);
}

// The menu as data: each item under its submenu (none: the menu bar), with
// its designed check mark and its click handler. No item has a shortcut or
// a mnemonic.
void TfFerrovane::buildMenu() {
    using Item = std::variant<QMenu * TfFerrovane::*, QAction * TfFerrovane::*>;
    enum : unsigned { Checkable = 1, Checked = 2 };
    struct Entry {
        Item item;
        QMenu* TfFerrovane::*parent;
        const char* name;
        const char* caption;
        unsigned state;
        void (TfFerrovane::*click)();
    };
    static constexpr Entry kMenu[] = {
        {&TfFerrovane::mCalc, nullptr, "mCalc", "Calculation", 0, nullptr},
        {&TfFerrovane::mCalcCapacitance1, &TfFerrovane::mCalc, "mCalcCapacitance1", "Capacitance (given shape)", 0,
         &TfFerrovane::mCalcCapacitance1Click},
        {&TfFerrovane::mCalcCapacitance2, &TfFerrovane::mCalc, "mCalcCapacitance2", "Capacitance (given dielectric)", 0,
         &TfFerrovane::mCalcCapacitance2Click},
        {&TfFerrovane::mCalcCircuits, &TfFerrovane::mCalc, "mCalcCircuits", "Capacitors in series/parallel", 0,
         &TfFerrovane::mCalcCircuitsClick},
        {&TfFerrovane::mCalcCharge, &TfFerrovane::mCalc, "mCalcCharge", "Capacitor charge/discharge", 0,
         &TfFerrovane::mCalcChargeClick},
        {&TfFerrovane::mCalcExit, &TfFerrovane::mCalc, "mCalcExit", "Exit", 0, &TfFerrovane::mCalcExitClick},
        {&TfFerrovane::mOptions, nullptr, "mOptions", "Options", 0, nullptr},
        {&TfFerrovane::mOptionsInput, &TfFerrovane::mOptions, "mOptionsInput", "Capacitance calculation", 0, nullptr},
        {&TfFerrovane::mOptionsInputV, &TfFerrovane::mOptionsInput, "mOptionsInputV", "User input of voltage",
         Checkable | Checked, &TfFerrovane::mOptionsInputVClick},
        {&TfFerrovane::mOptionsInputQ, &TfFerrovane::mOptionsInput, "mOptionsInputQ", "User input of charge", Checkable,
         &TfFerrovane::mOptionsInputQClick},
        {&TfFerrovane::mHelp, nullptr, "mHelp", "Help", 0, nullptr},
        {&TfFerrovane::mHelpHelp, &TfFerrovane::mHelp, "mHelpHelp", "Help", 0, &TfFerrovane::mHelpHelpClick},
        {&TfFerrovane::mHelpAbout, &TfFerrovane::mHelp, "mHelpAbout", "About", 0, &TfFerrovane::mHelpAboutClick},
    };

    // The menu bar is created with the window's designed font.
    design::prepare(*this, kFrame);
    mMenu = menuBar();
    mMenu->setObjectName(QStringLiteral("mMenu"));
    for (const Entry& entry : kMenu) {
        const QString caption = QString::fromUtf8(entry.caption);
        QWidget* parent = entry.parent ? static_cast<QWidget*>(this->*entry.parent) : mMenu;
        if (const auto* submenu = std::get_if<QMenu * TfFerrovane::*>(&entry.item)) {
            auto* menu = new QMenu(caption, parent);
            menu->setObjectName(QString::fromUtf8(entry.name));
            if (entry.parent)
                (this->*entry.parent)->addMenu(menu);
            else
                mMenu->addMenu(menu);
            this->** submenu = menu;
            continue;
        }
        auto* action = new QAction(caption, parent);
        action->setObjectName(QString::fromUtf8(entry.name));
        action->setCheckable(entry.state & Checkable);
        action->setChecked(entry.state & Checked);
        (this->*entry.parent)->addAction(action);
        this->*std::get<QAction * TfFerrovane::*>(entry.item) = action;
        const auto click = entry.click;
        connect(action, &QAction::triggered, this, handlers::handler([this, action, click] {
                    // Qt turns a checkable item's mark round before it reports the click;
                    // turned back, the marks change only where the handlers set them.
                    if (action->isCheckable())
                        action->setChecked(!action->isChecked());
                    (this->*click)();
                }));
    }
}
