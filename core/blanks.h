#pragma once

#include <string_view>

// Blanks as the number reader and the materials file know them: every byte
// from 0 to 32, the control characters and the space. Bytes of UTF-8
// sequences are all above 127, so a no-break space is no blank.
namespace ferrovane {

inline bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// text without the blanks at both of its ends.
inline std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace ferrovane
