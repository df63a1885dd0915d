#include "core/capacitance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "core/case_name.h"
#include "core/failure.h"
#include "core/numbers.h"

namespace ferrovane {
namespace {

using Shape = CapacitorShape;
constexpr double infinity = std::numeric_limits<double>::infinity();

// The selected item of each unit list; the designed selection by default.
struct Items {
    int area = 0;
    int distance = 0;
    int radius1 = 0;
    int radius2 = 0;
    int length = 0;
    int charge = 1;
};

// Boxes holding texts, read with the program's own number reader; every
// read is recorded, so a test sees which boxes a reading touched.
class TypedBoxes : public CapacitorBoxes {
public:
    TypedBoxes(const std::array<std::string, 10>& texts, Items items) : texts_(texts), items_(items) {}

    std::optional<double> decimalInRow(int row) override {
        read.push_back(row);
        if (texts_[row].empty())
            return std::nullopt;
        return ferrovane::readDecimal(texts_[row], Separators{});
    }
    std::optional<int> wholeInRow(int row) override {
        read.push_back(row);
        if (texts_[row].empty())
            return std::nullopt;
        return ferrovane::readWhole(texts_[row]);
    }
    int selectedItem(UnitList list) override {
        switch (list) {
            case UnitList::PlatesArea:
                return items_.area;
            case UnitList::PlatesDistance:
                return items_.distance;
            case UnitList::CylinderRadius1:
                return items_.radius1;
            case UnitList::CylinderRadius2:
                return items_.radius2;
            case UnitList::CylinderLength:
                return items_.length;
            case UnitList::PlatesCharge1:
                return items_.charge;
        }
        return 0;
    }

    std::vector<int> read;

private:
    std::array<std::string, 10> texts_;
    Items items_;
};

std::string written(const Shown& shown) {
    const std::string number =
        shown.form == NumberForm::Fixed3 ? writeFixed3(shown.value, {}) : writeExponent4(shown.value, {});
    return number + " " + std::string(shown.unit);
}

// A whole calculation as the "Calculate" button runs it, each result in
// its written form and unit; the field only for parallel plates.
struct Written {
    std::string capacitance, charge1, charge2, voltage, energy, field;
};

Written calculate(Shape shape, bool voltageTyped, const CapacitorInput& in, const std::string& typedCharge) {
    Written out;
    const double c = capacitance(shape, in);
    out.capacitance = written(shownCapacitance(c));
    double voltage = in.voltage;
    if (voltageTyped) {
        const Shown charge = shownCharge(plateCharge(in.voltage, c));
        out.charge1 = written(charge);
        const std::string number =
            charge.form == NumberForm::Fixed3 ? writeFixed3(charge.value, {}) : writeExponent4(charge.value, {});
        out.charge2 = mirroredCharge(number) + " " + std::string(charge.unit);
    } else {
        voltage = voltageFromCharge(in.charge1, c);
        out.voltage = written(shownVoltage(voltage));
        out.charge2 = mirroredCharge(typedCharge);
    }
    out.energy = written(shownEnergy(storedEnergy(voltage, c)));
    if (shape == Shape::ParallelPlates)
        out.field = written(shownField(electricField(voltage, in.platesDistance)));
    return out;
}

struct ExampleCase {
    const char* name;
    Shape shape;
    bool voltageTyped;
    std::array<std::string, 10> texts;
    Items items;
    Written expected;
};

void PrintTo(const ExampleCase& c, std::ostream* os) {
    *os << c.name;
}

class WorkedExamples : public testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExamples, GiveTheTextsShown) {
    const ExampleCase& c = GetParam();
    TypedBoxes boxes(c.texts, c.items);
    CapacitorInput input;
    const std::optional<InputError> error = readCapacitorBoxes(c.shape, c.voltageTyped, boxes, input);
    ASSERT_FALSE(error) << error->message;
    const Written got = calculate(c.shape, c.voltageTyped, input, c.texts[row::kCharge1]);
    EXPECT_EQ(got.capacitance, c.expected.capacitance);
    EXPECT_EQ(got.charge1, c.expected.charge1);
    EXPECT_EQ(got.charge2, c.expected.charge2);
    EXPECT_EQ(got.voltage, c.expected.voltage);
    EXPECT_EQ(got.energy, c.expected.energy);
    EXPECT_EQ(got.field, c.expected.field);
}

// Rows: area or r1, distance or r2, plates or length, κ, C, Q1, Q2, V, W, E.
INSTANTIATE_TEST_SUITE_P(
    Capacitance, WorkedExamples,
    testing::Values(ExampleCase{"ParallelVoltage",
                                Shape::ParallelPlates,
                                true,
                                {"1", "1", "", "1", "", "", "", "10"},
                                {},
                                {"8.850 nF", "88.500 nC", "-88.500 nC", "", "4.425E-4 mJ", "1.000E+4 V/m"}},
                    ExampleCase{"ParallelCentimetresMicrometresLikeUnits",
                                Shape::ParallelPlates,
                                true,
                                {"100", "0.1", "", "2.1", "", "", "", "12"},
                                {.area = 2},
                                {"1.859 nF", "22.302 nC", "-22.302 nC", "", "1.338E-4 mJ", "1.200E+5 V/m"}},
                    ExampleCase{"ParallelDistanceInMicrometres",
                                Shape::ParallelPlates,
                                true,
                                {"100", "100", "", "2.1", "", "", "", "12"},
                                {.area = 2, .distance = 1},
                                {"1.859 nF", "22.302 nC", "-22.302 nC", "", "1.338E-4 mJ", "1.200E+5 V/m"}},
                    ExampleCase{"ParallelAreaInSquareDecimetres",
                                Shape::ParallelPlates,
                                true,
                                {"100", "1", "", "1", "", "", "", "10"},
                                {.area = 1},
                                {"8.850 nF", "88.500 nC", "-88.500 nC", "", "4.425E-4 mJ", "1.000E+4 V/m"}},
                    ExampleCase{"InterleavedFivePlates",
                                Shape::InterleavedPlates,
                                true,
                                {"100", "0.1", "5", "2.1", "", "", "", "12"},
                                {.area = 2},
                                {"7.434 nF", "89.208 nC", "-89.208 nC", "", "5.352E-4 mJ", ""}},
                    ExampleCase{"SphericalCentimetres",
                                Shape::Spherical,
                                true,
                                {"10", "12", "", "1", "", "", "", "1000"},
                                {.radius1 = 2, .radius2 = 2},
                                {"66.727 pF", "66.727 nC", "-66.727 nC", "", "0.033 mJ", ""}},
                    ExampleCase{"SphericalDecimetres",
                                Shape::Spherical,
                                true,
                                {"1", "1.2", "", "1", "", "", "", "1000"},
                                {.radius1 = 1, .radius2 = 1},
                                {"66.727 pF", "66.727 nC", "-66.727 nC", "", "0.033 mJ", ""}},
                    ExampleCase{"CylindricalCentimetres",
                                Shape::Cylindrical,
                                true,
                                {"1", "2", "1", "2", "", "", "", "100"},
                                {.radius1 = 2, .radius2 = 2},
                                {"160.446 pF", "16.045 nC", "-16.045 nC", "", "8.022E-4 mJ", ""}},
                    ExampleCase{"CylindricalLengthInDecimetres",
                                Shape::Cylindrical,
                                true,
                                {"1", "2", "10", "2", "", "", "", "100"},
                                {.radius1 = 2, .radius2 = 2, .length = 1},
                                {"160.446 pF", "16.045 nC", "-16.045 nC", "", "8.022E-4 mJ", ""}},
                    ExampleCase{"ParallelChargeMicrocoulombs",
                                Shape::ParallelPlates,
                                false,
                                {"1", "1", "", "1", "", "5"},
                                {},
                                {"8.850 nF", "", "-5", "564.972 V", "1.412 mJ", "5.650E+5 V/m"}},
                    ExampleCase{"ParallelNegativeChargeGivesTheSameVoltage",
                                Shape::ParallelPlates,
                                false,
                                {"1", "1", "", "1", "", "-5"},
                                {},
                                {"8.850 nF", "", "5", "564.972 V", "1.412 mJ", "5.650E+5 V/m"}},
                    ExampleCase{"ParallelChargeMillicoulombs",
                                Shape::ParallelPlates,
                                false,
                                {"1", "1", "", "1", "", "0.005"},
                                {.charge = 0},
                                {"8.850 nF", "", "-0.005", "564.972 V", "1.412 mJ", "5.650E+5 V/m"}},
                    ExampleCase{"ParallelChargeNanocoulombs",
                                Shape::ParallelPlates,
                                false,
                                {"1", "1", "", "1", "", "+5000"},
                                {.charge = 2},
                                {"8.850 nF", "", "-5000", "564.972 V", "1.412 mJ", "5.650E+5 V/m"}},
                    ExampleCase{"SphericalCharge",
                                Shape::Spherical,
                                false,
                                {"10", "12", "", "1", "", "66.727", "", ""},
                                {.radius1 = 2, .radius2 = 2, .charge = 2},
                                {"66.727 pF", "", "-66.727", "999.994 V", "0.033 mJ", ""}},
                    // Extreme inputs pass every check; what comes out is written as the
                    // writers write infinities and NaN, and nothing is undefined.
                    ExampleCase{"HugeAreaTinyDistanceIsInfinite",
                                Shape::ParallelPlates,
                                true,
                                {"1e308", "1e-308", "", "1", "", "", "", "10"},
                                {},
                                {"Inf µF", "Inf mC", "-Inf mC", "", "Inf J", "Inf V/m"}},
                    ExampleCase{"InfiniteCapacitanceFromACharge",
                                Shape::ParallelPlates,
                                false,
                                {"1e308", "1e-308", "", "1", "", "5"},
                                {},
                                {"Inf µF", "", "-5", "0.000 V", "NaN mJ", "0.000 V/m"}},
                    ExampleCase{"RadiiFarApartGiveNoCylindricalCapacitance",
                                Shape::Cylindrical,
                                true,
                                {"1e-308", "1e308", "1", "1", "", "", "", "10"},
                                {},
                                {"0.000 pF", "0.000 nC", "-0.000 nC", "", "0.000 mJ", ""}},
                    ExampleCase{"ZeroCylindricalCapacitanceFromACharge",
                                Shape::Cylindrical,
                                false,
                                {"1e-308", "1e308", "1", "1", "", "5"},
                                {},
                                {"0.000 pF", "", "-5", "Inf V", "NaN mJ", ""}},
                    ExampleCase{
                        "RadiiOneStepApart",
                        Shape::Spherical,
                        true,
                        {"1", "1.0000000000000002", "", "1", "", "", "", "1"},
                        {},
                        {"500856032843.614 µF", "500856032.844 mC", "-500856032.844 mC", "", "250428.016 J", ""}}),
    caseName<ExampleCase>);

// Each formula where another order of the same operations would change a
// digit shown: computed as 0.5 × C × V × V, the first energy would read
// 1298458.283 J.
INSTANTIATE_TEST_SUITE_P(
    DesignedOrder, WorkedExamples,
    testing::Values(
        ExampleCase{"Energy",
                    Shape::ParallelPlates,
                    true,
                    {"100", "0.001", "", "10", "", "", "", "17130"},
                    {},
                    {"8850.000 µF", "151600.500 mC", "-151600.500 mC", "", "1298458.282 J", "1.713E+10 V/m"}},
        ExampleCase{
            "ParallelPlates",
            Shape::ParallelPlates,
            true,
            {"1e11", "0.001", "", "3.7", "", "", "", "1"},
            {},
            {"3274500000000.001 µF", "3274500000.000 mC", "-3274500000.000 mC", "", "1637250.000 J", "1.000E+6 V/m"}},
        ExampleCase{"InterleavedPlates",
                    Shape::InterleavedPlates,
                    true,
                    {"1", "10", "4", "4.5", "", "", "", "1"},
                    {},
                    {"11.948 nF", "11.948 nC", "-11.948 nC", "", "5.974E-6 mJ", ""}},
        ExampleCase{"Spherical",
                    Shape::Spherical,
                    true,
                    {"1e15", "5e15", "", "10", "", "", "", "1"},
                    {},
                    {"1390154749213.483 µF", "1390154749.213 mC", "-1390154749.213 mC", "", "695077.375 J", ""}},
        ExampleCase{"Cylindrical",
                    Shape::Cylindrical,
                    true,
                    {"4.7", "5", "1e14", "80", "", "", "", "1"},
                    {},
                    {"7189440278646.231 µF", "7189440278.646 mC", "-7189440278.646 mC", "", "3594720.139 J", ""}}),
    caseName<ExampleCase>);

// Each check in its order: the values of the earlier rows pass, the failing
// row is typed, and every row after it holds text that is no number, so
// that reading any of them would throw.
struct CheckCase {
    const char* name;
    Shape shape;
    bool voltageTyped;
    std::array<std::string, 10> texts;
    Items items;
    std::string message;
    int focusRow;
    std::vector<int> read;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class InputChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(InputChecks, ReportTheFirstFailureAndReadNothingAfterIt) {
    const CheckCase& c = GetParam();
    TypedBoxes boxes(c.texts, c.items);
    CapacitorInput input;
    input.charge2 = 7;  // from an earlier calculation
    const std::optional<InputError> error = readCapacitorBoxes(c.shape, c.voltageTyped, boxes, input);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, c.message);
    EXPECT_EQ(error->focusRow, c.focusRow);
    EXPECT_EQ(boxes.read, c.read);
    EXPECT_EQ(input.charge2, 0);
}

const std::string bad = "x";

INSTANTIATE_TEST_SUITE_P(Capacitance, InputChecks,
                         testing::Values(CheckCase{"EmptyArea",
                                                   Shape::ParallelPlates,
                                                   true,
                                                   {"", bad, bad, bad, bad, bad, bad, bad},
                                                   {},
                                                   "Invalid plates area: Must be greater than 0",
                                                   0,
                                                   {0}},
                                         CheckCase{"NegativeArea",
                                                   Shape::InterleavedPlates,
                                                   true,
                                                   {"-1", bad, bad, bad, bad, bad, bad, bad},
                                                   {},
                                                   "Invalid plates area: Must be greater than 0",
                                                   0,
                                                   {0}},
                                         CheckCase{"AreaTooSmallForADouble",
                                                   Shape::ParallelPlates,
                                                   true,
                                                   {"1e-400", bad, bad, bad, bad, bad, bad, bad},
                                                   {},
                                                   "Invalid plates area: Must be greater than 0",
                                                   0,
                                                   {0}},
                                         CheckCase{"ZeroDistance",
                                                   Shape::ParallelPlates,
                                                   true,
                                                   {"1", "0", bad, bad, bad, bad, bad, bad},
                                                   {},
                                                   "Invalid plates distance: Must be greater than 0",
                                                   1,
                                                   {0, 1}},
                                         CheckCase{"TwoInterleavedPlates",
                                                   Shape::InterleavedPlates,
                                                   true,
                                                   {"1", "1", "2", bad, bad, bad, bad, bad},
                                                   {},
                                                   "Invalid plates number: Must be greater than 2",
                                                   2,
                                                   {0, 1, 2}},
                                         CheckCase{"EmptyPlatesNumber",
                                                   Shape::InterleavedPlates,
                                                   true,
                                                   {"1", "1", "", bad, bad, bad, bad, bad},
                                                   {},
                                                   "Invalid plates number: Must be greater than 2",
                                                   2,
                                                   {0, 1, 2}},
                                         CheckCase{"NegativePlatesNumber",
                                                   Shape::InterleavedPlates,
                                                   true,
                                                   {"1", "1", "-2147483648", bad, bad, bad, bad, bad},
                                                   {},
                                                   "Invalid plates number: Must be greater than 2",
                                                   2,
                                                   {0, 1, 2}},
                                         CheckCase{"ParallelPlatesSkipTheNumberBox",
                                                   Shape::ParallelPlates,
                                                   true,
                                                   {"1", "1", bad, "0.99", bad, bad, bad, bad},
                                                   {},
                                                   "Invalid dielectric constant: Must be greater than or equal to 1",
                                                   3,
                                                   {0, 1, 3}},
                                         CheckCase{"EmptyInnerRadius",
                                                   Shape::Spherical,
                                                   true,
                                                   {"", bad, bad, bad, bad, bad, bad, bad},
                                                   {},
                                                   "Invalid inner radius: Must be greater than 0",
                                                   0,
                                                   {0}},
                                         CheckCase{"ZeroOuterRadius",
                                                   Shape::Cylindrical,
                                                   true,
                                                   {"1", "0", bad, bad, bad, bad, bad, bad},
                                                   {},
                                                   "Invalid outer radius: Must be greater than 0",
                                                   1,
                                                   {0, 1}},
                                         CheckCase{"EqualRadii",
                                                   Shape::Spherical,
                                                   true,
                                                   {"1", "1", bad, bad, bad, bad, bad, bad},
                                                   {},
                                                   "Invalid radii: Outer radius must be greater than inner radius",
                                                   0,
                                                   {0, 1}},
                                         // 10 cm is less than 1 dm only in the numbers typed.
                                         CheckCase{"RadiiComparedInMetres",
                                                   Shape::Cylindrical,
                                                   true,
                                                   {"10", "1", bad, bad, bad, bad, bad, bad},
                                                   {.radius1 = 2, .radius2 = 1},
                                                   "Invalid radii: Outer radius must be greater than inner radius",
                                                   0,
                                                   {0, 1}},
                                         CheckCase{"EmptyCylinderLength",
                                                   Shape::Cylindrical,
                                                   true,
                                                   {"1", "2", "", bad, bad, bad, bad, bad},
                                                   {},
                                                   "Invalid cylinder length: Must be greater than 0",
                                                   2,
                                                   {0, 1, 2}},
                                         CheckCase{"SphereSkipsTheLengthBox",
                                                   Shape::Spherical,
                                                   true,
                                                   {"1", "2", bad, "", bad, bad, bad, bad},
                                                   {},
                                                   "Invalid dielectric constant: Must be greater than or equal to 1",
                                                   3,
                                                   {0, 1, 3}},
                                         CheckCase{"EmptyDielectricConstant",
                                                   Shape::InterleavedPlates,
                                                   true,
                                                   {"1", "1", "3", "", bad, bad, bad, bad},
                                                   {},
                                                   "Invalid dielectric constant: Must be greater than or equal to 1",
                                                   3,
                                                   {0, 1, 2, 3}},
                                         CheckCase{"ZeroVoltage",
                                                   Shape::ParallelPlates,
                                                   true,
                                                   {"1", "1", bad, "1", bad, bad, bad, "0"},
                                                   {},
                                                   "Invalid capacitor voltage: Must be greater than 0",
                                                   7,
                                                   {0, 1, 3, 7}},
                                         CheckCase{"NegativeVoltage",
                                                   Shape::Cylindrical,
                                                   true,
                                                   {"1", "2", "1", "1", bad, bad, bad, "-1"},
                                                   {},
                                                   "Invalid capacitor voltage: Must be greater than 0",
                                                   7,
                                                   {0, 1, 2, 3, 7}},
                                         CheckCase{"EmptyCharge",
                                                   Shape::ParallelPlates,
                                                   false,
                                                   {"1", "1", bad, "1", bad, "", bad, bad},
                                                   {},
                                                   "Invalid plate charge: Must be different from 0",
                                                   5,
                                                   {0, 1, 3, 5}},
                                         CheckCase{"NegativeZeroCharge",
                                                   Shape::Spherical,
                                                   false,
                                                   {"1", "2", bad, "1", bad, "-0", bad, bad},
                                                   {},
                                                   "Invalid plate charge: Must be different from 0",
                                                   5,
                                                   {0, 1, 3, 5}}),
                         caseName<CheckCase>);

TEST(CapacitorInputReading, AcceptsTheSmallestValidValues) {
    TypedBoxes boxes({"1e-300", "1e-300", "3", "1", "", "", "", "1e-300"}, {});
    CapacitorInput input;
    ASSERT_FALSE(readCapacitorBoxes(Shape::InterleavedPlates, true, boxes, input));
    EXPECT_EQ(input.platesNumber, 3);
    EXPECT_EQ(input.dielectricConstant, 1);
}

TEST(CapacitorInputReading, StartsFromZeroAndKeepsWhatWasReadBeforeAFailedRead) {
    TypedBoxes boxes({"2", "2,5", "", "1", "", "", "", "10"}, {.area = 1});
    CapacitorInput input;
    input.platesDistance = 5;
    input.voltage = 5;
    try {
        readCapacitorBoxes(Shape::ParallelPlates, true, boxes, input);
        FAIL() << "the reading went on";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "\"2,5\" is an invalid float");
    }
    EXPECT_EQ(input.platesArea, 0.02);
    EXPECT_EQ(input.platesDistance, 0);
    EXPECT_EQ(input.voltage, 0);
}

TEST(CapacitorInputReading, ChargeOfThePlatesAreOpposite) {
    TypedBoxes boxes({"1", "1", "", "1", "", "-5"}, {.charge = 0});
    CapacitorInput input;
    ASSERT_FALSE(readCapacitorBoxes(Shape::ParallelPlates, false, boxes, input));
    EXPECT_EQ(input.charge1, -0.005);
    EXPECT_EQ(input.charge2, 0.005);
    EXPECT_EQ(input.voltage, 0);
}

struct ShapeCase {
    const char* name;
    int calcMode;
    Shape selected;
    Shape expected;
};

class ShapeChoice : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeChoice, FollowsModeThenSelection) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(calculatedShape(c.calcMode, c.selected), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Capacitance, ShapeChoice,
    testing::Values(ShapeCase{"Interleaved", 0, Shape::InterleavedPlates, Shape::InterleavedPlates},
                    ShapeCase{"Cylindrical", 0, Shape::Cylindrical, Shape::Cylindrical},
                    ShapeCase{"GivenDielectricIsParallel", 1, Shape::Spherical, Shape::ParallelPlates}),
    caseName<ShapeCase>);

struct UnitCase {
    const char* name;
    UnitList list;
    int item;
    double typed;
    double expected;
};

class UnitConversion : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitConversion, GivesSIUnits) {
    const UnitCase& c = GetParam();
    EXPECT_EQ(units::inSI(unitsOf(c.list), c.item, c.typed), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Capacitance, UnitConversion,
                         testing::Values(UnitCase{"SquareMetres", UnitList::PlatesArea, 0, 3, 3},
                                         UnitCase{"SquareDecimetres", UnitList::PlatesArea, 1, 3, 3.0 / 100},
                                         UnitCase{"SquareCentimetres", UnitList::PlatesArea, 2, 3, 3.0 / 10000},
                                         UnitCase{"Millimetres", UnitList::PlatesDistance, 0, 3, 3 * 0.001},
                                         UnitCase{"Micrometres", UnitList::PlatesDistance, 1, 3, 3 * 0.001 / 1000},
                                         UnitCase{"InnerRadiusMetres", UnitList::CylinderRadius1, 0, 3, 3},
                                         UnitCase{"InnerRadiusDecimetres", UnitList::CylinderRadius1, 1, 3, 0.3},
                                         UnitCase{"OuterRadiusCentimetres", UnitList::CylinderRadius2, 2, 3, 0.03},
                                         UnitCase{"LengthDecimetres", UnitList::CylinderLength, 1, 3, 0.3},
                                         UnitCase{"LengthCentimetres", UnitList::CylinderLength, 2, 3, 0.03},
                                         UnitCase{"Millicoulombs", UnitList::PlatesCharge1, 0, 3, 0.003},
                                         UnitCase{"Microcoulombs", UnitList::PlatesCharge1, 1, 3, 3.0 / 1000000},
                                         UnitCase{"Nanocoulombs", UnitList::PlatesCharge1, 2, -3, -3.0 / 1000000000},
                                         // A list with no item selected takes the number as SI, even
                                         // where the box is in millimetres.
                                         UnitCase{"NoItemSelected", UnitList::PlatesCharge1, -1, 3, 3},
                                         UnitCase{"NoDistanceUnitSelected", UnitList::PlatesDistance, -1, 3, 3},
                                         UnitCase{"PastTheLastItem", UnitList::PlatesArea, 3, 3, 3}),
                         caseName<UnitCase>);

TEST(CapacitanceConstants, AreTheDoublePrecisionProducts) {
    const double epsilon0 = 8.85e-12;
    EXPECT_EQ(kEpsilon0, epsilon0);
    EXPECT_EQ(kFourPiEpsilon0, 4 * std::numbers::pi * epsilon0);
    EXPECT_EQ(kTwoPiEpsilon0, 2 * std::numbers::pi * epsilon0);
}

enum class Result { Capacitance, Charge, Energy, Field, Voltage };

struct DisplayCase {
    const char* name;
    Result result;
    double value;  // SI units
    std::string text;
    int unitItem;  // of the plate-charge unit list
};

class DisplayRules : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayRules, PickUnitAndForm) {
    const DisplayCase& c = GetParam();
    const Shown shown = c.result == Result::Capacitance ? shownCapacitance(c.value)
                        : c.result == Result::Charge    ? shownCharge(c.value)
                        : c.result == Result::Energy    ? shownEnergy(c.value)
                        : c.result == Result::Field     ? shownField(c.value)
                                                        : shownVoltage(c.value);
    EXPECT_EQ(written(shown), c.text);
    EXPECT_EQ(units::itemOf(units::kCharges, shown.unit), c.unitItem);
}

INSTANTIATE_TEST_SUITE_P(
    Capacitance, DisplayRules,
    testing::Values(DisplayCase{"CapacitanceMicrofarads", Result::Capacitance, 2.5e-6, "2.500 µF", -1},
                    DisplayCase{"CapacitanceOneMicrofaradIsInNanofarads", Result::Capacitance, 1e-6, "1000.000 nF", -1},
                    DisplayCase{"CapacitanceLarge", Result::Capacitance, 1.5, "1500000.000 µF", -1},
                    DisplayCase{"CapacitanceNanofarads", Result::Capacitance, 8.85e-9, "8.850 nF", -1},
                    DisplayCase{"CapacitanceOneNanofaradIsInPicofarads", Result::Capacitance, 1e-9, "1000.000 pF", -1},
                    DisplayCase{"CapacitancePicofarads", Result::Capacitance, 2e-13, "0.200 pF", -1},
                    DisplayCase{"CapacitanceExactlyAHundredthPicofarad", Result::Capacitance, 1e-14, "1.000E-2 pF", -1},
                    DisplayCase{"CapacitanceTiny", Result::Capacitance, 1.5e-27, "1.500E-15 pF", -1},
                    DisplayCase{"CapacitanceZero", Result::Capacitance, 0, "0.000 pF", -1},
                    DisplayCase{"ChargeMillicoulombs", Result::Charge, 0.0125, "12.500 mC", 0},
                    DisplayCase{"ChargeOneMillicoulombIsInMicrocoulombs", Result::Charge, 1e-3, "1000.000 µC", 1},
                    DisplayCase{"ChargeMicrocoulombs", Result::Charge, 5e-6, "5.000 µC", 1},
                    DisplayCase{"ChargeOneMicrocoulombIsInNanocoulombs", Result::Charge, 1e-6, "1000.000 nC", 2},
                    DisplayCase{"ChargeNanocoulombs", Result::Charge, 8.85e-8, "88.500 nC", 2},
                    DisplayCase{"ChargeExactlyAHundredthNanocoulomb", Result::Charge, 1e-11, "1.000E-2 nC", 2},
                    DisplayCase{"ChargeTiny", Result::Charge, 3.3e-16, "3.300E-7 nC", 2},
                    DisplayCase{"EnergyJoules", Result::Energy, 2.5, "2.500 J", -1},
                    DisplayCase{"EnergyOneJouleIsInMillijoules", Result::Energy, 1, "1000.000 mJ", -1},
                    DisplayCase{"EnergyMillijoules", Result::Energy, 0.0333637, "33.364 mJ", -1},
                    DisplayCase{"EnergyExactlyAHundredthMillijouleStaysFixed", Result::Energy, 1e-5, "0.010 mJ", -1},
                    DisplayCase{"EnergyBelowAHundredthMillijoule", Result::Energy, 4.425e-7, "4.425E-4 mJ", -1},
                    DisplayCase{"FieldBelowTenThousand", Result::Field, 9999.999, "9999.999 V/m", -1},
                    DisplayCase{"FieldRoundsUpInFixedForm", Result::Field, 9999.9996, "10000.000 V/m", -1},
                    DisplayCase{"FieldTenThousand", Result::Field, 10000, "1.000E+4 V/m", -1},
                    DisplayCase{"FieldLarge", Result::Field, 564971.75, "5.650E+5 V/m", -1},
                    DisplayCase{"FieldInfinite", Result::Field, infinity, "Inf V/m", -1},
                    DisplayCase{"VoltageAlwaysFixedInVolts", Result::Voltage, 123456.7894, "123456.789 V", -1}),
    caseName<DisplayCase>);

struct MirrorCase {
    const char* name;
    std::string plate1;
    std::string plate2;
};

class MirroredCharge : public testing::TestWithParam<MirrorCase> {};

TEST_P(MirroredCharge, TurnsTheSign) {
    EXPECT_EQ(mirroredCharge(GetParam().plate1), GetParam().plate2);
}

INSTANTIATE_TEST_SUITE_P(Capacitance, MirroredCharge,
                         testing::Values(MirrorCase{"Empty", "", ""}, MirrorCase{"Plain", "5", "-5"},
                                         MirrorCase{"Result", "88.500", "-88.500"}, MirrorCase{"Minus", "-5", "5"},
                                         MirrorCase{"Plus", "+5", "-5"}, MirrorCase{"MinusAlone", "-", ""},
                                         MirrorCase{"PlusAlone", "+", "-"},
                                         MirrorCase{"NotANumberIsCopied", "abc", "-abc"},
                                         MirrorCase{"LeadingBlankIsNoSign", " -5", "- -5"},
                                         MirrorCase{"Infinite", "Inf", "-Inf"}),
                         caseName<MirrorCase>);

TEST(HugeResults, AreWrittenOutInFull) {
    const Shown shown = shownCapacitance(
        capacitance(Shape::ParallelPlates, {.platesArea = 1e308, .platesDistance = 0.001, .dielectricConstant = 1}));
    const std::string text = writeFixed3(shown.value, {});
    EXPECT_EQ(shown.unit, "µF");
    EXPECT_EQ(text.substr(0, 3), "885");
    EXPECT_EQ(text.size(), 306u + 4u);
    EXPECT_EQ(text.substr(text.size() - 4), ".000");
}

// Radii this large leave every digit of the capacitance shown: taking
// r1 × r2, or (r1 × r2) ÷ (r2 − r1), first would change them from the 17th on.
TEST(HugeResults, KeepTheDesignedOrderOfTheSphere) {
    const Shown shown = shownCapacitance(
        capacitance(Shape::Spherical, {.innerRadius = 1e150, .outerRadius = 5e150, .dielectricConstant = 1}));
    const std::string text = writeFixed3(shown.value, {});
    EXPECT_EQ(shown.unit, "µF");
    EXPECT_EQ(text.substr(0, 20), "13901547492134835178");
    EXPECT_EQ(text.size(), 147u + 4u);
}

}  // namespace
}  // namespace ferrovane
