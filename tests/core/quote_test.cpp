/*
 * Runs quote() over one table of texts and compares each result with a hand-written expectation. A
 * row travels from quoteCases through INSTANTIATE_TEST_SUITE_P into the single TEST_P body, so a
 * new case needs only a new row. Together the rows fix three outcomes: readable characters pass
 * unchanged, invisible or controlling ones become <U+...>, and bytes that form no UTF-8 become
 * <0x..>, one marker per byte.
 */
#include "core/quote.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/case_name.h"

namespace ferrovane {
namespace {

struct QuoteCase {
    const char* name;
    // A std::string keeps its own length, so the "nul" row can carry a zero byte in the middle; a
    // const char* would end there.
    std::string text;
    std::string expected;  // between the quotes
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// QuoteCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const QuoteCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Quote : public testing::TestWithParam<QuoteCase> {};

TEST_P(Quote, ShowsEveryCharacter) {
    EXPECT_EQ(quote(GetParam().text), "\"" + GetParam().expected + "\"");
}

// Tab is the one control kept as it is. At the upper end of Unicode, F4 8F BF BF decodes to
// U+10FFFF and gives one code point marker, while F4 90 80 80 would be 0x110000 and gives four
// byte markers.
const QuoteCase quoteCases[] = {
    // What a user types or a file holds, byte for byte.
    {"number", "2.5", "2.5"},
    {"empty", "", ""},
    {"blanks", "  7 ", "  7 "},
    {"tab", "1\t2", "1\t2"},
    {"quote_mark", "2\"5", "2\"5"},
    {"no_break_space", "2.5\u00A0", "2.5\u00A0"},
    {"narrow_no_break_space", "1\u202F000", "1\u202F000"},
    {"letters_beyond_ascii", "2\u00B5\u03C4", "2\u00B5\u03C4"},
    {"beyond_the_basic_plane", "2\U0001D70F", "2\U0001D70F"},
    {"arabic_digits_and_separators", "\u0662\u066B\u0665\u066C\u06F1", "\u0662\u066B\u0665\u066C\u06F1"},
    {"replacement_character", "\uFFFD", "\uFFFD"},
    // Controls.
    {"nul",
     std::string("1\0"
                 "2",
                 3),
     "1<U+0000>2"},
    {"newline", "\n3", "<U+000A>3"},
    {"carriage_return", "3\r", "3<U+000D>"},
    {"delete", "\x7F", "<U+007F>"},
    {"c1_control", "1\u00852", "1<U+0085>2"},
    // Format characters and others that draw nothing.
    {"zero_width_space", "2.5\u200B", "2.5<U+200B>"},
    {"soft_hyphen", "2\u00AD5", "2<U+00AD>5"},
    {"byte_order_mark", "\uFEFF2.5", "<U+FEFF>2.5"},
    {"word_joiner", "2\u20605", "2<U+2060>5"},
    {"zero_width_joiners", "\u200C\u200D", "<U+200C><U+200D>"},
    {"variation_selector", "2\uFE0F", "2<U+FE0F>"},
    {"tag_character", "2\U000E0041", "2<U+E0041>"},
    {"line_separator", "1\u20282", "1<U+2028>2"},
    {"paragraph_separator", "1\u20292", "1<U+2029>2"},
    {"object_replacement", "\uFFFC", "<U+FFFC>"},
    {"noncharacter", "\xEF\xBF\xBF", "<U+FFFF>"},
    {"noncharacter_in_the_middle", "\xEF\xB7\x90", "<U+FDD0>"},
    {"last_code_point", "\xF4\x8F\xBF\xBF", "<U+10FFFF>"},
    // Direction controls, which would turn the rest of the message.
    {"right_to_left_override", "\u202E2.5", "<U+202E>2.5"},
    {"left_to_right_embedding", "\u202A2.5\u202C", "<U+202A>2.5<U+202C>"},
    {"isolates", "\u20662\u20675\u2068\u2069", "<U+2066>2<U+2067>5<U+2068><U+2069>"},
    {"direction_marks", "\u200E\u200F\u061C", "<U+200E><U+200F><U+061C>"},
    // Bytes that are no UTF-8, each shown.
    {"latin_1_byte", "Caf\xE9", "Caf<0xE9>"},
    {"lone_continuation", "\x80", "<0x80>"},
    {"cut_off_sequence", "2\xE2\x82", "2<0xE2><0x82>"},
    {"sequence_broken_by_ascii", "\xE2\x82x", "<0xE2><0x82>x"},
    {"overlong", "\xC0\xAF", "<0xC0><0xAF>"},
    {"overlong_three_bytes", "\xE0\x80\xAF", "<0xE0><0x80><0xAF>"},
    {"surrogate", "\xED\xA0\x80", "<0xED><0xA0><0x80>"},
    {"beyond_last_code_point", "\xF4\x90\x80\x80", "<0xF4><0x90><0x80><0x80>"},
    {"byte_ff", "\xFF\xFE", "<0xFF><0xFE>"},
    // Right-to-left letters stay, isolated from the rest of the message.
    {"hebrew", "\u05D0\u05D1 2", "\u2068\u05D0\u05D1 2\u2069"},
    {"arabic_letters", "\u0628\u0662", "\u2068\u0628\u0662\u2069"},
    {"hebrew_after_override", "\u202E\u05D0", "\u2068<U+202E>\u05D0\u2069"},
};

INSTANTIATE_TEST_SUITE_P(Table, Quote, testing::ValuesIn(quoteCases), caseName<QuoteCase>);

}  // namespace
}  // namespace ferrovane
