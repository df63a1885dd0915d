#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "core/failure.h"

namespace ferrovane {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view takeDigits(std::string_view& rest)
{
    std::size_t n = 0;
    while (n < rest.size() && isDigit(rest[n]))
        ++n;
    std::string_view digits = rest.substr(0, n);
    rest.remove_prefix(n);
    return digits;
}

bool takeSign(std::string_view& rest)
{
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
std::optional<DecimalParts> splitDecimal(std::string_view s)
{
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
bool overflows(const DecimalParts& parts)
{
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

std::string_view trimControlAndBlanks(std::string_view s)
{
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::optional<double> parseDecimal(std::string_view text, const Separators& separators)
{
    const std::string_view decimal = separators.decimal;
    const std::string_view thousands = separators.thousands;
    std::string s(text);
    // A locale without digit grouping gives an empty thousands separator.
    if (!thousands.empty() && thousands != decimal && s.find(thousands) != std::string::npos)
        return std::nullopt;
    if (decimal != "." && s.find('.') != std::string::npos)
        return std::nullopt;
    if (!decimal.empty()) {
        if (auto at = s.find(decimal); at != std::string::npos)
            s.replace(at, decimal.size(), ".");
    }
    std::string_view trimmed = trimControlAndBlanks(s);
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

    char at(int power) const
    {
        int index = exponent - power;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

void dropTrailingZeros(std::string& digits)
{
    auto last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 0 : last + 1);
}

// 767 significant digits are enough to write any double exactly, so every
// later rounding decision is taken on the true binary value.
Digits exactDigits(double value)
{
    char buffer[800];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                std::chars_format::scientific, 766);
    std::string_view text(buffer, result.ptr - buffer);
    auto e = text.find('e');
    Digits d;
    d.negative = std::signbit(value);
    d.digits.reserve(e);
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits += c;
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent);
    dropTrailingZeros(d.digits);
    return d;
}

// Keeps the digits down to 10^lowestPower. Since the digits are exact, a
// first dropped digit of 5 or more means at least half: round away from zero.
void roundAt(Digits& d, int lowestPower)
{
    int keep = d.exponent - lowestPower + 1;
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    bool up = keep >= 0 && d.digits[keep] >= '5';
    d.digits.resize(std::max(keep, 0));
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9')
            d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits = "1";
            ++d.exponent;
        } else {
            ++d.digits.back();
        }
    }
    dropTrailingZeros(d.digits);
}

void roundToSignificant(Digits& d, int count) { roundAt(d, d.exponent - count + 1); }

// The sign goes only on a value that still shows a nonzero digit.
std::string sign(const Digits& d) { return d.negative && !d.digits.empty() ? "-" : ""; }

std::string positional(const Digits& d, int lowestPower, std::string_view separator)
{
    std::string out = sign(d);
    for (int power = std::max(d.exponent, 0); power >= 0; --power)
        out += d.at(power);
    if (lowestPower < 0) {
        out += separator;
        for (int power = -1; power >= lowestPower; --power)
            out += d.at(power);
    }
    return out;
}

// One digit before the separator, the others down to 10^lowestPower after it.
std::string mantissa(const Digits& d, int lowestPower, std::string_view separator)
{
    std::string out = sign(d);
    out += d.digits[0];
    if (lowestPower < d.exponent) {
        out += separator;
        for (int power = d.exponent - 1; power >= lowestPower; --power)
            out += d.at(power);
    }
    return out;
}

std::string exponentSuffix(int exponent, bool withPlus)
{
    if (exponent < 0)
        return "E-" + std::to_string(-exponent);
    return (withPlus ? "E+" : "E") + std::to_string(exponent);
}

std::optional<std::string> nonFinite(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    return std::nullopt;
}

}  // namespace

double readDecimal(std::string_view text, const Separators& separators)
{
    if (auto value = parseDecimal(text, separators))
        return *value;
    throw Failure("\"" + std::string(text) + "\" is an invalid float");
}

std::int32_t readWhole(std::string_view text)
{
    std::string_view s = text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    std::string_view rest = s;
    bool negative = takeSign(rest);
    std::string_view digits = takeDigits(rest);
    if (!digits.empty() && rest.empty()) {
        // from_chars takes a "-" but not a "+"; its range check does the rest.
        std::string_view number = negative ? s : digits;
        std::int32_t value = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc() && end == number.data() + number.size())
            return value;
    }
    throw Failure("\"" + std::string(text) + "\" is an invalid integer");
}

std::string writeFixed3(double value, const Separators& separators)
{
    if (auto text = nonFinite(value))
        return *text;
    Digits d = exactDigits(value);
    roundAt(d, -3);
    return positional(d, -3, separators.decimal);
}

std::string writeExponent4(double value, const Separators& separators)
{
    if (auto text = nonFinite(value))
        return *text;
    Digits d = exactDigits(value);
    roundToSignificant(d, 4);
    if (d.digits.empty())
        return positional(d, -3, separators.decimal);
    std::string out = mantissa(d, d.exponent - 3, separators.decimal);
    if (d.exponent != 0)
        out += exponentSuffix(d.exponent, true);
    return out;
}

std::string writeGeneral(double value, const Separators& separators)
{
    if (auto text = nonFinite(value))
        return *text;
    Digits d = exactDigits(value);
    roundToSignificant(d, 15);
    if (d.digits.empty())
        return "0";
    int lowestPower = d.exponent - static_cast<int>(d.digits.size()) + 1;
    if (d.exponent >= -5 && d.exponent <= 14)
        return positional(d, std::min(lowestPower, 0), separators.decimal);
    return mantissa(d, lowestPower, separators.decimal) + exponentSuffix(d.exponent, false);
}

}  // namespace ferrovane
