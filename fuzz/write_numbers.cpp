// The three written forms of any double. Input: one byte picking the
// separators (see settingOf), then the eight bytes of the double in the
// machine's order; missing bytes count as zero.
//
// Each text has its form's shape (the fixed form three decimals, the
// exponent form four significant digits and an "E" with a signed power
// unless it is 0, the general form at most fifteen significant digits,
// positional only for powers -5 to 14), lies within half a unit of its last
// digit of the value (strtold as the judge), and reads back through
// readDecimal with the same separators to a double just as close. The
// general form reads back to a value that writes the same text again.

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/numbers.h"
#include "fuzz_support.h"

namespace {

using ferrovane::Separators;

enum class Form { Fixed3, Exponent4, General };

const char* nameOf(Form form) {
    switch (form) {
        case Form::Fixed3:
            return "writeFixed3";
        case Form::Exponent4:
            return "writeExponent4";
        case Form::General:
            return "writeGeneral";
    }
    return "";
}

std::string write(Form form, double value, const Separators& separators) {
    switch (form) {
        case Form::Fixed3:
            return ferrovane::writeFixed3(value, separators);
        case Form::Exponent4:
            return ferrovane::writeExponent4(value, separators);
        case Form::General:
            return ferrovane::writeGeneral(value, separators);
    }
    return "";
}

// A written number taken apart, its decimal separator already a ".".
struct Parts {
    bool negative = false;
    std::string_view integer;
    std::optional<std::string_view> fraction;
    bool exponent = false;
    char exponentSign = 0;
    std::string_view exponentDigits;
};

std::string_view digitsFrom(std::string_view& rest) {
    std::string_view digits = rest.substr(0, std::min(rest.find_first_not_of("0123456789"), rest.size()));
    rest.remove_prefix(digits.size());
    return digits;
}

std::optional<Parts> partsOf(std::string_view rest) {
    Parts parts;
    if (rest.starts_with('-')) {
        parts.negative = true;
        rest.remove_prefix(1);
    }
    parts.integer = digitsFrom(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        parts.fraction = digitsFrom(rest);
    }
    if (rest.starts_with('E')) {
        rest.remove_prefix(1);
        parts.exponent = true;
        if (rest.starts_with('+') || rest.starts_with('-')) {
            parts.exponentSign = rest.front();
            rest.remove_prefix(1);
        }
        parts.exponentDigits = digitsFrom(rest);
    }
    if (!rest.empty() || parts.integer.empty())
        return std::nullopt;
    return parts;
}

// The power of ten of the first nonzero digit before any "E"; none for zero.
std::optional<int> leadingPower(const Parts& parts) {
    if (auto first = parts.integer.find_first_not_of('0'); first != std::string_view::npos)
        return static_cast<int>(parts.integer.size() - first) - 1;
    if (parts.fraction) {
        if (auto first = parts.fraction->find_first_not_of('0'); first != std::string_view::npos)
            return -static_cast<int>(first) - 1;
    }
    return std::nullopt;
}

// A written power: digits, the first not a zero, few enough for an int.
std::optional<int> powerOf(const Parts& parts) {
    const std::string_view digits = parts.exponentDigits;
    if (digits.empty() || digits.size() > 4 || digits.front() == '0')
        return std::nullopt;
    int power = std::stoi(std::string(digits));
    return parts.exponentSign == '-' ? -power : power;
}

bool noLeadingZero(std::string_view integer) {
    return integer == "0" || !integer.starts_with('0');
}

// Checks the shape of the form and gives the power of ten of the unit in
// which the value was rounded: 10^-3 for the fixed form, the fourth or the
// fifteenth significant digit for the others. None when the shape is wrong.
std::optional<int> roundingUnit(Form form, const Parts& parts, double value) {
    const auto fractionSize = parts.fraction ? static_cast<int>(parts.fraction->size()) : 0;
    const std::optional<int> leading = leadingPower(parts);
    // No "-" on a text whose digits are all zero, and none on a positive value.
    if (parts.negative && (!leading || !std::signbit(value)))
        return std::nullopt;
    switch (form) {
        case Form::Fixed3:
            if (parts.exponent || fractionSize != 3 || !noLeadingZero(parts.integer))
                return std::nullopt;
            return -3;
        case Form::Exponent4: {
            if (parts.integer.size() != 1 || fractionSize != 3)
                return std::nullopt;
            if (!leading)
                return !parts.exponent && value == 0 ? std::optional(-3) : std::nullopt;
            if (parts.integer == "0" || (parts.exponent && parts.exponentSign == 0))
                return std::nullopt;
            std::optional<int> power = parts.exponent ? powerOf(parts) : std::optional(0);
            if (!power)
                return std::nullopt;
            return *power - 3;
        }
        case Form::General: {
            if (!leading)
                return value == 0 && !parts.fraction && !parts.exponent && parts.integer == "0" ? std::optional(-14)
                                                                                                : std::nullopt;
            if (parts.fraction && (parts.fraction->empty() || parts.fraction->ends_with('0')))
                return std::nullopt;
            int power = 0;
            int significant = 0;
            if (parts.exponent) {
                std::optional<int> written = powerOf(parts);
                if (parts.integer.size() != 1 || parts.integer == "0" || parts.exponentSign == '+' || !written ||
                    (*written >= -5 && *written <= 14))
                    return std::nullopt;
                power = *written;
                significant = 1 + fractionSize;
            } else {
                if (!noLeadingZero(parts.integer) || *leading < -5 || *leading > 14)
                    return std::nullopt;
                power = *leading;
                significant = power + fractionSize + 1;
            }
            if (significant > 15)
                return std::nullopt;
            return power - 14;
        }
    }
    return std::nullopt;
}

// text with its decimal separator as "."; none when it holds a "." that is
// not the decimal separator, or a thousands separator.
std::optional<std::string> normalised(std::string_view text, const Separators& separators) {
    const std::string& decimal = separators.decimal;
    const std::string& thousands = separators.thousands;
    if (decimal != "." && text.find('.') != std::string_view::npos)
        return std::nullopt;
    if (!thousands.empty() && thousands != decimal && text.find(thousands) != std::string_view::npos)
        return std::nullopt;
    return fuzz::withPointForDecimal(text, decimal);
}

long double unitOfLastPlace(double value) {
    int exponent = 0;
    std::frexp(value, &exponent);
    return std::ldexp(1.0L, value == 0 ? -1074 : std::max(exponent - 53, -1074));
}

std::string exact(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return text;
}

void checkForm(Form form, double value, const fuzz::Setting& setting) {
    const Separators& separators = setting.separators;
    const std::string text = write(form, value, separators);
    auto where = [&] {
        return std::string(nameOf(form)) + "(" + exact(value) + ") under the " + setting.name + " setting gives " +
               fuzz::shown(text);
    };

    if (std::isnan(value) || std::isinf(value)) {
        const char* expected = std::isnan(value) ? "NaN" : value < 0 ? "-Inf" : "Inf";
        if (text != expected)
            fuzz::violated(where() + ", not " + expected);
        return;
    }

    std::optional<std::string> ascii = normalised(text, separators);
    std::optional<Parts> parts = ascii ? partsOf(*ascii) : std::nullopt;
    std::optional<int> unit = parts ? roundingUnit(form, *parts, value) : std::nullopt;
    if (!unit)
        fuzz::violated(where() + ", which has not the form's shape");
    const long double halfUnit = 0.5L * std::pow(10.0L, *unit) * (1 + 1e-15L);

    const long double written = strtold_l(ascii->c_str(), nullptr, fuzz::cLocale());
    if (std::fabs(written - value) > halfUnit + std::ldexp(std::fabs(written), -63))
        fuzz::violated(where() + ", more than half a unit of its last digit away");

    double readBack = 0;
    try {
        readBack = ferrovane::readDecimal(text, separators);
    } catch (const ferrovane::Failure& failure) {
        // Texts of 256 bytes or more are not read, nor a value that rounded
        // past the largest double.
        bool beyondDouble = std::isinf(strtod_l(ascii->c_str(), nullptr, fuzz::cLocale()));
        if (text.size() < 256 && !beyondDouble)
            fuzz::violated(where() + ", which does not read back: " + failure.what());
        return;
    }
    if (std::fabs(static_cast<long double>(readBack) - value) > halfUnit + unitOfLastPlace(readBack) / 2)
        fuzz::violated(where() + ", which reads back as " + exact(readBack));
    if (form == Form::General) {
        std::string again = ferrovane::writeGeneral(readBack, separators);
        if (again != text)
            fuzz::violated(where() + ", which reads back as " + exact(readBack) + " written " + fuzz::shown(again));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const fuzz::Setting& setting = fuzz::settingOf(static_cast<char>(data[0]));
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, data + 1, std::min(size - 1, sizeof bytes));
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    for (Form form : {Form::Fixed3, Form::Exponent4, Form::General})
        checkForm(form, value, setting);
    return 0;
}
