#pragma once

#include <QString>

#include <string>
#include <string_view>

// Texts between the core and the windows.
namespace texts {

// A core text, UTF-8, as Qt holds it.
QString fromCore(std::string_view utf8);

// A Qt text as the core takes it, in UTF-8.
std::string toCore(const QString& text);

// caption with the first symbol followed by the digit written as a
// subscript: ("Charge plate 1 (Q1)", u"Q", 1) gives "… (Q₁)".
// An empty symbol subscripts the digit's first occurrence. The caption is
// unchanged when it holds no such pair.
QString withSubscript(const QString& caption, const QString& symbol, int digit);

}  // namespace texts
