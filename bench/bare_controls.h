#pragma once

// The bare window's menu and controls, plainly: the main window's as it
// starts on a screen of 96 dpi, where a design unit is 0.8 pixels, each
// edge rounded. A test holds them to the main window the program builds, so
// the yardstick cannot drift from the window it stands for.
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QString>

namespace bare {

enum class Kind { Label, Picture, Edit, Result, List, Radio, Button };
enum : unsigned { Hidden = 1, Bold = 2, Checked = 4 };

struct Plain {
    Kind kind;
    QRect geometry;
    const char* text;
    unsigned flags = 0;
    int fontPixels = 0;
    int current = 0;
};

inline constexpr Plain kControls[] = {
    {Kind::Label, {8, 8, 583, 24}, "Capacitance for capacitor with given shape.", Bold, 16},
    {Kind::Radio, {8, 45, 162, 21}, " Parallel plate capacitor", Checked},
    {Kind::Radio, {208, 45, 151, 21}, " Interleaved capacitor"},
    {Kind::Radio, {398, 45, 138, 21}, " Spherical capacitor"},
    {Kind::Radio, {575, 45, 146, 21}, " Cylindrical capacitor"},
    {Kind::Picture, {8, 83, 195, 156}, ":/designed/calc.jpg"},
    {Kind::Label, {224, 86, 129, 19}, "Area of the plates (A)"},
    {Kind::Edit, {365, 83, 80, 25}, ""},
    {Kind::List, {451, 83, 55, 25}, "m²\ndm²\ncm²"},
    {Kind::List, {451, 83, 55, 25}, "m\ndm\ncm", Hidden},
    {Kind::Label, {224, 119, 110, 19}, "Plates distance (d)"},
    {Kind::Edit, {365, 116, 80, 25}, ""},
    {Kind::List, {451, 116, 55, 25}, "mm\nµm"},
    {Kind::List, {451, 116, 55, 25}, "m\ndm\ncm", Hidden},
    {Kind::Label, {224, 152, 126, 18}, "Number of plates (n)", Hidden},
    {Kind::Edit, {365, 149, 80, 25}, "", Hidden},
    {Kind::List, {451, 149, 55, 25}, "m\ndm\ncm", Hidden},
    {Kind::List,
     {365, 149, 149, 25},
     "Vacuum\nAir\nBakelite\nFused quartz\nNylon\nPaper\nPyrex glass\nSilicon oil\nWater",
     Hidden},
    {Kind::Label, {224, 185, 132, 18}, "Dielectric constant (κ)"},
    {Kind::Edit, {365, 182, 80, 24}, ""},
    {Kind::Label, {224, 218, 95, 18}, "Capacitance (C)"},
    {Kind::Result, {365, 214, 80, 25}, ""},
    {Kind::Label, {451, 218, 15, 18}, "pF"},
    {Kind::Label, {575, 86, 119, 19}, "Charge plate 1 (Q₁)"},
    {Kind::Result, {716, 83, 80, 25}, ""},
    {Kind::List, {802, 83, 56, 25}, "mC\nµC\nnC", Hidden, 0, 1},
    {Kind::Label, {802, 86, 17, 19}, "µC"},
    {Kind::Label, {575, 119, 119, 19}, "Charge plate 2 (Q₂)"},
    {Kind::Result, {716, 116, 80, 25}, ""},
    {Kind::Label, {802, 119, 17, 19}, "µC"},
    {Kind::Label, {575, 152, 128, 18}, "Capacitor voltage (V)"},
    {Kind::Edit, {716, 149, 80, 25}, ""},
    {Kind::Label, {802, 152, 9, 18}, "V"},
    {Kind::Label, {575, 185, 129, 18}, "Capacitor energy (W)"},
    {Kind::Result, {716, 182, 80, 24}, ""},
    {Kind::Label, {802, 185, 5, 18}, "J"},
    {Kind::Label, {575, 218, 92, 18}, "Electric field (E)"},
    {Kind::Result, {716, 214, 80, 25}, ""},
    {Kind::Label, {802, 218, 27, 18}, "V/m"},
    {Kind::Button, {782, 256, 76, 25}, "Calculate", Bold, 14},
    {Kind::Radio, {8, 45, 128, 21}, " Natural materials", Hidden},
    {Kind::Radio, {229, 45, 73, 21}, " Ceramic", Hidden},
    {Kind::Radio, {394, 45, 88, 21}, " Plastic film", Hidden},
    {Kind::Radio, {575, 45, 92, 21}, " Electrolytes", Hidden},
};

// The main window's font at 96 dpi: its designed face at 17 design units.
inline constexpr int kFontPixels = 14;

inline void addMenus(QMenuBar* bar) {
    QMenu* calculation = bar->addMenu(QStringLiteral("Calculation"));
    for (const char* item : {"Capacitance (given shape)", "Capacitance (given dielectric)",
                             "Capacitors in series/parallel", "Capacitor charge/discharge", "Exit"})
        calculation->addAction(QString::fromUtf8(item));
    QMenu* input = bar->addMenu(QStringLiteral("Options"))->addMenu(QStringLiteral("Capacitance calculation"));
    for (const char* item : {"User input of voltage", "User input of charge"})
        input->addAction(QString::fromUtf8(item))->setCheckable(true);
    input->actions().front()->setChecked(true);
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
}

}  // namespace bare
