#pragma once

#include <locale.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "core/numbers.h"

namespace fuzz {

// The separators the readers and writers run under: the two usual settings, a
// multi-byte group separator, a multi-byte decimal separator, one separator
// for both, and a locale without digit grouping.
struct Setting {
    const char* name;
    ferrovane::Separators separators;
};

inline const Setting settings[] = {
    {"point", {".", ","}},
    {"comma", {",", "."}},
    {"comma with narrow no-break space", {",", "\u202F"}},
    {"arabic", {"\u066B", "\u066C"}},
    {"comma for both", {",", ","}},
    {"comma without grouping", {",", ""}},
};

// The first byte of an input picks the setting. Counting from '0' keeps the
// seed files readable: "12,5" is "2,5" under the comma setting.
inline const Setting& settingOf(char first) {
    return settings[static_cast<unsigned char>(first - '0') % std::size(settings)];
}

// The "C" locale, for strtod and friends whatever the process's locale is.
inline locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// text in quotes with every byte outside printable ASCII as \xHH, so that a
// report shows exactly what was read.
inline std::string shown(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte >= 127 || c == '"' || c == '\\') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Ends the run with a report; libFuzzer saves the input that led here.
[[noreturn]] inline void violated(const std::string& report) {
    std::fprintf(stderr, "\nPROPERTY VIOLATED: %s\n", report.c_str());
    std::abort();
}

// text with every decimal separator in it replaced by a ".".
inline std::string withPointForDecimal(std::string_view text, std::string_view decimal) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (!decimal.empty() && text.substr(i).starts_with(decimal)) {
            out += '.';
            i += decimal.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// A Failure's what() is a C string: a text with a NUL byte shows only up to
// it, so the message is compared as far as a C string can carry it.
inline bool sameMessage(const std::string& message, const std::string& expected) {
    return message == expected.c_str();
}

}  // namespace fuzz
