/*
 * Tests the RC charge and discharge calculation from typed text to shown text. The order is that
 * of a calculation: scaling and reading a box, checking the inputs, computing the transient,
 * choosing units for the results; times typed as a multiple of τ come last. Tables feed their rows
 * to the TEST_P bodies through ValuesIn, and results are turned into text by the shared helper
 * shown(). Doubles are compared exactly, so an expected value must round to the same bits as the
 * tested code's result.
 */
#include "core/rc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "core/case_name.h"
#include "core/failure.h"
#include "core/units.h"

namespace ferrovane::rc {
namespace {

// These two stand above the tables because the objects of a source file are initialized from top
// to bottom, and rows below copy or refer to them. The decimal sign comes first: "1,5" is read
// with comma.
const Separators point{".", ","};
const Separators comma{",", "."};

// Every result of the window is written in the fixed-3 form.
std::string shown(const Shown& result) {
    // EXPECT and not ASSERT, since the ASSERT macros compile only in functions that return void. A
    // wrong form is reported and the text is still compared by the caller.
    EXPECT_EQ(result.form, NumberForm::Fixed3);
    return writeFixed3(result.value, point) + " " + std::string(result.unit);
}

struct FactorCase {
    const char* name;
    units::List list;
    // Position in the list, from 0. A position outside the list, such as -1, selects no unit and
    // leaves the factor at 1.
    int index;
    double factor;  // what 1 typed in the unit is in SI units
};

void PrintTo(const FactorCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitFactor : public testing::TestWithParam<FactorCase> {};

// The second check shows that scaling is a plain product, with no offset and no special treatment
// of negative values: -250 in millivolts must equal -250 * 0.001 to the last bit.
TEST_P(UnitFactor, ScalesToSi) {
    const FactorCase& c = GetParam();
    EXPECT_EQ(units::inSI(c.list, c.index, 1), c.factor);
    EXPECT_EQ(units::inSI(c.list, c.index, -250), -250 * c.factor);
}

// The indexes depend on the order of the items in each list, so reordering a list breaks rows
// here. kSourceVoltages has items 0 and 1, which makes 2 the first index past its end.
const FactorCase factors[] = {
    {"volt", units::kSourceVoltages, 0, 1},
    {"millivolt", units::kSourceVoltages, 1, 0.001},
    {"ohm", units::kResistances, 0, 1},
    {"kiloohm", units::kResistances, 1, 1000},
    {"megaohm", units::kResistances, 2, 1e6},
    {"microfarad", units::kRcCapacitances, 0, 1e-6},
    {"nanofarad", units::kRcCapacitances, 1, 1e-9},
    {"picofarad", units::kRcCapacitances, 2, 1e-12},
    {"second", units::kTimes, 0, 1},
    {"millisecond", units::kTimes, 1, 0.001},
    {"nothing_selected_leaves_value_unscaled", units::kRcCapacitances, -1, 1},
    {"past_the_last_item_leaves_value_unscaled", units::kSourceVoltages, 2, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, UnitFactor, testing::ValuesIn(factors), caseName<FactorCase>);

struct ReadingCase {
    const char* name;
    std::string text;
    units::List list;
    int item;
    // A reference, so a row must name an object that outlives the table, as point and comma do; a
    // temporary would be gone before the test runs.
    const Separators& separators;
    double value;
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(BoxReading, GivesTheBoxInSIUnits) {
    const ReadingCase& c = GetParam();
    EXPECT_EQ(readInSI(c.text, c.list, c.item, c.separators), c.value);
}

// 470 * 1e-6 is written as a product because readInSI is compared exactly, and the literal 470e-6
// may round to a neighbouring double. The empty row has kiloohms selected, yet expects kNotEntered
// itself and not a thousand times it.
const ReadingCase readings[] = {
    {"empty_is_not_entered", "", units::kResistances, 1, point, kNotEntered},
    {"kiloohms", "4.7", units::kResistances, 1, point, 4700},
    {"millivolts_with_a_decimal_comma", "1,5", units::kSourceVoltages, 1, comma, 0.0015},
    {"blanks_around_the_number", " 470 ", units::kRcCapacitances, 0, point, 470 * 1e-6},
    {"no_unit_selected_is_as_typed", "3", units::kTimes, -1, point, 3},
    // A typed -1 is read like any other value; only an empty box is not entered.
    {"typed_minus_one", "-1", units::kSourceVoltages, 0, point, -1},
};

INSTANTIATE_TEST_SUITE_P(Table, BoxReading, testing::ValuesIn(readings), caseName<ReadingCase>);

// A plain TEST may share the name BoxReading with the table above, because the table's tests run
// under "Table/BoxReading". A lone blank is not an empty box and fails, and "1.5" fails because
// the decimal sign is a comma here.
TEST(BoxReading, FailsOnATextThatIsNoNumberQuotingIt) {
    for (const std::string text : {" ", "12 V", "1.5"}) {
        // Stays in place if nothing is thrown, so the comparison below then fails with a readable
        // text.
        std::string message = "(no failure)";
        try {
            readInSI(text, units::kSourceVoltages, 0, comma);
        } catch (const Failure& failure) {
            message = failure.message();
        }
        EXPECT_EQ(message, "\"" + text + "\" is an invalid float");
    }
}

struct CheckCase {
    const char* name;
    double voltage, resistance, capacitance;
    // Decides whether time is looked at. When it is false, time may hold kNotEntered without being
    // refused as negative.
    bool timeEntered;
    double time;
    std::optional<Field> field;  // none: every check passes
    // Compared only when field is set, so passing rows leave it empty.
    std::string message;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class Checks : public testing::TestWithParam<CheckCase> {};

TEST_P(Checks, ReportOnlyTheFirstFailure) {
    const CheckCase& c = GetParam();
    const std::optional<Rejection> rejected =
        firstRejection(c.voltage, c.resistance, c.capacitance, c.timeEntered, c.time);
    // Must be ASSERT: if only one side held a value, going on would either dereference an empty
    // c.field or skip the comparison unnoticed.
    ASSERT_EQ(rejected.has_value(), c.field.has_value());
    if (rejected) {
        EXPECT_EQ(rejected->field, *c.field);
        EXPECT_EQ(rejected->message, c.message);
    }
}

// Defined before the table, which copies them while it is initialized; further down they would
// still be unconstructed at that moment.
const std::string kVoltage = "Source voltage V must be greater than 0";
const std::string kResistance = "Resistance R must be greater than 0";
const std::string kCapacitance = "Capacitance C must be greater than 0";
const std::string kTime = "Time must be greater than or equal to 0";

// The checks run in the order voltage, resistance, capacitance, time, and rows with several bad
// values pin that order: "resistance_zero" also has time -1 but reports only the resistance.
// Voltage, resistance and capacitance must be above 0, while time may be 0, including -0.0, which
// is not less than 0. The subnormal row shows that the limit is 0 itself and not some small
// tolerance.
const CheckCase checks[] = {
    {"all_valid", 12, 1000, 470e-6, true, 1, std::nullopt, ""},
    {"all_valid_without_time", 12, 1000, 470e-6, false, kNotEntered, std::nullopt, ""},
    {"nothing_entered", kNotEntered, kNotEntered, kNotEntered, false, kNotEntered, Field::Voltage, kVoltage},
    {"voltage_zero", 0, 1000, 470e-6, false, kNotEntered, Field::Voltage, kVoltage},
    {"voltage_first_of_three_failures", -3, 0, 0, false, kNotEntered, Field::Voltage, kVoltage},
    {"resistance_not_entered", 12, kNotEntered, 470e-6, false, kNotEntered, Field::Resistance, kResistance},
    {"resistance_zero", 12, 0, 470e-6, true, -1, Field::Resistance, kResistance},
    {"capacitance_negative", 12, 1000, -1e-6, true, -1, Field::Capacitance, kCapacitance},
    {"capacitance_not_entered", 12, 1000, kNotEntered, false, kNotEntered, Field::Capacitance, kCapacitance},
    {"time_negative", 12, 1000, 470e-6, true, -1, Field::Time, kTime},
    {"time_just_below_zero", 12, 1000, 470e-6, true, -1e-300, Field::Time, kTime},
    {"time_zero_passes", 12, 1000, 470e-6, true, 0, std::nullopt, ""},
    {"time_negative_zero_passes", 12, 1000, 470e-6, true, -0.0, std::nullopt, ""},
    {"time_not_entered_is_not_checked", 12, 1000, 470e-6, false, kNotEntered, std::nullopt, ""},
    {"subnormal_capacitance_passes", 12, 1e306, 1e-312, false, kNotEntered, std::nullopt, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, Checks, testing::ValuesIn(checks), caseName<CheckCase>);

// The sign can be judged before τ is known: resistance and capacitance must be positive, so a
// multiple of τ has the sign of the time it stands for.
TEST(TimeRejection, RefusesANegativeMultipleOfTauLikeANegativeTime) {
    ASSERT_TRUE(timeRejection(-2).has_value());
    EXPECT_EQ(timeRejection(-2)->field, Field::Time);
    EXPECT_EQ(timeRejection(-2)->message, kTime);
    EXPECT_FALSE(timeRejection(0).has_value());
    EXPECT_FALSE(timeRejection(2).has_value());
}

struct Typed {
    double value;
    // The list depends on the quantity, so unit 1 means millivolts for a voltage but kiloohms for
    // a resistance.
    int unit;  // item of the unit list
};

struct CalculationCase {
    const char* name;
    Typed voltage, resistance, capacitance;
    // True for charging, false for discharging. It is passed to transient() and again to atTime(),
    // and both calls need the same value.
    bool charge;
    double time;  // seconds, or a multiple of τ when inTaus; NaN: no time
    bool inTaus;
    // vt and it belong to the chosen time and stay empty in rows without one.
    std::string v0, i0, tau, chargingTime, vt, it;  // fixed-3 text and unit
};

void PrintTo(const CalculationCase& c, std::ostream* os) {
    *os << c.name;
}

class Calculation : public testing::TestWithParam<CalculationCase> {};

// Follows one calculation through: typed values are scaled to SI units, transient() gives the
// limits and times, and atTime() gives voltage and current at one moment. The results are compared
// as text, so differences below the third decimal do not matter here.
TEST_P(Calculation, ShowsEveryResultInItsUnit) {
    const CalculationCase& c = GetParam();
    const Transient t =
        transient(units::inSI(units::kSourceVoltages, c.voltage.unit, c.voltage.value),
                  units::inSI(units::kResistances, c.resistance.unit, c.resistance.value),
                  units::inSI(units::kRcCapacitances, c.capacitance.unit, c.capacitance.value), c.charge);
    EXPECT_EQ(shown(shownVoltage(t.maxVoltage)), c.v0);
    EXPECT_EQ(shown(shownCurrent(t.maxCurrent)), c.i0);
    // Both times are passed in one call because they share a unit, chosen from the charging time.
    const TimesShown times = shownTimes(t.tau, t.chargingTime);
    EXPECT_EQ(shown(times.tau), c.tau);
    EXPECT_EQ(shown(times.chargingTime), c.chargingTime);
    // NaN is unequal even to itself, so a comparison with kNoTime would not detect it.
    if (std::isnan(c.time))
        return;
    // A multiple can become seconds only now that transient() has given τ: 2 τ with τ = 0.47 s is
    // 0.94 s.
    const AtTime at = atTime(t, c.inTaus ? c.time * t.tau : c.time, c.charge);
    EXPECT_EQ(shown(shownVoltage(at.voltage)), c.vt);
    EXPECT_EQ(shown(shownCurrent(at.current)), c.it);
}

// NaN marks a missing time because 0 is a real time with its own rows.
constexpr double kNoTime = std::numeric_limits<double>::quiet_NaN();
constexpr Typed k12V{12, 0};
constexpr Typed k1kOhm{1, 1};
constexpr Typed k470uF{470, 0};

// The first row by hand: τ = 1000 Ω * 470e-6 F = 0.47 s, charging time 5 τ = 2.35 s, current 12 V
// / 1000 Ω = 12 mA. After 1 s, e^(-1/0.47) is about 0.119, so 12 V * (1 - 0.119) gives 10.571 V
// and 12 mA * 0.119 gives 1.429 mA. Discharging swaps the voltage curve, starting at 12 V, and
// makes the current negative. In the last row 1e306 Ω * 1e-312 F is again a plain 1e-6 s.
const CalculationCase calculations[] = {
    {"charge_at_1s", k12V, k1kOhm, k470uF, true, 1, false,  //
     "12.000 V", "12.000 mA", "0.470 s", "2.350 s", "10.571 V", "1.429 mA"},
    {"discharge_at_1s", k12V, k1kOhm, k470uF, false, 1, false,  //
     "12.000 V", "-12.000 mA", "0.470 s", "2.350 s", "1.429 V", "-1.429 mA"},
    {"charge_at_2_tau", k12V, k1kOhm, k470uF, true, 2, true,  //
     "12.000 V", "12.000 mA", "0.470 s", "2.350 s", "10.376 V", "1.624 mA"},
    {"charge_at_one_tau", k12V, k1kOhm, k470uF, true, 1, true,  //
     "12.000 V", "12.000 mA", "0.470 s", "2.350 s", "7.585 V", "4.415 mA"},
    {"charge_at_5_tau", k12V, k1kOhm, k470uF, true, 5, true,  //
     "12.000 V", "12.000 mA", "0.470 s", "2.350 s", "11.919 V", "80.855 \u00B5A"},
    {"discharge_at_5_tau", k12V, k1kOhm, k470uF, false, 5, true,  //
     "12.000 V", "-12.000 mA", "0.470 s", "2.350 s", "80.855 mV", "-80.855 \u00B5A"},
    {"charge_at_0_starts_empty", k12V, k1kOhm, k470uF, true, 0, false,  //
     "12.000 V", "12.000 mA", "0.470 s", "2.350 s", "0.000 mV", "12.000 mA"},
    {"discharge_at_0_starts_full", k12V, k1kOhm, k470uF, false, 0, false,  //
     "12.000 V", "-12.000 mA", "0.470 s", "2.350 s", "12.000 V", "-12.000 mA"},
    {"charge_at_2ms", k12V, k1kOhm, k470uF, true, 0.002, false,  //
     "12.000 V", "12.000 mA", "0.470 s", "2.350 s", "50.955 mV", "11.949 mA"},
    {"exactly_1mA_shows_microamperes",
     {10, 0},
     {10, 1},
     {100, 0},
     true,
     kNoTime,
     false,  //
     "10.000 V",
     "1000.000 \u00B5A",
     "1.000 s",
     "5.000 s",
     "",
     ""},
    {"exactly_1V_and_5tau_of_1s",
     {1, 0},
     {1000, 0},
     {200, 0},
     true,
     1,
     true,  //
     "1000.000 mV",
     "1000.000 \u00B5A",
     "200.000 ms",
     "1000.000 ms",
     "632.121 mV",
     "367.879 \u00B5A"},
    {"millivolt_source",
     {500, 1},
     k1kOhm,
     k470uF,
     true,
     kNoTime,
     false,  //
     "500.000 mV",
     "500.000 \u00B5A",
     "0.470 s",
     "2.350 s",
     "",
     ""},
    {"nanofarads_give_milliseconds",
     {5, 0},
     {100, 0},
     {10, 1},
     true,
     kNoTime,
     false,  //
     "5.000 V",
     "50.000 mA",
     "0.001 ms",
     "0.005 ms",
     "",
     ""},
    {"amperes",
     k12V,
     {10, 0},
     {1000, 0},
     true,
     0,
     false,  //
     "12.000 V",
     "1.200 A",
     "10.000 ms",
     "50.000 ms",
     "0.000 mV",
     "1.200 A"},
    {"discharge_in_amperes_and_milliamperes",
     k12V,
     {10, 0},
     {1000, 0},
     false,
     0.01,
     false,  //
     "12.000 V",
     "-1.200 A",
     "10.000 ms",
     "50.000 ms",
     "4.415 V",
     "-441.455 mA"},
    {"megaohms_and_picofarads",
     k12V,
     {2, 2},
     {50, 2},
     true,
     0.0001,
     false,  //
     "12.000 V",
     "6.000 \u00B5A",
     "0.100 ms",
     "0.500 ms",
     "7.585 V",
     "2.207 \u00B5A"},
    // Extreme but finite inputs end in plain numbers, never in a failure.
    {"huge_resistance_tiny_capacitance",
     k12V,
     {1e300, 2},
     {1e-300, 2},
     true,
     1,
     false,  //
     "12.000 V",
     "0.000 \u00B5A",
     "0.001 ms",
     "0.005 ms",
     "12.000 V",
     "0.000 \u00B5A"},
};

INSTANTIATE_TEST_SUITE_P(Table, Calculation, testing::ValuesIn(calculations), caseName<CalculationCase>);

// Results beyond the range of a double are written as the words the number
// writer uses for them; nothing fails.
TEST(Calculation, OverflowingTimeConstantGivesInfAndNaN) {
    // 1e306 * 1e4 would be 1e310, above the largest double of about 1.8e308, so τ becomes
    // infinity.
    const Transient t = transient(12, 1e306, 1e4, true);
    EXPECT_EQ(shown(shownTimes(t.tau, t.chargingTime).tau), "Inf s");
    // Infinity divided by infinity is NaN. NaN is not above 1 V, so the voltage falls to the
    // millivolt unit.
    const AtTime atOneTau = atTime(t, 1 * t.tau, true);
    EXPECT_EQ(shown(shownVoltage(atOneTau.voltage)), "NaN mV");
    // 1 s divided by an infinite τ is 0, so the capacitor has not begun to charge and 1 - e^0
    // gives 0.
    const AtTime atOneSecond = atTime(t, 1, true);
    EXPECT_EQ(shown(shownVoltage(atOneSecond.voltage)), "0.000 mV");
}

// Serves both the voltage and the current table; value is in volts or amperes accordingly.
struct ShownCase {
    const char* name;
    double value;
    std::string text;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

class VoltageShown : public testing::TestWithParam<ShownCase> {};

TEST_P(VoltageShown, PicksVoltsAboveOneVolt) {
    EXPECT_EQ(shown(shownVoltage(GetParam().value)), GetParam().text);
}

// The unit is chosen from the unrounded value, and only a value strictly above 1 V is shown in
// volts. The double next to 1 already switches, although its text rounds to "1.000 V".
const ShownCase voltages[] = {
    {"above_1V", 1.5, "1.500 V"},
    {"exactly_1V", 1, "1000.000 mV"},
    {"one_ulp_above_1V", std::nextafter(1.0, 2.0), "1.000 V"},
    {"zero", 0, "0.000 mV"},
};

INSTANTIATE_TEST_SUITE_P(Table, VoltageShown, testing::ValuesIn(voltages), caseName<ShownCase>);

class CurrentShown : public testing::TestWithParam<ShownCase> {};

TEST_P(CurrentShown, PicksItsUnitByAbsoluteValue) {
    EXPECT_EQ(shown(shownCurrent(GetParam().value)), GetParam().text);
}

// The limits at 1 A and 1 mA are strict too, and apply to the size without the sign: -1 stays
// "-1000.000 mA" and -1.25 becomes "-1.250 A".
const ShownCase currents[] = {
    {"above_1A", 2, "2.000 A"},
    {"exactly_1A", 1, "1000.000 mA"},
    {"exactly_minus_1A", -1, "-1000.000 mA"},
    {"below_minus_1A", -1.25, "-1.250 A"},
    {"exactly_1mA", 0.001, "1000.000 \u00B5A"},
    {"just_above_1mA", 0.0010001, "1.000 mA"},
    {"minus_half_a_milliampere", -0.0005, "-500.000 \u00B5A"},
    {"zero", 0, "0.000 \u00B5A"},
};

INSTANTIATE_TEST_SUITE_P(Table, CurrentShown, testing::ValuesIn(currents), caseName<ShownCase>);

struct TimesCase {
    const char* name;
    // Set independently, without the factor 5 of a real transient, so that a row can tell which of
    // the two decides the unit.
    double tau, chargingTime;
    std::string tauText, chargingText;
};

void PrintTo(const TimesCase& c, std::ostream* os) {
    *os << c.name;
}

class TimesShownTogether : public testing::TestWithParam<TimesCase> {};

TEST_P(TimesShownTogether, FollowTheChargingTime) {
    const TimesCase& c = GetParam();
    const TimesShown times = shownTimes(c.tau, c.chargingTime);
    EXPECT_EQ(shown(times.tau), c.tauText);
    EXPECT_EQ(shown(times.chargingTime), c.chargingText);
}

// With τ at 1.5 s and a charging time of 0.9 s both are shown in milliseconds, so τ has no say. A
// charging time of exactly 1 s also stays in milliseconds.
const TimesCase times[] = {
    {"above_1s", 0.47, 2.35, "0.470 s", "2.350 s"},
    {"exactly_1s", 0.2, 1, "200.000 ms", "1000.000 ms"},
    {"tau_above_1s_does_not_decide", 1.5, 0.9, "1500.000 ms", "900.000 ms"},
    {"just_above_1s", 0.2000001, 1.0000005, "0.200 s", "1.000 s"},
};

INSTANTIATE_TEST_SUITE_P(Table, TimesShownTogether, testing::ValuesIn(times), caseName<TimesCase>);

struct TauTextCase {
    const char* name;
    std::string text;
    Separators separators;
    double multiple;
};

void PrintTo(const TauTextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TimeConstantsRead : public testing::TestWithParam<TauTextCase> {};

// inTimeConstants() tells whether the text holds a "τ" at all, and timeConstants() then reads what
// is left beside it. For " 2 τ" that is " 2 ", whose blanks are ignored; for a bare "τ" nothing is
// left, which counts as 1. A negative multiple is read without complaint, as refusing it is the
// job of timeRejection().
TEST_P(TimeConstantsRead, AsAMultipleOfTau) {
    const TauTextCase& c = GetParam();
    EXPECT_TRUE(inTimeConstants(c.text));
    EXPECT_EQ(timeConstants(c.text, c.separators), c.multiple);
}

const TauTextCase tauTexts[] = {
    {"two", "2\u03C4", point, 2},
    {"bare_tau_is_one_time_constant", "\u03C4", point, 1},
    {"tau_in_front",
     "\u03C4"
     "3",
     point, 3},
    {"decimal_point", "0.5\u03C4", point, 0.5},
    {"decimal_comma", "2,5\u03C4", comma, 2.5},
    {"blanks_around_number", " 2 \u03C4", point, 2},
    {"blanks_after_tau", "2\u03C4  ", point, 2},
    {"blanks_around_tau_in_front", " \u03C4 3 ", point, 3},
    {"exponent", "1e1\u03C4", point, 10},
    {"negative", "-2\u03C4", point, -2},
};

INSTANTIATE_TEST_SUITE_P(Table, TimeConstantsRead, testing::ValuesIn(tauTexts), caseName<TauTextCase>);

struct BadTauTextCase {
    const char* name;
    std::string text;
    // For "2,5τ" this is "2,5", but for "2τs" it is the whole text, since the "τ" there has
    // something on both sides. For "ττ" one "τ" is taken away and the other is quoted.
    std::string quoted;  // the text the failure quotes
};

void PrintTo(const BadTauTextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TimeConstantsRejected : public testing::TestWithParam<BadTauTextCase> {};

// A blank beside the "τ" is not the same as nothing: " τ" leaves " ", which is no number, whereas
// the bare "τ" means 1.
TEST_P(TimeConstantsRejected, QuoteTheTextThatIsNoTime) {
    const BadTauTextCase& c = GetParam();
    std::string message = "(no failure)";
    try {
        timeConstants(c.text, point);
    } catch (const Failure& failure) {
        message = failure.what();
    }
    EXPECT_EQ(message, "\"" + c.quoted + "\" is an invalid float");
}

// A "τ" with text on both sides is refused quoting the whole text, every
// other unreadable multiple quoting what is left beside its "τ".
const BadTauTextCase badTauTexts[] = {
    {"tau_between_digits",
     "1\u03C4"
     "5",
     "1\u03C4"
     "5"},
    {"tau_between_blanked_digits",
     " 2 \u03C4 "
     "3 ",
     " 2 \u03C4 "
     "3 "},
    {"two_taus", "2\u03C4\u03C4", "2\u03C4\u03C4"},
    {"unit_after_tau", "2\u03C4s", "2\u03C4s"},
    {"only_two_taus", "\u03C4\u03C4", "\u03C4"},
    {"letters", "x\u03C4", "x"},
    {"blank_before_tau", " \u03C4", " "},
    {"comma_with_point_separator", "2,5\u03C4", "2,5"},
};

INSTANTIATE_TEST_SUITE_P(Table, TimeConstantsRejected, testing::ValuesIn(badTauTexts), caseName<BadTauTextCase>);

struct CheckedTauTextCase {
    const char* name;
    std::string text;
    // An unreadable multiple gives 0 here, a value that timeRejection() lets pass, so its failure
    // is left to timeConstants().
    double multiple;  // what the time check sees before τ is known
};

void PrintTo(const CheckedTauTextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TimeConstantsChecked : public testing::TestWithParam<CheckedTauTextCase> {};

TEST_P(TimeConstantsChecked, BeforeTauIsKnown) {
    const CheckedTauTextCase& c = GetParam();
    EXPECT_EQ(timeConstantsToCheck(c.text, point), c.multiple);
}

// EXPECT_EQ treats 0 and -0.0 as equal, so the "-0τ" row accepts either sign of zero.
const CheckedTauTextCase checkedTauTexts[] = {
    {"negative", "-1\u03C4", -1},
    {"negative_tau_in_front",
     "\u03C4"
     "-2",
     -2},
    {"positive", "2\u03C4", 2},
    {"bare_tau", "\u03C4", 1},
    {"negative_zero_passes", "-0\u03C4", 0},
    // Refused once τ is known, like every multiple that is no number.
    {"letters_wait_for_tau", "-x\u03C4", 0},
    {"two_taus_alone_wait_for_tau", "\u03C4\u03C4", 0},
};

INSTANTIATE_TEST_SUITE_P(Table, TimeConstantsChecked, testing::ValuesIn(checkedTauTexts), caseName<CheckedTauTextCase>);

// Unlike other unreadable multiples, which give 0 at this stage, a "τ" with text on both sides
// throws at once.
TEST(TimeConstantsChecked, RefuseATauBetweenTwoPartsAsTheWholeText) {
    const std::string text =
        "1\u03C4"
        "5";
    std::string message = "(no failure)";
    try {
        timeConstantsToCheck(text, point);
    } catch (const Failure& failure) {
        message = failure.what();
    }
    EXPECT_EQ(message, "\"" + text + "\" is an invalid float");
}

struct PlainTimeCase {
    const char* name;
    std::string text;
};

void PrintTo(const PlainTimeCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class PlainTime : public testing::TestWithParam<PlainTimeCase> {};

TEST_P(PlainTime, HasNoTau) {
    EXPECT_FALSE(inTimeConstants(GetParam().text));
}

// Only the small letter U+03C4 marks a multiple; the capital U+03A4 and the Latin "t" do not. An
// empty box is no multiple either, although a bare "τ" counts as 1.
const PlainTimeCase plainTimes[] = {
    {"number", "2"},
    {"empty", ""},
    {"latin_t", "2t"},
    {"capital_tau", "2\u03A4"},
};

INSTANTIATE_TEST_SUITE_P(Table, PlainTime, testing::ValuesIn(plainTimes), caseName<PlainTimeCase>);

}  // namespace
}  // namespace ferrovane::rc
