#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// The unit lists of the windows, one table each: the items in the order the
// list shows them, each with what makes a number typed in it SI.
namespace ferrovane::units {

// A number typed in this unit is multiplied by times and the product then
// divided by per. Both stay apart because 1/100 and the like have no exact
// double: the designed conversions divide, and dividing by the reciprocal
// could move a result's last digit.
struct Unit {
    std::string_view text;  // UTF-8, as the list shows it
    double times = 1;
    double per = 1;
};

using List = std::span<const Unit>;

inline constexpr Unit kPlateAreas[] = {{"m\u00B2"}, {"dm\u00B2", 1, 100}, {"cm\u00B2", 1, 10000}};
// The plate distance's box is in millimetres: the number is made metres
// first, and "µm" divides it by 1000 after that.
inline constexpr Unit kPlateDistances[] = {{"mm", 0.001}, {"\u00B5m", 0.001, 1000}};
// The radii and the cylinder's length.
inline constexpr Unit kLengths[] = {{"m"}, {"dm", 1, 10}, {"cm", 1, 100}};
inline constexpr Unit kCharges[] = {{"mC", 1, 1000}, {"\u00B5C", 1, 1000000}, {"nC", 1, 1000000000}};
inline constexpr Unit kVoltages[] = {{"V"}, {"mV", 0.001}};
inline constexpr Unit kResistances[] = {{"\u03A9"}, {"k\u03A9", 1000}, {"M\u03A9", 1000000}};
inline constexpr Unit kCapacitances[] = {{"\u00B5F", 1e-6}, {"nF", 1e-9}, {"pF", 1e-12}};
inline constexpr Unit kTimes[] = {{"s"}, {"ms", 0.001}};

// The number typed with item `item` of the list selected, in SI units. A
// list with no item selected (-1), or an index past its items, leaves the
// number as typed: it is taken as already in SI units.
double inSI(List list, int item, double typed);

// The item of list that reads text; -1 when none does.
int itemOf(List list, std::string_view text);

namespace detail {

template <const auto& list>
constexpr auto lines() {
    constexpr std::size_t size = [] {
        std::size_t bytes = 0;
        for (const Unit& unit : list)
            bytes += unit.text.size() + 1;
        return bytes;
    }();
    std::array<char, size> text{};
    std::size_t at = 0;
    for (const Unit& unit : list) {
        for (const char c : unit.text)
            text[at++] = c;
        text[at++] = '\n';
    }
    text[size - 1] = '\0';  // in place of the last item's line end
    return text;
}

}  // namespace detail

// A list's items as one text, an item a line, the way a window's design
// gives a drop-down list its items: kLines<kTimes>.data() is "s\nms".
template <const auto& list>
inline constexpr auto kLines = detail::lines<list>();

}  // namespace ferrovane::units
