#pragma once

#include "core/numbers.h"
#include "core/shown_result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The series/parallel window's calculation: reading and checking its rows,
// the two totals and how the total is shown. Each row's unit list is
// units::kCircuitCapacitances.
namespace ferrovane::circuits {

inline constexpr std::size_t kRowCount = 4;

// A row whose box was left empty; it takes no part in the total. No typed
// capacitance can be -1, since only values greater than 0 are accepted.
inline constexpr double kUnusedRow = -1;

// A row as the window holds it: its box's text and the item selected in its
// unit list (-1 for none).
struct Row {
    std::string text;
    int unitItem;
};

struct Rejection {
    std::string message;             // without the "!" the error box adds
    std::optional<std::size_t> row;  // whose box takes the focus; none: the focus stays
};

// Reads the rows into capacitances, in farads, in row order: an empty text
// (no characters; blanks are text) marks its row unused, any other is read
// as a decimal number and must be greater than 0. The first row that fails
// ends the reading, with its value as read and no row after it looked at; a
// text that is no number throws Failure from the read, the rows before it
// holding their new values. With every row read, fewer than two used rows
// fail too.
std::optional<Rejection> readCapacitances(std::span<const Row, kRowCount> rows, const Separators& separators,
                                          std::span<double, kRowCount> capacitances);

enum class Connection : std::uint8_t { Parallel, Series };

// The total of the used rows in farads, taken in row order. In series the
// reciprocals are summed as 1/C + S and the total is 1/S, so a capacitance
// too small for its reciprocal to be finite makes the total 0.
double total(std::span<const double> capacitances, Connection connection);

// In the unit the main window shows a capacitance in (shownCapacitance):
// microfarads when the total is above 1 µF, nanofarads when above 1 nF,
// otherwise picofarads; a total of exactly 1 µF is shown as 1000 nF. Nothing
// larger than microfarads is ever shown. Unlike the main window's, a total is
// always in the fixed-3 form, however small.
Shown shownTotal(double farads);

}  // namespace ferrovane::circuits
