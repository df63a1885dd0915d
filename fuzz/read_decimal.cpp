// readDecimal against strtod. Input: one byte picking the separators (see
// settingOf), then the text as typed into a box.
//
// Every text is judged by the reading steps (no thousands separator, no "."
// unless it is the decimal separator, the decimal separator read as ".",
// blanks trimmed, fewer than 256 bytes) with strtod in the "C" locale as the
// judge of the number: an accepted text gives strtod's double bit for bit,
// a value beyond the largest double is refused, and every refused text
// fails with the message that quotes it, every character of it shown
// (fuzz::quotes).

#include <stdlib.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/numbers.h"
#include "fuzz_support.h"

namespace {

using ferrovane::Separators;

std::string_view trimmedOfBlanks(std::string_view s) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    auto first = std::find_if_not(s.begin(), s.end(), blank);
    auto last = std::find_if_not(s.rbegin(), s.rend(), blank).base();
    return first < last ? std::string_view(first, last) : std::string_view();
}

std::optional<double> expectedValue(std::string_view text, const Separators& separators) {
    const std::string& decimal = separators.decimal;
    const std::string& thousands = separators.thousands;
    if (!thousands.empty() && thousands != decimal && text.find(thousands) != std::string_view::npos)
        return std::nullopt;
    if (decimal != "." && text.find('.') != std::string_view::npos)
        return std::nullopt;
    std::string normalised(trimmedOfBlanks(fuzz::withPointForDecimal(text, decimal)));
    if (normalised.empty() || normalised.size() >= 256)
        return std::nullopt;
    // strtod also reads "inf", "nan", hexadecimal and its locale's own
    // digits; all of them need bytes the reader's grammar has not got.
    if (normalised.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double value = strtod_l(normalised.c_str(), &end, fuzz::cLocale());
    if (end != normalised.c_str() + normalised.size())
        return std::nullopt;
    // On underflow strtod gives the nearest subnormal or a zero of the
    // text's sign, which is what the reader promises too.
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

std::string bits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (0x%016llX)", value,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const fuzz::Setting& setting = fuzz::settingOf(static_cast<char>(data[0]));
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto where = [&] { return fuzz::shown(text) + " under the " + setting.name + " setting"; };

    std::optional<double> expected = expectedValue(text, setting.separators);
    std::optional<double> read;
    std::string message;
    try {
        read = ferrovane::readDecimal(text, setting.separators);
    } catch (const ferrovane::Failure& failure) {
        message = failure.what();
    }

    if (expected && !read)
        fuzz::violated(where() + " was refused with " + fuzz::shown(message) + ", strtod reads " + bits(*expected));
    if (!expected && read)
        fuzz::violated(where() + " was read as " + bits(*read) + " but has to be refused");
    if (read && std::bit_cast<std::uint64_t>(*read) != std::bit_cast<std::uint64_t>(*expected))
        fuzz::violated(where() + " was read as " + bits(*read) + ", strtod reads " + bits(*expected));
    if (!read && !fuzz::quotes(message, text, " is an invalid float"))
        fuzz::violated(where() + " was refused with the message " + fuzz::shown(message));
    return 0;
}
