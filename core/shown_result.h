#pragma once

#include <cstdint>
#include <string_view>

namespace ferrovane {

// The two forms the windows write results in (the number writers of
// core/numbers.h): three decimals, or four significant digits with an
// exponent.
enum class NumberForm : std::uint8_t { Fixed3, Exponent4 };

// A result as a window shows it: the value scaled to the unit written beside
// it, and the form its number is written in. The core decides all three.
struct Shown {
    double value;
    NumberForm form;
    std::string_view unit;  // UTF-8
};

}  // namespace ferrovane
