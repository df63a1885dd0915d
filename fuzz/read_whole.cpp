// readWhole against strtol. Input: the text itself.
//
// A text is a whole number when strtol (base 10, "C" locale) reads all of it
// to a value in the 32-bit range and the blanks it skips in front are spaces
// and tabs only; readWhole gives that value, and fails on every other text
// with the message that quotes it, every character of it shown
// (fuzz::quotes).

#include <stdlib.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/numbers.h"
#include "fuzz_support.h"

namespace {

std::optional<std::int32_t> expectedValue(std::string_view text) {
    // strtol skips newlines, vertical tabs, form feeds and returns as well.
    auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos || std::string_view("\n\v\f\r").find(text[start]) != std::string_view::npos)
        return std::nullopt;
    std::string s(text);
    errno = 0;
    char* end = nullptr;
    long value = strtol_l(s.c_str(), &end, 10, fuzz::cLocale());
    if (end != s.c_str() + s.size() || errno == ERANGE)
        return std::nullopt;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<std::int32_t> expected = expectedValue(text);
    std::optional<std::int32_t> read;
    std::string message;
    try {
        read = ferrovane::readWhole(text);
    } catch (const ferrovane::Failure& failure) {
        message = failure.what();
    }

    if (expected && !read)
        fuzz::violated(fuzz::shown(text) + " was refused with " + fuzz::shown(message) + ", strtol reads " +
                       std::to_string(*expected));
    if (!expected && read)
        fuzz::violated(fuzz::shown(text) + " was read as " + std::to_string(*read) + " but has to be refused");
    if (read && *read != *expected)
        fuzz::violated(fuzz::shown(text) + " was read as " + std::to_string(*read) + ", strtol reads " +
                       std::to_string(*expected));
    if (!read && !fuzz::quotes(message, text, " is an invalid integer"))
        fuzz::violated(fuzz::shown(text) + " was refused with the message " + fuzz::shown(message));
    return 0;
}
