#pragma once

#include <locale.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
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

// The code point of the UTF-8 character at the start of s and its length,
// read by the C library in its UTF-8 locale; a length of 0 where s starts
// with no character of Unicode.
struct Character {
    char32_t code = 0;
    std::size_t length = 0;
};

inline Character firstCharacter(std::string_view s) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const locale_t before = uselocale(utf8);
    std::mbstate_t state{};
    wchar_t wide = 0;
    const std::size_t length = std::mbrtowc(&wide, s.data(), s.size(), &state);
    uselocale(before);
    const auto code = static_cast<char32_t>(wide);
    if (length == 0)
        return {0, 1};
    if (length > 4 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

inline std::string utf8Of(char32_t code) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const locale_t before = uselocale(utf8);
    char bytes[8];
    std::mbstate_t state{};
    const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(code), &state);
    uselocale(before);
    return length > sizeof bytes ? std::string() : std::string(bytes, length);
}

// Characters a message may not show as they are: the controls but the tab,
// those that draw nothing, and those that change the direction of the text.
inline bool unseen(char32_t code) {
    return (code < 0x20 && code != '\t') || (code >= 0x7F && code <= 0x9F) || code == 0x00AD || code == 0x061C ||
           code == 0x180E || (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF;
}

// Whether a message's quote, what stands between its quotes, shows text:
// every byte of it, each character a message may not show as its code
// point ("<U+200B>"), each byte that is no UTF-8 as "<0xFF>", all of it
// perhaps isolated (U+2068 ... U+2069) from the rest of the message; and
// nothing else.
inline bool showsAll(std::string_view quote, std::string_view text) {
    const std::string first = utf8Of(0x2068);
    const std::string last = utf8Of(0x2069);
    if (quote.starts_with(first) && quote.ends_with(last) && quote.size() >= first.size() + last.size()) {
        quote.remove_prefix(first.size());
        quote.remove_suffix(last.size());
    }
    auto hexadecimal = [&quote](std::size_t from, std::size_t digits, unsigned long& value) {
        if (quote.size() < from + digits + 1 || quote[from + digits] != '>')
            return false;
        const std::string part(quote.substr(from, digits));
        if (part.find_first_not_of("0123456789ABCDEF") != std::string::npos)
            return false;
        value = std::strtoul(part.c_str(), nullptr, 16);
        return true;
    };
    while (!text.empty()) {
        const Character next = firstCharacter(text);
        unsigned long value = 0;
        if (next.length == 0) {
            if (!quote.starts_with("<0x") || !hexadecimal(3, 2, value) || value != static_cast<unsigned char>(text[0]))
                return false;
            quote.remove_prefix(6);
            text.remove_prefix(1);
        } else if (quote.starts_with(text.substr(0, next.length)) && !unseen(next.code)) {
            quote.remove_prefix(next.length);
            text.remove_prefix(next.length);
        } else {
            std::size_t digits = 4;
            while (digits < 6 && !hexadecimal(3, digits, value))
                ++digits;
            if (!quote.starts_with("<U+") || !hexadecimal(3, digits, value) || value != next.code)
                return false;
            quote.remove_prefix(3 + digits + 1);
            text.remove_prefix(next.length);
        }
    }
    return quote.empty();
}

// Whether message is "\"<quote>\"" and then tail, its quote showing text.
inline bool quotes(std::string_view message, std::string_view text, std::string_view tail) {
    if (message.size() < 2 + tail.size() || message.front() != '"' || !message.ends_with(tail))
        return false;
    message.remove_prefix(1);
    message.remove_suffix(tail.size());
    if (message.empty() || message.back() != '"')
        return false;
    message.remove_suffix(1);
    return showsAll(message, text);
}

}  // namespace fuzz
