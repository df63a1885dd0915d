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

// Every unit the program reads or writes, by what it is. A list is made of
// them in its own order, and a result picks its units by name, so a list
// can gain, lose or reorder items without moving any result's unit.
inline constexpr Unit kSquareMetre{"m\u00B2"};
inline constexpr Unit kSquareDecimetre{"dm\u00B2", 1, 100};
inline constexpr Unit kSquareCentimetre{"cm\u00B2", 1, 10000};
// The plate distance's box is in millimetres: the number is made metres
// first, and "µm" divides it by 1000 after that.
inline constexpr Unit kMillimetre{"mm", 0.001};
inline constexpr Unit kMicrometre{"\u00B5m", 0.001, 1000};
inline constexpr Unit kMetre{"m"};
inline constexpr Unit kDecimetre{"dm", 1, 10};
inline constexpr Unit kCentimetre{"cm", 1, 100};
inline constexpr Unit kMillicoulomb{"mC", 1, 1000};
inline constexpr Unit kMicrocoulomb{"\u00B5C", 1, 1000000};
inline constexpr Unit kNanocoulomb{"nC", 1, 1000000000};
inline constexpr Unit kVolt{"V"};
inline constexpr Unit kMillivolt{"mV", 0.001};
inline constexpr Unit kOhm{"\u03A9"};
inline constexpr Unit kKiloohm{"k\u03A9", 1000};
inline constexpr Unit kMegaohm{"M\u03A9", 1000000};
inline constexpr Unit kMicrofarad{"\u00B5F", 1e-6};
inline constexpr Unit kNanofarad{"nF", 1e-9};
inline constexpr Unit kPicofarad{"pF", 1e-12};
inline constexpr Unit kSecond{"s"};
inline constexpr Unit kMillisecond{"ms", 0.001};
// Shown only, never typed.
inline constexpr Unit kJoule{"J"};
inline constexpr Unit kMillijoule{"mJ", 0.001};
inline constexpr Unit kVoltPerMetre{"V/m"};
inline constexpr Unit kAmpere{"A"};
inline constexpr Unit kMilliampere{"mA", 0.001};
inline constexpr Unit kMicroampere{"\u00B5A", 1e-6};

// The lists, each in the order it shows its items. Lists that offer the
// same units today still have a table each, so that one can change alone.
inline constexpr Unit kPlateAreas[] = {kSquareMetre, kSquareDecimetre, kSquareCentimetre};
inline constexpr Unit kPlateDistances[] = {kMillimetre, kMicrometre};
// The radii and the cylinder's length.
inline constexpr Unit kLengths[] = {kMetre, kDecimetre, kCentimetre};
inline constexpr Unit kCharges[] = {kMillicoulomb, kMicrocoulomb, kNanocoulomb};
// The charge/discharge window's lists.
inline constexpr Unit kSourceVoltages[] = {kVolt, kMillivolt};
inline constexpr Unit kResistances[] = {kOhm, kKiloohm, kMegaohm};
inline constexpr Unit kRcCapacitances[] = {kMicrofarad, kNanofarad, kPicofarad};
inline constexpr Unit kTimes[] = {kSecond, kMillisecond};
// Each row's list of the series/parallel window.
inline constexpr Unit kCircuitCapacitances[] = {kMicrofarad, kNanofarad, kPicofarad};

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
