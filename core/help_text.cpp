#include "core/help_text.h"

#include <array>
#include <utility>

namespace ferrovane {
namespace {

// Lines 40 and 41 keep their two blanks after the first "V0" and before
// "(T = -t/τ)": the formulas line up that way in the fixed-width font.
constexpr std::array<std::string_view, 42> kStoredLines{
    "\"Ferrovane\" is a simple application, that you can use to do some basic calculations concerning capacitors and "
    "capacitor circuits. Calculations available (menu \"Calculation\"):",
    "",
    "Capacitance (given shape).",
    "--------------------------",
    "For a capacitor of given shape (parallel plates, interleaved, spherical, cylindrical), calculate the capacitance "
    "and, knowing the voltage, calculate the charge (resp. knowing the charge, calculate the voltage), as well as the "
    "energy, that capacitor can store. For parallel plates, the (constant) electric field is also calculated.",
    "To choose between voltage or charge input, use the corr. item in the \"Options\" menu. The parameters, describing "
    "the capacitor, depend on its shape, of course. Note, that for an interleaved capacitor, you have to choose a "
    "number of plates of 3 or more. The dielectric constant has to be entered manually: 1 for vacuum, values > 1 for "
    "other materials.",
    "",
    "Capacitance (given dielectric).",
    "-------------------------------",
    "For a parallel plates capacitor, calculate the capacitance and, knowing the voltage, calculate the charge (resp. "
    "knowing the charge, calculate the voltage), as well as the (maximum) capacitor energy and the (constant) electric "
    "field. The dielectric constant is chosen from one of the 4 material lists: natural materials, ceramic, plastic "
    "film and electrolytes.",
    "",
    "Capacitors in series/parallel.",
    "------------------------------",
    "Calculation of the total capacitance of 2, 3 or 4 capacitors in series or in parallel. Just leave blank the "
    "fields for the capacitors, that aren't used. Note, that this calculation is done in a separate window.",
    "",
    "Capacitor charge/discharge.",
    "---------------------------",
    "In a simple capacitor DC circuit, calculate the relevant values for the charge resp. discharge of the capacitor "
    "through a resistor. The application calculates the maximum capacitor voltage, the maximum current, the time "
    "constant and the charging/discharging time. You also have the possibility to calculate the voltage and current at "
    "a given time. To do this, enter a time value in the corr. text field (if this field is left blank, no such "
    "calculation is done). To choose a time, that is a multiple of the time constant, you may use the \"τ\" button to "
    "enter values like \"τ\", \"2τ\"... This calculation is done in a separate window.",
    "",
    "Formulas used by the application.",
    "=================================",
    "",
    "Capacitance calculations.",
    "-------------------------",
    "Permittivity of free space ε0 = 8.85 × 10-12 C²/N⋅m²",
    "Parallel plates capacitor: C = κε0 · A/d",
    "Interleaved capacitor: C = (κε0 · A/d) · (n - 1)",
    "Spherical capacitor: C = 4πκε0 · [r1r2 / (r2 - r1)]",
    "Cylindrical capacitor: C = (2πκε0 · l) / ln(r2/r1)",
    "For a given voltage: Q = CV and W = ½CV²",
    "For a parallel plates capacitor, the electric field can be assumed constant: E = V/d",
    "",
    "Capacitors in parallel and in series.",
    "-------------------------------------",
    "Capacitors in parallel: C = C1 + C2 + C3 ...",
    "Capacitors in series: 1/C = 1/C1 + 1/C2 + 1/C3 ...",
    "",
    "DC circuits: Charge and discharge of a capacitor.",
    "-------------------------------------------------",
    "Charge: V(t) = V0  · (1 - eᵀ) and I(t) = (V0 / R) · eᵀ  (T = -t/τ)",
    "Discharge: V(t) = V0  · eᵀ and I(t) = -(V0 / R) · eᵀ  (T = -t/τ)",
    "Time constant: τ = RC, the capacitor is considered to be fully (dis)charged at t = 5τ",
};

constexpr std::pair<std::string_view, std::string_view> kRewrites[] = {
    {"ε0", "ε₀"}, {"r1", "r₁"}, {"r2", "r₂"}, {"C1", "C₁"},
    {"C2", "C₂"}, {"C3", "C₃"}, {"V0", "V₀"}, {"10-12", "10⁻¹²"},
};

void replaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
}

}  // namespace

std::span<const std::string_view> storedHelpLines() {
    return kStoredLines;
}

const std::string& storedHelpText() {
    static const std::string text = [] {
        std::string joined(kStoredLines.front());
        for (std::string_view line : storedHelpLines().subspan(1)) {
            joined += '\n';
            joined += line;
        }
        return joined;
    }();
    return text;
}

std::string rewriteHelpFormulas(std::string text) {
    for (const auto& [pattern, replacement] : kRewrites)
        replaceAll(text, pattern, replacement);
    return text;
}

}  // namespace ferrovane
