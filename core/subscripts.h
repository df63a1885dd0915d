#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ferrovane {

// The subscript digits U+2080 to U+2089 in UTF-8, by the digit they stand for.
inline constexpr std::array<std::string_view, 10> Subscripts{
    "\u2080", "\u2081", "\u2082", "\u2083", "\u2084", "\u2085", "\u2086", "\u2087", "\u2088", "\u2089",
};

// Every ASCII digit of text turned into its subscript: "Al2O3" -> "Al₂O₃".
inline std::string withSubscriptDigits(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c >= '0' && c <= '9')
            result += Subscripts[c - '0'];
        else
            result += c;
    }
    return result;
}

}  // namespace ferrovane
