#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "core/blanks.h"
#include "core/failure.h"
#include "core/quote.h"

namespace ferrovane {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view takeDigits(std::string_view& rest) {
    std::size_t n = 0;
    while (n < rest.size() && isDigit(rest[n]))
        ++n;
    std::string_view digits = rest.substr(0, n);
    rest.remove_prefix(n);
    return digits;
}

bool takeSign(std::string_view& rest) {
    if (rest.empty() || (rest.front() != '+' && rest.front() != '-'))
        return false;
    bool negative = rest.front() == '-';
    rest.remove_prefix(1);
    return negative;
}

struct DecimalParts {
    bool negative = false;
    std::string_view integer;
    std::string_view fraction;
    bool exponentNegative = false;
    std::string_view exponent;
};

// Checks the whole grammar ourselves: from_chars would also take "inf",
// "nan" and a mantissa followed by a dangling "e", and stops silently at
// the first character it does not like.
std::optional<DecimalParts> splitDecimal(std::string_view s) {
    DecimalParts parts;
    parts.negative = takeSign(s);
    parts.integer = takeDigits(s);
    if (!s.empty() && s.front() == '.') {
        s.remove_prefix(1);
        parts.fraction = takeDigits(s);
    }
    if (parts.integer.empty() && parts.fraction.empty())
        return std::nullopt;
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        s.remove_prefix(1);
        parts.exponentNegative = takeSign(s);
        parts.exponent = takeDigits(s);
        if (parts.exponent.empty())
            return std::nullopt;
    }
    if (!s.empty())
        return std::nullopt;
    return parts;
}

// from_chars reports overflow and underflow alike, without a value. The
// power of ten of the leading digit tells them apart: it is at least 308 on
// overflow and at most -324 on underflow, so a saturated exponent will do.
bool overflows(const DecimalParts& parts) {
    long long power = 0;
    if (auto first = parts.integer.find_first_not_of('0'); first != std::string_view::npos) {
        power = static_cast<long long>(parts.integer.size() - first) - 1;
    } else if (auto lead = parts.fraction.find_first_not_of('0'); lead != std::string_view::npos) {
        power = -static_cast<long long>(lead) - 1;
    } else {
        return false;
    }
    long long exponent = 0;
    for (char c : parts.exponent)
        exponent = std::min(exponent * 10 + (c - '0'), 1'000'000LL);
    return power + (parts.exponentNegative ? -exponent : exponent) > 0;
}

std::optional<double> parseDecimal(std::string_view text, const Separators& separators) {
    const std::string_view decimal = separators.decimal;
    const std::string_view thousands = separators.thousands;
    const bool decimalPoint = decimal.size() == 1 && decimal.front() == '.';
    std::string_view s = text;
    // A locale without digit grouping gives an empty thousands separator.
    if (!thousands.empty() && thousands != decimal && s.find(thousands) != std::string_view::npos)
        return std::nullopt;
    if (!decimalPoint && s.find('.') != std::string_view::npos)
        return std::nullopt;
    // Only a decimal separator other than "." needs a copy of the text.
    std::string replaced;
    if (!decimal.empty() && !decimalPoint) {
        if (auto at = s.find(decimal); at != std::string_view::npos) {
            replaced.append(text.substr(0, at)).append(1, '.').append(text.substr(at + decimal.size()));
            s = replaced;
        }
    }
    std::string_view trimmed = trimBlanks(s);
    if (trimmed.size() >= 256)
        return std::nullopt;
    auto parts = splitDecimal(trimmed);
    if (!parts)
        return std::nullopt;

    // from_chars takes a "-" but not a "+".
    if (trimmed.front() == '+')
        trimmed.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (overflows(*parts))
            return std::nullopt;
        return parts->negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != trimmed.data() + trimmed.size())
        return std::nullopt;
    return value;
}

// A finite double as its significant digits d1d2d3... and the power of ten
// of the first one: value = d1.d2d3... * 10^exponent. Zero has no digits.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    // Appends the digits of the powers of ten from high down to low, with
    // the zeros that lie before and after the significant ones.
    void appendTo(std::string& out, int high, int low) const {
        const int end = exponent - low + 1;
        int index = exponent - high;
        if (index < 0) {
            const int zeros = std::min(end, 0) - index;
            out.append(zeros, '0');
            index += zeros;
        }
        if (const int last = std::min(end, static_cast<int>(digits.size())); index < last) {
            out.append(digits, index, last - index);
            index = last;
        }
        if (index < end)
            out.append(end - index, '0');
    }
};

void dropTrailingZeros(std::string& digits) {
    auto last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 0 : last + 1);
}

std::string_view charsOf(const char* begin, std::to_chars_result result) {
    return {begin, static_cast<std::size_t>(result.ptr - begin)};
}

// The digits of to_chars' scientific form "d.ddde+XX", trailing zeros kept.
Digits scientificDigits(double value, int precision) {
    char buffer[800];
    std::string_view text = charsOf(buffer, std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                                          std::chars_format::scientific, precision));
    Digits d;
    d.negative = std::signbit(value);
    d.digits.reserve(precision + 1);
    d.digits += text[0];
    std::size_t e = 1;
    if (precision > 0) {
        d.digits += text.substr(2, precision);
        e = precision + 2;
    }
    for (char c : text.substr(e + 2))
        d.exponent = d.exponent * 10 + (c - '0');
    if (text[e + 1] == '-')
        d.exponent = -d.exponent;
    return d;
}

// 767 significant digits are enough to write any double exactly, so a
// rounding decision taken on them is taken on the true binary value.
Digits exactDigits(double value) {
    Digits d = scientificDigits(value, 766);
    dropTrailingZeros(d.digits);
    return d;
}

// Keeps the digits down to 10^lowestPower. The digits are exact, or carry
// guard digits that decide (see below), so a first dropped digit of 5 or
// more means at least half: round away from zero.
void roundAt(Digits& d, int lowestPower) {
    int keep = d.exponent - lowestPower + 1;
    if (keep < static_cast<int>(d.digits.size())) {
        bool up = keep >= 0 && d.digits[keep] >= '5';
        d.digits.resize(std::max(keep, 0));
        if (up) {
            while (!d.digits.empty() && d.digits.back() == '9')
                d.digits.pop_back();
            if (d.digits.empty()) {
                d.digits.assign(1, '1');
                ++d.exponent;
            } else {
                ++d.digits.back();
            }
        }
    }
    dropTrailingZeros(d.digits);
}

// Writing all 767 digits costs tens of times a plain to_chars, so a form
// asks to_chars for a few guard digits past its last one instead. to_chars
// rounds them correctly, which tells on which side of the half the true
// value lies, unless they read exactly 5 and zeros: the value may then be
// the half itself, which to_chars rounds to even, and only the exact digits
// tell.
constexpr int kGuardDigits = 3;

bool undecided(std::string_view guard) {
    return guard == "500";
}

Digits significantDigits(double value, int count) {
    Digits d = scientificDigits(value, count - 1 + kGuardDigits);
    if (undecided(std::string_view(d.digits).substr(count)))
        d = exactDigits(value);
    roundAt(d, d.exponent - count + 1);
    return d;
}

template <int LowestPower>
Digits digitsDownTo(double value) {
    static_assert(LowestPower < 0);
    // 309 integer digits, the point and the decimals.
    char buffer[310 + kGuardDigits - LowestPower];
    std::string_view text = charsOf(buffer, std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                                          std::chars_format::fixed, kGuardDigits - LowestPower));
    Digits d;
    if (undecided(text.substr(text.size() - kGuardDigits))) {
        d = exactDigits(value);
    } else {
        d.negative = std::signbit(value);
        const std::size_t point = text.size() - kGuardDigits + LowestPower - 1;
        const std::string_view integer = text.substr(0, point);
        const std::string_view fraction = text.substr(point + 1);
        if (integer != "0") {
            d.exponent = static_cast<int>(point) - 1;
            d.digits.reserve(text.size() - 1);
            d.digits.append(integer).append(fraction);
        } else if (const std::size_t first = fraction.find_first_not_of('0'); first != std::string_view::npos) {
            d.exponent = -static_cast<int>(first) - 1;
            d.digits = fraction.substr(first);
        }
    }
    roundAt(d, LowestPower);
    return d;
}

// The sign goes only on a value that still shows a nonzero digit. The
// room covers the longest form, so that writing never grows the text.
std::string started(const Digits& d, int length) {
    std::string out;
    out.reserve(length);
    if (d.negative && !d.digits.empty())
        out += '-';
    return out;
}

std::string positional(const Digits& d, int lowestPower, std::string_view separator) {
    std::string out = started(d, std::max(d.exponent, 0) + 2 + static_cast<int>(separator.size()) - lowestPower);
    d.appendTo(out, std::max(d.exponent, 0), 0);
    if (lowestPower < 0) {
        out += separator;
        d.appendTo(out, -1, lowestPower);
    }
    return out;
}

// One digit before the separator, the others down to 10^lowestPower after it.
// The room left after it is for the exponent.
std::string mantissa(const Digits& d, int lowestPower, std::string_view separator) {
    std::string out = started(d, d.exponent - lowestPower + 8 + static_cast<int>(separator.size()));
    out += d.digits[0];
    if (lowestPower < d.exponent) {
        out += separator;
        d.appendTo(out, d.exponent - 1, lowestPower);
    }
    return out;
}

void appendExponent(std::string& out, int exponent, bool withPlus) {
    out += 'E';
    if (exponent >= 0 && withPlus)
        out += '+';
    char digits[8];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, exponent).ptr);
}

std::optional<std::string> nonFinite(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    return std::nullopt;
}

}  // namespace

std::optional<double> tryReadDecimal(std::string_view text, const Separators& separators) {
    return parseDecimal(text, separators);
}

void throwInvalidFloat(std::string_view text) {
    throw Failure(quote(text) + " is an invalid float");
}

double readDecimal(std::string_view text, const Separators& separators) {
    if (auto value = parseDecimal(text, separators))
        return *value;
    throwInvalidFloat(text);
}

std::int32_t readWhole(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    std::string_view digits = s;
    bool negative = takeSign(digits);
    if (!digits.empty() && isDigit(digits.front())) {
        // from_chars takes a "-" but not a "+"; its range check does the rest,
        // and it stops at the first byte that is not a digit.
        std::string_view number = negative ? s : digits;
        std::int32_t value = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc() && end == number.data() + number.size())
            return value;
    }
    throw Failure(quote(text) + " is an invalid integer");
}

std::string writeFixed3(double value, const Separators& separators) {
    if (auto text = nonFinite(value))
        return *text;
    Digits d = digitsDownTo<-3>(value);
    return positional(d, -3, separators.decimal);
}

std::string writeExponent4(double value, const Separators& separators) {
    if (auto text = nonFinite(value))
        return *text;
    Digits d = significantDigits(value, 4);
    if (d.digits.empty())
        return positional(d, -3, separators.decimal);
    std::string out = mantissa(d, d.exponent - 3, separators.decimal);
    if (d.exponent != 0)
        appendExponent(out, d.exponent, true);
    return out;
}

std::string writeGeneral(double value, const Separators& separators) {
    if (auto text = nonFinite(value))
        return *text;
    Digits d = significantDigits(value, 15);
    if (d.digits.empty())
        return "0";
    int lowestPower = d.exponent - static_cast<int>(d.digits.size()) + 1;
    if (d.exponent >= -5 && d.exponent <= 14)
        return positional(d, std::min(lowestPower, 0), separators.decimal);
    std::string out = mantissa(d, lowestPower, separators.decimal);
    appendExponent(out, d.exponent, false);
    return out;
}

}  // namespace ferrovane
