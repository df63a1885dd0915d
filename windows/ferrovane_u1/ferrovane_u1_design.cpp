#include "windows/ferrovane_u1/ferrovane_u1.h"

#include "app/accessible.h"
#include "app/design.h"
#include "app/handlers.h"
#include "app/keyboard.h"
#include "app/qt_faults/menus.h"
#include "app/rows.h"
#include "core/units.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cstdint>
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

using design::Bold;
using design::Control;
using design::Heading;
using design::Hidden;
using design::Picture;
using design::Result;
using design::Selected;
using namespace ferrovane::units;

// What the picture box shows for each shape, for screen readers.
constexpr picture::Described kPictures[] = {
    {":/designed/calc.jpg",
     "Parallel-plate capacitor: plate area A, plate distance d, dielectric κ between the plates"},
    {"plates.jpg", "Parallel-plate capacitor: plate area A, plate distance d, dielectric κ between the plates"},
    {"interleaved.jpg", "Interleaved capacitor: n plates of area A, joined alternately, at distance d"},
    {"sphere.jpg", "Spherical capacitor: inner radius r₁, outer radius r₂, dielectric κ between the spheres"},
    {"cylinder.jpg", "Cylindrical capacitor: inner radius r₁, outer radius r₂, length l, dielectric κ"},
};

constexpr Control kDesign[] = {
    {DESIGNED(TfFerrovane, stTitle), .geometry = {10, 10, 729, 30},
     .text = "Capacitance for capacitor with given shape.", .flags = Bold | Heading, .fontHeight = 20},
    {DESIGNED(TfFerrovane, rbCapacitor1), .geometry = {10, 56, 202, 27}, .text = " Parallel plate capacitor",
     .flags = Selected},
    {DESIGNED(TfFerrovane, rbCapacitor2), .geometry = {260, 56, 189, 27}, .text = " Interleaved capacitor"},
    {DESIGNED(TfFerrovane, rbCapacitor3), .geometry = {497, 56, 173, 27}, .text = " Spherical capacitor"},
    {DESIGNED(TfFerrovane, rbCapacitor4), .geometry = {719, 56, 182, 27}, .text = " Cylindrical capacitor"},
    {DESIGNED(TfFerrovane, imCalc), .geometry = {10, 104, 244, 195}, .text = ":/designed/calc.jpg", .flags = Picture,
     .pictures = kPictures},
    {DESIGNED(TfFerrovane, laParam0), .geometry = {280, 108, 161, 23}, .text = "Area of the plates (A)"},
    {DESIGNED(TfFerrovane, edParam0), .geometry = {456, 104, 100, 31}},
    {DESIGNED(TfFerrovane, cobUPlatesArea), .geometry = {564, 104, 69, 31}, .text = kLines<kPlateAreas>.data()},
    {DESIGNED(TfFerrovane, cobUCylinderRadius1), .geometry = {618, 104, 69, 31}, .text = kLines<kLengths>.data(),
     .flags = Hidden},
    {DESIGNED(TfFerrovane, laParam1), .geometry = {280, 149, 138, 23}, .text = "Plates distance (d)"},
    {DESIGNED(TfFerrovane, edParam1), .geometry = {456, 145, 100, 31}},
    {DESIGNED(TfFerrovane, cobUPlatesDistance), .geometry = {564, 145, 69, 31}, .text = kLines<kPlateDistances>.data()},
    {DESIGNED(TfFerrovane, cobUCylinderRadius2), .geometry = {618, 145, 69, 31}, .text = kLines<kLengths>.data(),
     .flags = Hidden},
    {DESIGNED(TfFerrovane, laParam2), .geometry = {280, 190, 158, 23}, .text = "Number of plates (n)"},
    {DESIGNED(TfFerrovane, edParam2), .geometry = {456, 186, 100, 31}},
    {DESIGNED(TfFerrovane, cobUCylinderLength), .geometry = {564, 186, 69, 31}, .text = kLines<kLengths>.data(),
     .flags = Hidden},
    {DESIGNED(TfFerrovane, cobDielectrics), .geometry = {648, 186, 187, 31},
     .text = "Vacuum\nAir\nBakelite\nFused quartz\nNylon\nPaper\nPyrex glass\nSilicon oil\nWater", .flags = Hidden},
    {DESIGNED(TfFerrovane, laParam3), .geometry = {280, 231, 165, 23}, .text = "Dielectric constant (κ)"},
    {DESIGNED(TfFerrovane, edParam3), .geometry = {456, 227, 100, 31}},
    {DESIGNED(TfFerrovane, laParam4), .geometry = {280, 272, 119, 23}, .text = "Capacitance (C)"},
    {DESIGNED(TfFerrovane, edParam4), .geometry = {456, 268, 100, 31}, .flags = Result},
    {DESIGNED(TfFerrovane, laUParam4), .geometry = {564, 272, 18, 23}, .text = "pF"},
    {DESIGNED(TfFerrovane, laParam5), .geometry = {719, 108, 149, 23}, .text = "Charge plate 1 (Q1)"},
    {DESIGNED(TfFerrovane, edParam5), .geometry = {895, 104, 100, 31}, .flags = Result},
    {DESIGNED(TfFerrovane, cobUPlatesCharge1), .geometry = {1003, 104, 69, 31}, .text = kLines<kCharges>.data(),
     .current = 1},
    {DESIGNED(TfFerrovane, laUPlatesCharge1), .geometry = {1016, 108, 21, 23}, .text = "µC", .flags = Hidden},
    {DESIGNED(TfFerrovane, laParam6), .geometry = {719, 149, 149, 23}, .text = "Charge plate 2 (Q2)"},
    {DESIGNED(TfFerrovane, edParam6), .geometry = {895, 145, 100, 31}, .flags = Result},
    {DESIGNED(TfFerrovane, laUPlatesCharge2), .geometry = {1003, 149, 21, 23}, .text = "µC"},
    {DESIGNED(TfFerrovane, laParam7), .geometry = {719, 190, 160, 23}, .text = "Capacitor voltage (V)"},
    {DESIGNED(TfFerrovane, edParam7), .geometry = {895, 186, 100, 31}},
    {DESIGNED(TfFerrovane, laUParam7), .geometry = {1003, 190, 11, 23}, .text = "V"},
    {DESIGNED(TfFerrovane, laParam8), .geometry = {719, 231, 161, 23}, .text = "Capacitor energy (W)"},
    {DESIGNED(TfFerrovane, edParam8), .geometry = {895, 227, 100, 31}, .flags = Result},
    {DESIGNED(TfFerrovane, laUParam8), .geometry = {1003, 231, 6, 23}, .text = "J"},
    {DESIGNED(TfFerrovane, laParam9), .geometry = {719, 272, 115, 23}, .text = "Electric field (E)"},
    {DESIGNED(TfFerrovane, edParam9), .geometry = {895, 268, 100, 31}, .flags = Result},
    {DESIGNED(TfFerrovane, laUParam9), .geometry = {1003, 272, 33, 23}, .text = "V/m"},
    {DESIGNED(TfFerrovane, btCalc), .geometry = {978, 320, 94, 31}, .text = "Calculate", .flags = Bold,
     .fontHeight = 17},
    {DESIGNED(TfFerrovane, rbDielectrics1), .geometry = {10, 324, 160, 27}, .text = " Natural materials",
     .flags = Hidden},
    {DESIGNED(TfFerrovane, rbDielectrics2), .geometry = {286, 324, 91, 27}, .text = " Ceramic", .flags = Hidden},
    {DESIGNED(TfFerrovane, rbDielectrics3), .geometry = {493, 324, 110, 27}, .text = " Plastic film", .flags = Hidden},
    {DESIGNED(TfFerrovane, rbDielectrics4), .geometry = {719, 324, 115, 27}, .text = " Electrolytes", .flags = Hidden},
};

// The order Tab goes through the controls.
constexpr std::string_view kTabOrder[] = {"edParam0",
                                          "edParam1",
                                          "edParam2",
                                          "edParam3",
                                          "edParam5",
                                          "edParam7",
                                          "btCalc",
                                          "rbCapacitor1",
                                          "rbCapacitor2",
                                          "rbCapacitor3",
                                          "rbCapacitor4",
                                          "rbDielectrics1",
                                          "rbDielectrics2",
                                          "rbDielectrics3",
                                          "rbDielectrics4",
                                          "cobUPlatesArea",
                                          "cobUPlatesDistance",
                                          "cobUPlatesCharge1",
                                          "stTitle",
                                          "cobUCylinderLength",
                                          "cobUCylinderRadius1",
                                          "cobUCylinderRadius2",
                                          "edParam4",
                                          "edParam6",
                                          "edParam9",
                                          "edParam8",
                                          "cobDielectrics"};

// The alternative controls lie over the ones they replace, taking one edge
// of theirs. The rule is applied to the design itself, in design units: the
// builder scales every edge from there, on the first screen and again on
// any screen of another dpi, so the overlays can never drift apart.
enum class Edge : std::uint8_t { Left, Top };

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
        if (name == control.name)
            return control.geometry;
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
    design::build(*this, *centralWidget(), kFrame, kLaidOut.controls, kTabOrder);
    rows::set(*this, kRows);

    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {laParam0, edParam0}, {laParam1, edParam1}, {laParam2, edParam2}, {laParam3, edParam3}, {laParam4, edParam4},
        {laParam5, edParam5}, {laParam6, edParam6}, {laParam7, edParam7}, {laParam8, edParam8}, {laParam9, edParam9}};
    for (auto [label, box] : rows)
        label->setBuddy(box);
    accessible::followCaptions(this);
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
    enum : std::uint8_t { Checkable = 1, Checked = 2, OpensWindow = 4 };
    struct Entry {
        Item item;
        QMenu* TfFerrovane::* parent;
        const char* name;
        const char* caption;
        std::uint8_t state;
        void (TfFerrovane::*click)();
    };
    static constexpr Entry kMenu[] = {
        {&TfFerrovane::mCalc, nullptr, "mCalc", "Calculation", 0, nullptr},
        {&TfFerrovane::mCalcCapacitance1, &TfFerrovane::mCalc, "mCalcCapacitance1", "Capacitance (given shape)", 0,
         &TfFerrovane::mCalcCapacitance1Click},
        {&TfFerrovane::mCalcCapacitance2, &TfFerrovane::mCalc, "mCalcCapacitance2", "Capacitance (given dielectric)", 0,
         &TfFerrovane::mCalcCapacitance2Click},
        {&TfFerrovane::mCalcCircuits, &TfFerrovane::mCalc, "mCalcCircuits", "Capacitors in series/parallel",
         OpensWindow, &TfFerrovane::mCalcCircuitsClick},
        {&TfFerrovane::mCalcCharge, &TfFerrovane::mCalc, "mCalcCharge", "Capacitor charge/discharge", OpensWindow,
         &TfFerrovane::mCalcChargeClick},
        {&TfFerrovane::mCalcExit, &TfFerrovane::mCalc, "mCalcExit", "Exit", 0, &TfFerrovane::mCalcExitClick},
        {&TfFerrovane::mOptions, nullptr, "mOptions", "Options", 0, nullptr},
        {&TfFerrovane::mOptionsInput, &TfFerrovane::mOptions, "mOptionsInput", "Capacitance calculation", 0, nullptr},
        {&TfFerrovane::mOptionsInputV, &TfFerrovane::mOptionsInput, "mOptionsInputV", "User input of voltage",
         Checkable | Checked, &TfFerrovane::mOptionsInputVClick},
        {&TfFerrovane::mOptionsInputQ, &TfFerrovane::mOptionsInput, "mOptionsInputQ", "User input of charge", Checkable,
         &TfFerrovane::mOptionsInputQClick},
        {&TfFerrovane::mHelp, nullptr, "mHelp", "Help", 0, nullptr},
        {&TfFerrovane::mHelpHelp, &TfFerrovane::mHelp, "mHelpHelp", "Help", OpensWindow, &TfFerrovane::mHelpHelpClick},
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
        if (entry.state & OpensWindow)
            menus::opensWindow(action);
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
