#pragma once

#include <array>
#include <span>
#include <string_view>

// The arithmetic of the series/parallel window: unit factors of its lists,
// the two totals and the unit the total is shown in.
namespace ferrovane::circuits {

struct Unit {
    std::string_view name;  // UTF-8, as the window's lists and unit label show it
    double farads;          // one of the unit in farads
};

// The items of each row's unit list, by position.
inline constexpr std::array<Unit, 3> kUnits{{
    {"\u00B5F", 1e-6},
    {"nF", 1e-9},
    {"pF", 1e-12},
}};

// A row whose box was left empty; it takes no part in the total. No typed
// capacitance can be -1, since only values greater than 0 are accepted.
inline constexpr double kUnusedRow = -1;

enum class Connection { Parallel, Series };

// The total of the used rows in farads, taken in row order. In series the
// reciprocals are summed as 1/C + S and the total is 1/S, so a capacitance
// too small for its reciprocal to be finite makes the total 0.
double total(std::span<const double> capacitances, Connection connection);

struct ShownTotal {
    double value;  // in unit
    std::string_view unit;
};

// Microfarads when the total is above 1 µF, nanofarads when above 1 nF,
// otherwise picofarads; a total of exactly 1 µF is shown as 1000 nF. Nothing
// larger than microfarads is ever shown.
ShownTotal shownTotal(double farads);

}  // namespace ferrovane::circuits
