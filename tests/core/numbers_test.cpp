/*
 * Checks how numbers are read from text and written back as text, with tables of cases run by one
 * parameterized test each. Reading has an accepting and a rejecting table for readDecimal and for
 * readWhole; a rejected text must throw a Failure whose message quotes it. Writing has one table
 * for three formats, and the form in the row picks the function. The separators are passed in with
 * the case, so no test depends on the locale of the machine. The constants come before the tables
 * because the tables copy them while they are being initialised.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "core/case_name.h"
#include "core/failure.h"

namespace ferrovane {
namespace {

// The decimal separator comes first, then the one for thousands. Both are strings because a
// separator may take several bytes in UTF-8, as the French and Arabic ones do. Reading refuses the
// thousands separator, and writing does not group digits: 1234567 becomes 1234567.000.
const Separators point{".", ","};
const Separators comma{",", "."};
const Separators french{",", "\u202F"};
const Separators arabic{"\u066B", "\u066C"};
// With the same sign for both, the comma counts as the decimal separator: 2,5 is read as 2.5, and
// 1,000,5 is refused for its second comma.
const Separators commaForBoth{",", ","};

constexpr double infinity = std::numeric_limits<double>::infinity();
// Used only as a value to write. As an expected result of reading it could not work, since NaN is
// not equal to itself.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double smallestSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double largest = std::numeric_limits<double>::max();
// This is 1 + 2^-52, the neighbour of 1. A text that lies between the two shows whether the
// reading rounds correctly.
const double oneUlpAboveOne = std::nextafter(1.0, 2.0);

// Turns the outcome into text, so that a case accepted by mistake shows up as an ordinary
// difference between two strings. Only Failure is caught; any other exception passes through and
// fails the test.
std::string failureMessage(const std::function<void()>& read) {
    try {
        read();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "(no failure)";
}

struct ReadCase {
    const char* name;
    std::string text;
    Separators separators;
    double expected;
};

// The quotes make blanks at the ends visible in the test output.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ReadDecimalAccepts : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadDecimalAccepts, GivesNearestDouble) {
    const ReadCase& c = GetParam();
    double value = readDecimal(c.text, c.separators);
    // Compared exactly, without a tolerance: the result must be the double nearest to the text,
    // not one beside it.
    EXPECT_EQ(value, c.expected);
    // 0.0 and -0.0 compare equal, so the sign needs its own check. It matters for -0 and for
    // -1e-400, which underflows to negative zero.
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
}

// Includes the edges of the range of double. Half the smallest subnormal is about 2.47e-324: a
// text just above it rounds up to that subnormal, while 2e-324 becomes 0. Exponents too long for
// an integer type must still give 0 where the number is tiny or its mantissa is 0. The longest
// text accepted has 255 characters, counted after trimming, so 300 blanks on either side of 2.5 do
// no harm.
const ReadCase acceptedDecimals[] = {
    {"plain", "2.5", point, 2.5},
    {"plus_sign", "+2.5", point, 2.5},
    {"minus_sign", "-2.5", point, -2.5},
    {"zero_exponent", "2.5e0", point, 2.5},
    {"capital_negative_exponent", "25E-1", point, 2.5},
    {"blanks_at_both_ends", " 2.5 ", point, 2.5},
    {"tabs_at_both_ends", "\t2.5\t", point, 2.5},
    {"control_characters_at_ends", "\r\n\x01 2.5\v\f", point, 2.5},
    {"exponent_only_scales", "1e3", point, 1000},
    {"signed_exponent", "-1E+2", point, -100},
    {"trailing_point", "2.", point, 2},
    {"leading_point", ".5", point, 0.5},
    {"leading_zeros", "007", point, 7},
    {"negative_zero", "-0", point, -0.0},
    {"comma_decimal", "2,5", comma, 2.5},
    {"comma_decimal_with_exponent", "-1,5e3", comma, -1500},
    {"comma_decimal_leading", ",5", comma, 0.5},
    {"narrow_space_thousands", "2,5", french, 2.5},
    {"multibyte_decimal", "2\u066B5", arabic, 2.5},
    {"same_separators_read_as_decimal", "2,5", commaForBoth, 2.5},
    {"nearest_to_one_tenth", "0.1", point, 0.1},
    {"largest_subnormal", "2.2250738585072011e-308", point, std::nextafter(std::numeric_limits<double>::min(), 0.0)},
    {"smallest_normal", "2.2250738585072014e-308", point, std::numeric_limits<double>::min()},
    {"smallest_subnormal", "4.9e-324", point, smallestSubnormal},
    {"negative_smallest_subnormal", "-4.9e-324", point, -smallestSubnormal},
    {"just_above_half_smallest_subnormal", "2.4703282292062328e-324", point, smallestSubnormal},
    {"below_half_smallest_subnormal", "2e-324", point, 0.0},
    {"underflow", "1e-400", point, 0.0},
    {"negative_underflow", "-1e-400", point, -0.0},
    {"underflow_huge_exponent", "0.001e-99999999999999999999", point, 0.0},
    {"zero_with_huge_exponent", "0e99999999999999999999", point, 0.0},
    {"largest", "1.7976931348623157e308", point, largest},
    {"just_below_overflow", "1.797693134862315807e308", point, largest},
    // 1 + 2^-53 lies halfway between 1 and the next double; these differ
    // from it only in the 41st digit.
    {"long_mantissa_just_below_half", "1.0000000000000001110223024625156540423631", point, 1.0},
    {"long_mantissa_just_above_half", "1.0000000000000001110223024625156540423632", point, oneUlpAboveOne},
    {"longest_accepted", "1" + std::string(254, '0'), point, 1e254},
    {"length_counted_after_trimming", std::string(300, ' ') + "2.5" + std::string(300, ' '), point, 2.5},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadDecimalAccepts, testing::ValuesIn(acceptedDecimals), caseName<ReadCase>);

// Serves both readers. The separators matter only to readDecimal; rows for readWhole name them
// just to reach the quote behind them.
struct RejectCase {
    const char* name;
    std::string text;
    Separators separators = point;
    std::string quote = "";  // as the message quotes the text, where that is not the text itself
};

// An empty quote stands for the text itself between double quotes. The blanks at its ends stay,
// because the message shows the text as it was given, not as trimmed.
std::string quoteOf(const RejectCase& c) {
    return c.quote.empty() ? "\"" + c.text + "\"" : c.quote;
}

void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ReadDecimalRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(ReadDecimalRejects, QuotesText) {
    const RejectCase& c = GetParam();
    EXPECT_EQ(failureMessage([&] { readDecimal(c.text, c.separators); }), quoteOf(c) + " is an invalid float");
}

// Characters that are invisible or reorder the line appear in the message as their code point,
// such as <U+200B>, while a no-break space is quoted as it is. A 1 with 255 zeros is refused for
// its 256 characters, as 1e255 itself would fit a double. The 250 nines with e60 are short enough
// but come to about 1e310, above the largest double of about 1.8e308.
const RejectCase rejectedDecimals[] = {
    {"comma_with_point_decimal", "2,5"},
    {"thousands_separator", "1,000"},
    {"thousands_separator_with_blanks", " 1,000 "},
    {"single_blank", " "},
    {"empty", ""},
    {"lone_point", "."},
    {"lone_sign", "-"},
    {"sign_and_point", "+."},
    {"exponent_alone", "e5"},
    {"point_and_exponent", ".e5"},
    {"exponent_without_digits", "1e"},
    {"exponent_sign_without_digits", "1e+"},
    {"fractional_exponent", "1e5.5"},
    {"double_exponent_sign", "1e+-5"},
    {"double_sign", "--1"},
    {"mixed_signs", "+-1"},
    {"blank_after_sign", "+ 2"},
    {"two_points", "2.5.1"},
    {"blank_inside", "1 000"},
    {"blank_before_exponent", "2.5 e3"},
    {"trailing_letter", "2.5x"},
    {"infinity_word", "inf"},
    {"signed_infinity_word", "-Infinity"},
    {"nan_word", "nan"},
    {"hexadecimal", "0x10"},
    {"hexadecimal_float", "0x1p3"},
    {"no_break_space_is_not_blank", "2.5\u00A0"},
    {"zero_width_space", "2.5\u200B", point, "\"2.5<U+200B>\""},
    {"right_to_left_override", "\u202E2.5", point, "\"<U+202E>2.5\""},
    {"point_with_comma_decimal", "2.5", comma},
    {"point_as_thousands_with_comma_decimal", "1.000,5", comma},
    {"narrow_space_thousands", "1\u202F000", french},
    {"point_with_narrow_space_thousands", "2.5", french},
    {"second_decimal_when_separators_agree", "1,000,5", commaForBoth},
    {"point_when_separators_agree", "2.5", commaForBoth},
    {"multibyte_thousands", "1\u066C000", arabic},
    {"too_long", "1" + std::string(255, '0')},
    {"overflow", "1e400"},
    {"negative_overflow", "-1e400"},
    {"just_above_largest", "1.7976931348623159e308"},
    {"overflow_huge_exponent", "1e99999999999999999999"},
    {"overflow_from_long_integer", std::string(250, '9') + "e60"},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadDecimalRejects, testing::ValuesIn(rejectedDecimals), caseName<RejectCase>);

struct WholeCase {
    const char* name;
    std::string text;
    std::int32_t expected;
};

void PrintTo(const WholeCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ReadWholeAccepts : public testing::TestWithParam<WholeCase> {};

TEST_P(ReadWholeAccepts, GivesValue) {
    EXPECT_EQ(readWhole(GetParam().text), GetParam().expected);
}

// Blanks and tabs are skipped in front only; behind the number they are refused, unlike in
// readDecimal. The smallest value needs its sign taken into account before the range is checked,
// because 2147483648 without the minus does not fit.
const WholeCase acceptedWholes[] = {
    {"plain", "3", 3},
    {"leading_spaces", "  3", 3},
    {"leading_tab", "\t3", 3},
    {"mixed_leading_blanks", " \t 3", 3},
    {"plus_sign", "+3", 3},
    {"minus_sign", "-3", -3},
    {"leading_zeros", "007", 7},
    {"negative_zero", "-0", 0},
    {"smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"largest", "2147483647", std::numeric_limits<std::int32_t>::max()},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadWholeAccepts, testing::ValuesIn(acceptedWholes), caseName<WholeCase>);

class ReadWholeRejects : public testing::TestWithParam<RejectCase> {};

// Takes no separators, so a comma or a point is refused wherever it stands, even in 3.0, which is
// a whole number.
TEST_P(ReadWholeRejects, QuotesText) {
    EXPECT_EQ(failureMessage([&] { readWhole(GetParam().text); }), quoteOf(GetParam()) + " is an invalid integer");
}

// The prefixes for other number bases are refused, not read as base 10 or converted. A line feed
// in front is no blank here, and the message shows it as <U+000A>, whereas a tab is quoted
// unchanged.
const RejectCase rejectedWholes[] = {
    {"trailing_blank", "3 "},
    {"trailing_tab", "3\t"},
    {"leading_newline", "\n3", point, "\"<U+000A>3\""},
    {"soft_hyphen", "1\u00AD0", point, "\"1<U+00AD>0\""},
    {"decimal_point", "3.0"},
    {"exponent", "3e0"},
    {"above_range", "2147483648"},
    {"below_range", "-2147483649"},
    {"far_above_range", "99999999999999999999"},
    {"dollar_prefix", "$10"},
    {"hexadecimal_prefix", "0x10"},
    {"octal_prefix", "&10"},
    {"binary_prefix", "%10"},
    {"empty", ""},
    {"single_blank", " "},
    {"lone_minus", "-"},
    {"lone_plus", "+"},
    {"mixed_signs", "+-3"},
    {"blank_after_sign", "- 3"},
    {"thousands_separator", "1,000"},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadWholeRejects, testing::ValuesIn(rejectedWholes), caseName<RejectCase>);

// Names the function that a row of the table goes through; a new form needs a branch in the switch
// below, or its rows would check nothing.
enum class Form { Fixed3, Exponent4, General };

struct WriteCase {
    const char* name;
    Form form;
    double value;
    std::string expected;
    Separators separators = point;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class Write : public testing::TestWithParam<WriteCase> {};

TEST_P(Write, GivesText) {
    const WriteCase& c = GetParam();
    switch (c.form) {
        // Three decimals at any size, without an exponent. Rounding goes by the exact binary
        // value: 0.0625 is a true tie and goes away from zero to 0.063, while 1.0005 is stored
        // slightly below the tie and gives 1.000. A result that rounds to zero loses its minus
        // sign, so -0.0004 gives 0.000.
        case Form::Fixed3:
            EXPECT_EQ(writeFixed3(c.value, c.separators), c.expected);
            break;
        // Four significant digits, with a sign in the exponent and no exponent at all for power 0.
        // The power is settled after rounding: 9.9996 carries to 1.000E+1, and 0.99995 carries to
        // power 0 and is written as 1.000.
        case Form::Exponent4:
            EXPECT_EQ(writeExponent4(c.value, c.separators), c.expected);
            break;
        // At most 15 significant digits, without trailing zeros. Powers from -5 to 14 are written
        // out, others take an exponent without a plus sign. The power after rounding decides:
        // 999999999999999.5 becomes 1E15, and 9.999999999999999e-06 becomes 0.00001.
        case Form::General:
            EXPECT_EQ(writeGeneral(c.value, c.separators), c.expected);
            break;
    }
}

// The exact value of the double nearest to 1e308, which lies slightly above it. Fixed notation
// must give all these digits instead of filling up with zeros after the 17th.
const std::string digitsOf1e308 =
    "1000000000000000010979063629440455417404923096773118463368106829031575854049114915371633289784"
    "9468889906124966972117251561159028374314008832830700919814604603127166450293302718569748969958"
    "8559043338384466165001178426897626212945177628091195786707458122783970171784415105291802893207"
    "873272974885715430223118336";

// Grouped by form, with much the same questions put to each: ties, carries, negative zero, the
// ends of the range, other separators, and infinity and NaN, which are written as words. Rows
// without separators use the point.
const WriteCase writeCases[] = {
    {"fixed_whole", Form::Fixed3, 2, "2.000"},
    {"fixed_half", Form::Fixed3, 0.5, "0.500"},
    {"fixed_rounds_up", Form::Fixed3, 1234.5678, "1234.568"},
    {"fixed_never_exponent", Form::Fixed3, 1234567, "1234567.000"},
    {"fixed_negative", Form::Fixed3, -2.5, "-2.500"},
    {"fixed_exact_tie_away_from_zero", Form::Fixed3, 0.0625, "0.063"},
    {"fixed_negative_exact_tie", Form::Fixed3, -0.0625, "-0.063"},
    {"fixed_binary_just_below_tie", Form::Fixed3, 1.0005, "1.000"},
    {"fixed_binary_just_above_tie", Form::Fixed3, 2.0005, "2.001"},
    {"fixed_first_digit_dropped", Form::Fixed3, 0.0005, "0.001"},
    {"fixed_negative_first_digit_dropped", Form::Fixed3, -0.0005, "-0.001"},
    {"fixed_carry_adds_digit", Form::Fixed3, 999.9995, "1000.000"},
    {"fixed_zero", Form::Fixed3, 0.0, "0.000"},
    {"fixed_negative_zero", Form::Fixed3, -0.0, "0.000"},
    {"fixed_negative_rounds_to_zero", Form::Fixed3, -0.0004, "0.000"},
    {"fixed_all_digits_beyond_double_precision", Form::Fixed3, 1180591620717411303424.0, "1180591620717411303424.000"},
    {"fixed_huge", Form::Fixed3, 1e308, digitsOf1e308 + ".000"},
    {"fixed_tiny", Form::Fixed3, smallestSubnormal, "0.000"},
    {"fixed_comma", Form::Fixed3, 1234.5678, "1234,568", comma},
    {"fixed_multibyte_separator", Form::Fixed3, 2.5, "2\u066B500", arabic},
    {"fixed_infinity", Form::Fixed3, infinity, "Inf"},
    {"fixed_negative_infinity", Form::Fixed3, -infinity, "-Inf"},
    {"fixed_nan", Form::Fixed3, nan, "NaN"},

    {"exponent_zero_power_left_out", Form::Exponent4, 5, "5.000"},
    {"exponent_positive", Form::Exponent4, 25000, "2.500E+4"},
    {"exponent_negative", Form::Exponent4, 0.00004, "4.000E-5"},
    {"exponent_two_digits", Form::Exponent4, 1.5e-15, "1.500E-15"},
    {"exponent_rounds", Form::Exponent4, 123456, "1.235E+5"},
    {"exponent_small", Form::Exponent4, 3.3e-7, "3.300E-7"},
    {"exponent_fraction", Form::Exponent4, 1.5, "1.500"},
    {"exponent_below_one", Form::Exponent4, 0.5, "5.000E-1"},
    {"exponent_negative_value", Form::Exponent4, -25000, "-2.500E+4"},
    {"exponent_zero", Form::Exponent4, 0.0, "0.000"},
    {"exponent_negative_zero", Form::Exponent4, -0.0, "0.000"},
    {"exponent_exact_tie_away_from_zero", Form::Exponent4, 1.0625, "1.063"},
    {"exponent_negative_exact_tie", Form::Exponent4, -1.0625, "-1.063"},
    {"exponent_binary_just_below_tie", Form::Exponent4, 9.9995, "9.999"},
    {"exponent_carry_raises_power", Form::Exponent4, 9.9996, "1.000E+1"},
    {"exponent_carry_reaches_power_zero", Form::Exponent4, 0.99995, "1.000"},
    {"exponent_huge", Form::Exponent4, largest, "1.798E+308"},
    {"exponent_smallest_subnormal", Form::Exponent4, smallestSubnormal, "4.941E-324"},
    {"exponent_comma", Form::Exponent4, 25000, "2,500E+4", comma},
    {"exponent_infinity", Form::Exponent4, infinity, "Inf"},
    {"exponent_negative_infinity", Form::Exponent4, -infinity, "-Inf"},
    {"exponent_nan", Form::Exponent4, nan, "NaN"},

    {"general_fraction", Form::General, 2.1, "2.1"},
    {"general_whole", Form::General, 80, "80"},
    {"general_lowest_positional", Form::General, 0.00001, "0.00001"},
    {"general_lowest_positional_with_digits", Form::General, 0.000015, "0.000015"},
    {"general_below_positional", Form::General, 0.000001, "1E-6"},
    {"general_highest_positional", Form::General, 100000000000000, "100000000000000"},
    {"general_above_positional", Form::General, 1e15, "1E15"},
    {"general_six_digits", Form::General, 1.00059, "1.00059"},
    {"general_fifteen_digits", Form::General, 123456789012345, "123456789012345"},
    {"general_exponent", Form::General, 1.5e20, "1.5E20"},
    {"general_negative_exponent", Form::General, 2.5e-7, "2.5E-7"},
    {"general_negative_value", Form::General, -2.5e-7, "-2.5E-7"},
    {"general_hides_binary_error", Form::General, 0.1, "0.1"},
    {"general_third", Form::General, 1.0 / 3, "0.333333333333333"},
    {"general_two_thirds", Form::General, 2.0 / 3, "0.666666666666667"},
    {"general_exact_tie_away_from_zero", Form::General, 12345678901234.25, "12345678901234.3"},
    {"general_exact_tie_in_exponent_form", Form::General, 1000000000000005, "1.00000000000001E15"},
    {"general_negative_exact_tie", Form::General, -1000000000000005, "-1.00000000000001E15"},
    {"general_carry_leaves_positional", Form::General, 999999999999999.5, "1E15"},
    {"general_carry_stays_positional", Form::General, 99999999999999.98, "100000000000000"},
    {"general_carry_enters_positional", Form::General, 9.999999999999999e-06, "0.00001"},
    {"general_rounded_exponent_form", Form::General, 1234567890123456789.0, "1.23456789012346E18"},
    {"general_zero", Form::General, 0.0, "0"},
    {"general_negative_zero", Form::General, -0.0, "0"},
    {"general_huge", Form::General, largest, "1.79769313486232E308"},
    {"general_smallest_subnormal", Form::General, smallestSubnormal, "4.94065645841247E-324"},
    {"general_comma", Form::General, 2.1, "2,1", comma},
    {"general_comma_in_exponent_form", Form::General, 1.5e20, "1,5E20", comma},
    {"general_infinity", Form::General, infinity, "Inf"},
    {"general_negative_infinity", Form::General, -infinity, "-Inf"},
    {"general_nan", Form::General, nan, "NaN"},
};

INSTANTIATE_TEST_SUITE_P(Table, Write, testing::ValuesIn(writeCases), caseName<WriteCase>);

}  // namespace
}  // namespace ferrovane
