/*
 * Checks the path from four typed rows to a displayed total. Texts and unit choices go through
 * readCapacitances, which fills an array of farads; total combines that array in parallel or in
 * series; shownTotal picks the value and its unit, and writeFixed3 turns the value into text.
 * Tables of cases drive the tests of the whole path, of the reading alone and of the unit
 * thresholds, while single tests cover totals near the largest double, the order of addition and a
 * blank row. A reading can pass, return a Rejection or throw a Failure.
 */
#include "core/circuits.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "core/case_name.h"
#include "core/failure.h"
#include "core/numbers.h"

namespace ferrovane::circuits {
namespace {

// The unit as a Row carries it: the index of the item selected in its unit list. The reading table
// also uses -1, for no selection.
constexpr int uF = 0;
constexpr int nF = 1;
constexpr int pF = 2;
constexpr double infinity = std::numeric_limits<double>::infinity();
// Serves both the reading of rows and the writing of totals, so the expected texts have a decimal
// point; thousands are not grouped, as in 1000.000.
const Separators point{".", ","};

struct TotalCase {
    const char* name;
    std::array<Row, 4> rows;
    Connection connection;
    std::string shown;
    std::string_view unit;
};

// GoogleTest finds this through the argument's namespace and prints the name in its messages;
// without it the case would be dumped as raw bytes.
void PrintTo(const TotalCase& c, std::ostream* os) {
    *os << c.name;
}

// The rows in farads, unused rows marked, as the window's reading leaves them.
std::array<double, 4> inFarads(const std::array<Row, 4>& rows) {
    std::array<double, 4> farads{};
    const std::optional<Rejection> rejection = readCapacitances(rows, point, farads);
    // The message is streamed only when the check fails, that is when rejection holds a value, so
    // an empty optional is not dereferenced.
    EXPECT_FALSE(rejection) << rejection->message;
    return farads;
}

class CircuitTotalShown : public testing::TestWithParam<TotalCase> {};

TEST_P(CircuitTotalShown, InTheUnitOfItsSize) {
    const TotalCase& c = GetParam();
    const Shown shown = shownTotal(total(inFarads(c.rows), c.connection));
    EXPECT_EQ(shown.form, NumberForm::Fixed3);
    EXPECT_EQ(writeFixed3(shown.value, point), c.shown);
    EXPECT_EQ(shown.unit, c.unit);
}

// An empty row. The reading stores -1 for it, and total leaves it out instead of counting it as
// zero, which matters most in series.
const Row none{};
constexpr auto parallel = Connection::Parallel;
constexpr auto series = Connection::Series;

// 3 and 6 µF in series give 1 / (1/3 + 1/6) = 2 µF. A total of exactly 1 µF still shows as
// 1000.000 nF, because a larger unit is taken only above its threshold.
INSTANTIATE_TEST_SUITE_P(
    Circuits, CircuitTotalShown,
    testing::Values(
        TotalCase{"RowsOneAndFourInParallel", {{{"1", uF}, none, none, {"1", uF}}}, parallel, "2.000", "\u00B5F"},
        TotalCase{"TwoOf2uFInSeriesAreExactly1uF", {{{"2", uF}, {"2", uF}, none, none}}, series, "1000.000", "nF"},
        TotalCase{"TwoOfHalfAuFInParallel", {{{"0.5", uF}, {"0.5", uF}, none, none}}, parallel, "1000.000", "nF"},
        TotalCase{"TwoOf2nFInSeriesAreExactly1nF", {{{"2", nF}, {"2", nF}, none, none}}, series, "1000.000", "pF"},
        TotalCase{"3uFAnd6uFInSeries", {{{"3", uF}, {"6", uF}, none, none}}, series, "2.000", "\u00B5F"},
        TotalCase{"100nFAnd100nFInSeries", {{{"100", nF}, {"100", nF}, none, none}}, series, "50.000", "nF"},
        TotalCase{"1uFAnd500nFInParallel", {{{"1", uF}, {"500", nF}, none, none}}, parallel, "1.500", "\u00B5F"},
        TotalCase{"MixedUnitsInParallel", {{{"10", uF}, {"22", nF}, {"470", pF}, none}}, parallel, "10.022", "\u00B5F"},
        TotalCase{"MixedUnitsInSeries", {{{"1", uF}, none, {"1000", nF}, {"1000000", pF}}}, series, "333.333", "nF"},
        TotalCase{"TinyTotalInParallel", {{{"0.0001", pF}, {"0.0001", pF}, none, none}}, parallel, "0.000", "pF"},
        TotalCase{"HugeTotalInParallel",
                  {{{"1000000", uF}, {"1000000", uF}, none, none}},
                  parallel,
                  "2000000.000",
                  "\u00B5F"},
        TotalCase{"FourRowsInSeries", {{{"4", uF}, {"4", uF}, {"4", uF}, {"4", uF}}}, series, "1000.000", "nF"},
        // 1e-300 pF is 1e-312 F, whose reciprocal is infinite: the total
        // becomes 0, which is what three decimals of picofarads show anyway.
        TotalCase{"ExtremelySmallInSeries", {{{"1e-300", pF}, {"1e-300", pF}, none, none}}, series, "0.000", "pF"},
        TotalCase{
            "ExtremelySmallBesideOrdinaryInSeries", {{{"1e-300", pF}, {"1", uF}, none, none}}, series, "0.000", "pF"},
        // Two of them in parallel are 2e302 F, beyond the largest double
        // once scaled to microfarads.
        TotalCase{
            "ExtremelyLargeInParallel", {{{"1e308", uF}, {"1e308", uF}, none, none}}, parallel, "Inf", "\u00B5F"}),
    caseName<TotalCase>);

// Totals just short of the largest double are written out in all their
// digits, the nearest double's, in microfarads.
TEST(ExtremeTotals, AreWrittenInAllTheirDigits) {
    const struct {
        std::array<Row, 4> rows;
        Connection connection;
        std::string leading;
    } cases[] = {
        {{{{"1e308", uF}, {"1e308", uF}, none, none}}, Connection::Series, "4999999999999999"},
        {{{{"1e308", uF}, none, none, {"1", pF}}}, Connection::Parallel, "9999999999999998"},
    };
    for (const auto& c : cases) {
        const Shown shown = shownTotal(total(inFarads(c.rows), c.connection));
        const std::string text = writeFixed3(shown.value, point);
        EXPECT_EQ(text.substr(0, c.leading.size()), c.leading);
        // Both totals lie just below 1e308 or 5e307 µF, so they have 308 digits before the point;
        // the other 4 characters are the point and three decimals.
        EXPECT_EQ(text.size(), 308u + 4u) << text;
        EXPECT_EQ(text.substr(text.size() - 4), ".000");
        EXPECT_EQ(shown.unit, "\u00B5F");
    }
}

TEST(CircuitTotal, SumsInRowOrder) {
    // Added the other way round, the two small values would carry the total
    // one step past 1.
    const std::array<double, 4> parallelRows{1, 1e-16, kUnusedRow, 1e-16};
    // Doubles just above 1 are about 2.2e-16 apart, so 1 + 1e-16 rounds back to 1, twice. Added
    // first, the small values make 2e-16, which is enough to reach the next double.
    EXPECT_EQ(total(parallelRows, Connection::Parallel), 1.0);
    // The reciprocals are 1, 1e-16 and 1e-16, so the same rounding decides the sum in series.
    const std::array<double, 4> seriesRows{1, kUnusedRow, 1e16, 1e16};
    EXPECT_EQ(total(seriesRows, Connection::Series), 1.0);
}

// The reading stops at the first row that fails: rows after it keep what
// they held (7) and their texts, no numbers, are never read.
struct ReadingCase {
    const char* name;
    std::array<Row, 4> rows;
    std::string message;  // empty: the reading passes
    // Counted from 0, while the message counts from 1: row 1 is C₂. Empty when the reading passes
    // or when no single row is to blame.
    std::optional<std::size_t> focusRow;
    // What the array holds afterwards, also after a rejection: farads for a row read, -1 for an
    // empty row, 7 for a row not reached.
    std::array<double, 4> capacitances;
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

class CircuitReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(CircuitReading, ChecksTheRowsInOrder) {
    const ReadingCase& c = GetParam();
    std::array<double, 4> capacitances{7, 7, 7, 7};
    const std::optional<Rejection> rejection = readCapacitances(c.rows, point, capacitances);
    EXPECT_EQ(rejection ? rejection->message : "", c.message);
    EXPECT_EQ(rejection ? rejection->row : std::nullopt, c.focusRow);
    // The rejected number itself is stored before the check, so it is expected here too. The
    // comparison is by ==, under which 0 and -0.0 are equal.
    EXPECT_EQ(capacitances, c.capacitances);
}

// Reading this row would throw, so a case that places it after the bad row also proves that the
// reading stopped in time.
const Row notANumber{"x", uF};
const std::string twoCapacitors = "There must at least be 2 capacitors";

// Each row is checked for being above 0 as it is read, and the count of used rows comes last: a
// zero in row 1 is reported although fewer than two rows were usable. A typed -1 is rejected like
// any other negative number and does not pass for an empty row.
INSTANTIATE_TEST_SUITE_P(
    Circuits, CircuitReading,
    testing::Values(
        ReadingCase{"TwoRowsInTheirUnits", {{{"1", nF}, none, none, {"2.5", pF}}}, "", {}, {1e-9, -1, -1, 2.5e-12}},
        ReadingCase{"OneRowIsTooFew", {{none, none, {"3", uF}, none}}, twoCapacitors, {}, {-1, -1, 3e-6, -1}},
        ReadingCase{"NoRowIsTooFew", {{none, none, none, none}}, twoCapacitors, {}, {-1, -1, -1, -1}},
        ReadingCase{"ZeroBeforeTooFew",
                    {{none, {"0", uF}, notANumber, notANumber}},
                    "Capacitance C\u2082 must be greater than 0",
                    1,
                    {-1, 0, 7, 7}},
        ReadingCase{"MinusOneInTheFirstRow",
                    {{{"-1", pF}, notANumber, notANumber, notANumber}},
                    "Capacitance C\u2081 must be greater than 0",
                    0,
                    {-1, 7, 7, 7}},
        ReadingCase{"LastRow",
                    {{{"1", uF}, {"1", uF}, {"1", uF}, {"-0", uF}}},
                    "Capacitance C\u2084 must be greater than 0",
                    3,
                    {1e-6, 1e-6, 1e-6, -0.0}},
        // A list with no item selected takes the number as farads.
        ReadingCase{"NoUnitSelectedIsFarads", {{{"2", -1}, {"3", -1}, none, none}}, "", {}, {2, 3, -1, -1}}),
    caseName<ReadingCase>);

// A row holding blanks only is text, read like any other: the reading fails
// there, the rows before it holding their new values.
TEST(CircuitReading, ReadsABlankRowAndFailsThere) {
    std::array<double, 4> capacitances{7, 7, 7, 7};
    const std::array<Row, 4> rows{{{"1", uF}, {" ", uF}, notANumber, none}};
    std::string message = "(no failure)";
    try {
        // An unreadable text throws instead of returning a Rejection, and row 1 keeps its 7
        // because no number was obtained for it.
        readCapacitances(rows, point, capacitances);
    } catch (const Failure& failure) {
        message = failure.what();
    }
    EXPECT_EQ(message, "\" \" is an invalid float");
    EXPECT_EQ(capacitances, (std::array<double, 4>{1e-6, 7, 7, 7}));
}

struct ThresholdCase {
    const char* name;
    double farads;
    double value;
    std::string_view unit;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << c.name;
}

class CircuitUnitThresholds : public testing::TestWithParam<ThresholdCase> {};

// Microfarads are used above 1e-6 F, nanofarads above 1e-9 F and picofarads for the rest, zero
// included.
TEST_P(CircuitUnitThresholds, AreStrict) {
    const ThresholdCase& c = GetParam();
    const Shown shown = shownTotal(c.farads);
    EXPECT_EQ(shown.value, c.value);
    EXPECT_EQ(shown.unit, c.unit);
}

// The neighbours from std::nextafter are the smallest doubles above each threshold. Expected
// values are written as products, since a product of rounded factors need not be the round number
// exactly.
INSTANTIATE_TEST_SUITE_P(Circuits, CircuitUnitThresholds,
                         testing::Values(ThresholdCase{"Exactly1uFInNanofarads", 1e-6, 1e-6 * 1e9, "nF"},
                                         ThresholdCase{"JustAbove1uFInMicrofarads", std::nextafter(1e-6, 1.0),
                                                       std::nextafter(1e-6, 1.0) * 1e6, "\u00B5F"},
                                         ThresholdCase{"Exactly1nFInPicofarads", 1e-9, 1e-9 * 1e12, "pF"},
                                         ThresholdCase{"JustAbove1nFInNanofarads", std::nextafter(1e-9, 1.0),
                                                       std::nextafter(1e-9, 1.0) * 1e9, "nF"},
                                         ThresholdCase{"ManyFaradsStillInMicrofarads", 5, 5e6, "\u00B5F"},
                                         ThresholdCase{"ZeroInPicofarads", 0, 0, "pF"},
                                         ThresholdCase{"InfinityInMicrofarads", infinity, infinity, "\u00B5F"}),
                         [](const testing::TestParamInfo<ThresholdCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ferrovane::circuits
