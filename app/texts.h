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

// caption with its first occurrence of from, matched exactly, replaced by
// to; the caption unchanged when it holds none.
QString replacedFirst(QString caption, const QString& from, const QString& to);

}  // namespace texts
