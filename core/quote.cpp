#include "core/quote.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace ferrovane {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Characters that draw nothing by themselves, or change how the others are
// laid out, in code point order. The tab is left out: a message shows it as
// a blank.
constexpr Range kUnseen[] = {
    {0x0000, 0x0008},   {0x000A, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF9, 0xFFFC},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// The blocks of the scripts written from right to left, but for their
// digits and separators (Arabic-Indic, Eastern Arabic-Indic, Rumi), which
// are laid out as numbers and turn nothing around them.
constexpr Range kRightToLeft[] = {
    {0x0590, 0x065F}, {0x066D, 0x06EF},   {0x06FA, 0x08FF},   {0xFB1D, 0xFDFF},
    {0xFE70, 0xFEFE}, {0x10800, 0x10E5F}, {0x10E7F, 0x10FFF}, {0x1E800, 0x1EFFF},
};

bool within(std::span<const Range> ranges, char32_t code) {
    auto after = std::upper_bound(ranges.begin(), ranges.end(), code,
                                  [](char32_t c, const Range& range) { return c < range.first; });
    return after != ranges.begin() && code <= std::prev(after)->last;
}

bool unseen(char32_t code) {
    // The last two code points of every plane are noncharacters.
    return within(kUnseen, code) || (code & 0xFFFE) == 0xFFFE;
}

// The code point the UTF-8 sequence at the start of text encodes, and its
// length; a length of 0 where the first byte starts no well-formed one.
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

Decoded decode(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF are no UTF-8.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

void appendEscaped(std::string& out, const char* format, unsigned value) {
    char escaped[16];
    const int length = std::snprintf(escaped, sizeof escaped, format, value);
    out.append(escaped, static_cast<std::size_t>(length));
}

}  // namespace

std::string quote(std::string_view text) {
    std::string inside;
    inside.reserve(text.size());
    bool rightToLeft = false;
    while (!text.empty()) {
        const Decoded decoded = decode(text);
        if (decoded.length == 0) {
            appendEscaped(inside, "<0x%02X>", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        if (unseen(decoded.code)) {
            appendEscaped(inside, "<U+%04X>", static_cast<unsigned>(decoded.code));
        } else {
            inside.append(text.substr(0, decoded.length));
            rightToLeft = rightToLeft || within(kRightToLeft, decoded.code);
        }
        text.remove_prefix(decoded.length);
    }
    if (rightToLeft)
        return "\"\u2068" + inside + "\u2069\"";
    return "\"" + inside + "\"";
}

}  // namespace ferrovane
