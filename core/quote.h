#pragma once

#include <string>
#include <string_view>

namespace ferrovane {

// A text as a message quotes it: between double quotes, every character of
// it visible and none of it able to turn the rest of the message around.
// A character that draws nothing, or acts instead of being drawn (controls
// but the tab, format characters such as U+200B and U+00AD, the direction
// marks and overrides, line and paragraph separators, variation selectors,
// noncharacters), is written as its code point, "<U+200B>"; a byte that is
// no UTF-8 as "<0xFF>". A text that holds right-to-left letters is isolated
// (U+2068 ... U+2069) inside the quotes, so that the quotes and the words
// after them keep their places. Any other text is quoted unchanged.
std::string quote(std::string_view text);

}  // namespace ferrovane
