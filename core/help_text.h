#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ferrovane {

// The help window's text as it is stored with the window's design, one entry
// a line. It writes indices and exponents as plain characters ("ε0",
// "10-12"); the window rewrites them once, when it is created.
std::span<const std::string_view> storedHelpLines();

// The stored lines joined by line feeds, with none after the last line.
const std::string& storedHelpText();

// Replaces, wherever they occur and in this order, "ε0", "r1", "r2", "C1",
// "C2", "C3" and "V0" by their subscript forms ("ε₀" ...) and "10-12" by
// "10⁻¹²". Matching is exact and case-sensitive; a replacement never
// creates a later pattern, so each character is rewritten at most once.
std::string rewriteHelpFormulas(std::string text);

}  // namespace ferrovane
