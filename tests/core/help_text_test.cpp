/*
 * Checks the help text in two forms: as stored, and as rewriteHelpFormulas returns it with real
 * subscripts and superscripts in the formulas. Both forms are split into lines once, and the
 * layout tests and the line tables read those shared lines. The tables work in pairs of
 * directions: one test looks for what a table lists, another shows that nothing outside it occurs
 * or changes. A change to the stored text therefore usually needs new line numbers or counts here
 * as well. The last table feeds the rewriting short texts of its own, to pin down its order and
 * its limits.
 */
#include "core/help_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/case_name.h"

namespace ferrovane {
namespace {

// Splits at line feeds only and keeps empty lines, so there is one line more than there are line
// feeds. Empty text gives a single empty line, and a line feed at the very end would add an empty
// last line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Counts matches that do not overlap, because the search goes on behind the match just found:
// three blanks hold one double blank, four hold two. The part must not be empty, or the search
// would stay at the same place for ever.
std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Decodes UTF-8 by hand, so that characters that look alike (the middle dot
// and the dot operator) are told apart and a broken byte sequence fails.
std::map<char32_t, int> nonAsciiCharacters(std::string_view text) {
    std::map<char32_t, int> found;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the character. Bytes from 0x80 to 0xBF can only
        // continue a character, so as a lead they give 0 and are refused below; with length 0 the
        // loop would not move on.
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        // Tested before the continuation bytes are read, so that text[i + k] stays inside the text
        // when it is cut off within a character.
        if (length == 0 || i + length > text.size()) {
            ADD_FAILURE() << "broken UTF-8 at byte " << i;
            return found;
        }
        // The mask keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. Epsilon is CE B5: 0xCE gives 0x0E, shifted by six bits 0x380, and with 0x35
        // from the second byte 0x3B5.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                ADD_FAILURE() << "broken UTF-8 at byte " << i + k;
                return found;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (length > 1)
            ++found[code];
        i += length;
    }
    return found;
}

const std::vector<std::string> kStored = linesOf(storedHelpText());
const std::vector<std::string> kRewritten = linesOf(rewriteHelpFormulas(storedHelpText()));

TEST(StoredHelpText, IsTheFortyTwoLinesJoinedByLineFeeds) {
    // Both sizes are asserted first because std::equal below reads as many elements from
    // storedHelpLines() as kStored has. A line feed at the end of the text would make 43 lines
    // here.
    ASSERT_EQ(storedHelpLines().size(), 42u);
    ASSERT_EQ(kStored.size(), 42u);
    EXPECT_TRUE(std::equal(kStored.begin(), kStored.end(), storedHelpLines().begin()));
}

TEST(StoredHelpText, EmptyLinesSeparateTheSections) {
    std::vector<int> empty;
    for (std::size_t i = 0; i < kStored.size(); ++i)
        if (kStored[i].empty())
            empty.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(empty, (std::vector<int>{2, 7, 11, 15, 19, 22, 32, 37}));
}

TEST(StoredHelpText, NoLineStartsOrEndsWithABlank) {
    for (std::size_t i = 0; i < kStored.size(); ++i)
        if (!kStored[i].empty()) {
            EXPECT_NE(kStored[i].front(), ' ') << "line " << i + 1;
            EXPECT_NE(kStored[i].back(), ' ') << "line " << i + 1;
        }
}

TEST(StoredHelpText, EachUnderlineIsAsLongAsItsHeading) {
    std::vector<int> underlines;
    // Starts at the second line, since an underline is compared with the line before it.
    for (std::size_t i = 1; i < kStored.size(); ++i) {
        const std::string& line = kStored[i];
        // An underline consists of one character only, either = or -. Any line that does not start
        // with = is held against -, so ordinary text drops out at its first other character.
        if (line.empty() || line.find_first_not_of(line.front() == '=' ? "=" : "-") != std::string::npos)
            continue;
        underlines.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(line.size(), kStored[i - 1].size()) << "line " << i + 1;
    }
    EXPECT_EQ(underlines, (std::vector<int>{4, 9, 13, 17, 21, 24, 34, 39}));
    EXPECT_EQ(kStored[20], std::string(33, '='));
}

// The double blanks line the two formulas up in the fixed-width font; they
// are the only ones in the text.
TEST(StoredHelpText, DoubleBlanksOnlyInTheChargeFormulas) {
    // Two in each of the two formulas. The total alone would not notice a third blank added to a
    // pair, so the loop also checks what stands on both sides.
    EXPECT_EQ(occurrences(storedHelpText(), "  "), 4u);
    for (const std::string& line : {kStored[39], kStored[40]}) {
        EXPECT_EQ(occurrences(line, "V0  \u00B7 "), 1u) << line;
        EXPECT_EQ(occurrences(line, "e\u1D40  (T = -t/\u03C4)"), 1u) << line;
        EXPECT_TRUE(line.ends_with("  (T = -t/\u03C4)")) << line;
    }
}

struct CharacterCase {
    const char* name;
    char32_t code;
    int count;  // in the stored text
};

// GoogleTest finds this through the namespace of the type and uses it to show the parameter, which
// would otherwise be printed as raw bytes.
void PrintTo(const CharacterCase& c, std::ostream* os) {
    *os << c.name;
}

// The counts hold before the rewriting. Afterwards there is one more superscript two, from the
// exponent of 10-12.
const CharacterCase kCharacters[] = {
    {"epsilon", U'\u03B5', 5},
    {"kappa", U'\u03BA', 4},
    {"pi", U'\u03C0', 2},
    {"tau", U'\u03C4', 7},
    {"multiplication_sign", U'\u00D7', 1},
    {"middle_dot", U'\u00B7', 9},
    {"dot_operator", U'\u22C5', 1},
    {"superscript_two", U'\u00B2', 3},
    {"one_half", U'\u00BD', 1},
    {"modifier_capital_t", U'\u1D40', 4},
};

class StoredHelpCharacter : public testing::TestWithParam<CharacterCase> {};

// A character that is missing counts as 0, so a row fails with a readable number instead of
// reading past the end of the map.
TEST_P(StoredHelpCharacter, OccursAsOftenAsWritten) {
    const std::map<char32_t, int> found = nonAsciiCharacters(storedHelpText());
    const auto it = found.find(GetParam().code);
    EXPECT_EQ(it == found.end() ? 0 : it->second, GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Table, StoredHelpCharacter, testing::ValuesIn(kCharacters), caseName<CharacterCase>);

TEST(StoredHelpText, HasNoOtherNonAsciiCharacters) {
    for (const auto& found : nonAsciiCharacters(storedHelpText())) {
        // Named, not bound: clang 14 cannot capture a structured binding.
        const auto code = found.first;
        EXPECT_TRUE(std::any_of(std::begin(kCharacters), std::end(kCharacters),
                                [code](const CharacterCase& c) { return c.code == code; }))
            << "U+" << std::hex << std::uppercase << static_cast<unsigned>(code) << " occurs " << std::dec
            << found.second << " times";
    }
}

TEST(StoredHelpText, DotOperatorOnlyInTheUnitOfEpsilonZero) {
    EXPECT_NE(kStored[24].find("C\u00B2/N\u22C5m\u00B2"), std::string::npos);
}

struct LineCase {
    const char* name;
    int line;
    std::string text;  // after the rewriting
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << "line " << c.line;
}

// Holds the lines that the rewriting changes. A line that gains a pattern needs a row here, or
// LeavesEveryOtherLineAsStored fails for it.
const LineCase kRewrittenLines[] = {
    {"permittivity", 25,
     "Permittivity of free space \u03B5\u2080 = 8.85 \u00D7 10\u207B\u00B9\u00B2 C\u00B2/N\u22C5m\u00B2"},
    {"parallel_plates", 26, "Parallel plates capacitor: C = \u03BA\u03B5\u2080 \u00B7 A/d"},
    {"interleaved", 27, "Interleaved capacitor: C = (\u03BA\u03B5\u2080 \u00B7 A/d) \u00B7 (n - 1)"},
    {"spherical", 28,
     "Spherical capacitor: C = 4\u03C0\u03BA\u03B5\u2080 \u00B7 [r\u2081r\u2082 / (r\u2082 - r\u2081)]"},
    {"cylindrical", 29, "Cylindrical capacitor: C = (2\u03C0\u03BA\u03B5\u2080 \u00B7 l) / ln(r\u2082/r\u2081)"},
    {"in_parallel", 35, "Capacitors in parallel: C = C\u2081 + C\u2082 + C\u2083 ..."},
    {"in_series", 36, "Capacitors in series: 1/C = 1/C\u2081 + 1/C\u2082 + 1/C\u2083 ..."},
    {"charge", 40,
     "Charge: V(t) = V\u2080  \u00B7 (1 - e\u1D40) and I(t) = (V\u2080 / R) \u00B7 e\u1D40  (T = -t/\u03C4)"},
    {"discharge", 41,
     "Discharge: V(t) = V\u2080  \u00B7 e\u1D40 and I(t) = -(V\u2080 / R) \u00B7 e\u1D40  (T = -t/\u03C4)"},
};

class RewrittenHelpLine : public testing::TestWithParam<LineCase> {};

TEST_P(RewrittenHelpLine, ReadsWithSubAndSuperscripts) {
    // Guards the index below: a rewriting that lost lines would otherwise be read out of range.
    ASSERT_EQ(kRewritten.size(), 42u);
    EXPECT_EQ(kRewritten[GetParam().line - 1], GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, RewrittenHelpLine, testing::ValuesIn(kRewrittenLines), caseName<LineCase>);

TEST(RewrittenHelpText, LeavesEveryOtherLineAsStored) {
    ASSERT_EQ(kRewritten.size(), kStored.size());
    for (std::size_t i = 0; i < kStored.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (std::none_of(std::begin(kRewrittenLines), std::end(kRewrittenLines),
                         [line](const LineCase& c) { return c.line == line; })) {
            EXPECT_EQ(kRewritten[i], kStored[i]) << "line " << line;
        }
    }
}

// The replacement must not occur in the stored text, because after the rewriting it is expected
// exactly as often as the pattern was before.
struct PatternCase {
    const char* name;
    std::string pattern;
    std::string replacement;
    std::size_t count;  // in the stored text
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << '"' << c.pattern << '"';
}

const PatternCase kPatterns[] = {
    {"epsilon_0", "\u03B50", "\u03B5\u2080", 5},
    {"r1", "r1", "r\u2081", 3},
    {"r2", "r2", "r\u2082", 3},
    {"C1", "C1", "C\u2081", 2},
    {"C2", "C2", "C\u2082", 2},
    {"C3", "C3", "C\u2083", 2},
    {"V0", "V0", "V\u2080", 4},
    {"ten_to_minus_12", "10-12", "10\u207B\u00B9\u00B2", 1},
};

class HelpPattern : public testing::TestWithParam<PatternCase> {};

TEST_P(HelpPattern, IsReplacedEverywhere) {
    const PatternCase& c = GetParam();
    const std::string rewritten = rewriteHelpFormulas(storedHelpText());
    EXPECT_EQ(occurrences(storedHelpText(), c.pattern), c.count);
    EXPECT_EQ(occurrences(rewritten, c.pattern), 0u);
    EXPECT_EQ(occurrences(rewritten, c.replacement), c.count);
}

INSTANTIATE_TEST_SUITE_P(Table, HelpPattern, testing::ValuesIn(kPatterns), caseName<PatternCase>);

struct RewriteCase {
    const char* name;
    std::string text;
    std::string expected;
};

void PrintTo(const RewriteCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// Texts apart from the help text, for what it does not contain: patterns side by side, patterns
// followed by more digits, and patterns that compete for a character. In 10-123 the first five
// characters are replaced and the 3 stays.
const RewriteCase kRewrites[] = {
    {"empty", "", ""},
    {"no_pattern", "Q = CV", "Q = CV"},
    {"repeated_without_gap", "r1r1r1", "r\u2081r\u2081r\u2081"},
    {"digit_after_pattern_stays", "\u03B500", "\u03B5\u20800"},
    {"case_sensitive", "c1 v0 R1 e0", "c1 v0 R1 e0"},
    {"split_by_a_line_feed", "C\n1", "C\n1"},
    // "C1" comes before "10-12", so it takes the "1" both patterns want.
    {"earlier_pattern_wins", "C10-12", "C\u20810-12"},
    {"later_pattern_after_earlier", "10-12 C1", "10\u207B\u00B9\u00B2 C\u2081"},
    {"only_the_whole_exponent", "10-1 10-123", "10-1 10\u207B\u00B9\u00B23"},
};

class RewriteHelpFormulas : public testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteHelpFormulas, ReplacesInOrder) {
    EXPECT_EQ(rewriteHelpFormulas(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RewriteHelpFormulas, testing::ValuesIn(kRewrites), caseName<RewriteCase>);

}  // namespace
}  // namespace ferrovane
