#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ferrovane {

// The user's regional separators. Both are UTF-8 strings, since a locale may
// use a multi-byte group separator (a narrow no-break space, for instance).
struct Separators {
    std::string decimal = ".";
    std::string thousands = ",";
};

// Reads a decimal number as typed into a box: blanks (any byte up to 32) at
// both ends, an optional sign, digits with at most one decimal separator, an
// optional exponent. The thousands separator is not allowed (unless it is
// the decimal separator as well), nor a "." when the decimal separator is
// something else. The value is the nearest double; a value too small for a
// double reads as zero of its sign, one too large fails. Throws Failure with
// "\"<text>\" is an invalid float" for anything else, quoting text as
// quote() does (core/quote.h), and for texts of 256 bytes or more once the
// blanks are trimmed.
double readDecimal(std::string_view text, const Separators& separators);

// The same reading without the failure: no value for a text that is no
// number.
std::optional<double> tryReadDecimal(std::string_view text, const Separators& separators);

// The failure of readDecimal, for a text refused before it is read.
[[noreturn]] void throwInvalidFloat(std::string_view text);

// Reads a whole number: leading spaces or tabs, an optional sign, decimal
// digits, nothing after them. Throws Failure with
// "\"<text>\" is an invalid integer" for anything else, including values
// outside the 32-bit range, quoting text as quote() does.
std::int32_t readWhole(std::string_view text);

// The three written forms. Rounding is done on the exact binary value with
// halves away from zero; a value whose written digits are all zero never
// carries a "-". Infinities and NaN are written "Inf", "-Inf" and "NaN".

// Three decimals, positional notation however large: 1234567 -> "1234567.000".
std::string writeFixed3(double value, const Separators& separators);

// Four significant digits, "E" and a signed exponent unless it is 0:
// 25000 -> "2.500E+4", 5 -> "5.000", 0 -> "0.000".
std::string writeExponent4(double value, const Separators& separators);

// Fifteen significant digits, trailing zeros removed; positional for decimal
// exponents -5 to 14, otherwise "1.5E20", "2.5E-7".
std::string writeGeneral(double value, const Separators& separators);

}  // namespace ferrovane
