#pragma once

#include "core/shown_result.h"
#include "core/units.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The capacitance of a single capacitor: reading and checking its
// dimensions, the formulas, and how each result is written with its unit.
// Everything is in SI units and 64-bit floating point; the order of the
// operations is part of the results, since the texts shown depend on it.
namespace ferrovane {

// The shapes in the order of the main window's shape buttons; a shape's
// value is its place in every table of shapes.
enum class CapacitorShape : std::uint8_t { ParallelPlates, InterleavedPlates, Spherical, Cylindrical };
inline constexpr std::size_t kShapeCount = std::size_t(CapacitorShape::Cylindrical) + 1;

// The shape calculated with the shape the user selected: with a dielectric
// chosen from the materials (calculation mode 1) the capacitor is always a
// parallel-plate one.
CapacitorShape calculatedShape(int calcMode, CapacitorShape selected);

inline constexpr double kEpsilon0 = 8.85e-12;
// 4π·ε0 and 2π·ε0 as double precision evaluates them; written out so that
// no compiler's constant folding of π can change a result's last digit.
inline constexpr double kFourPiEpsilon0 = 1.1121237993707868e-10;
inline constexpr double kTwoPiEpsilon0 = 5.560618996853934e-11;

// The main window's parameter rows, by the index the window gives them.
namespace row {
inline constexpr int kAreaOrInnerRadius = 0;
inline constexpr int kDistanceOrOuterRadius = 1;
inline constexpr int kPlatesOrLength = 2;
inline constexpr int kDielectricConstant = 3;
inline constexpr int kCapacitance = 4;
inline constexpr int kCharge1 = 5;
inline constexpr int kCharge2 = 6;
inline constexpr int kVoltage = 7;
inline constexpr int kEnergy = 8;
inline constexpr int kField = 9;
inline constexpr int kCount = 10;
}  // namespace row

// The main window's unit lists, each read with its table of core/units.h.
enum class UnitList : std::uint8_t {
    PlatesArea,
    PlatesDistance,
    CylinderRadius1,
    CylinderRadius2,
    CylinderLength,
    PlatesCharge1
};

units::List unitsOf(UnitList list);

struct CapacitorInput {
    double platesArea = 0;
    double platesDistance = 0;
    int platesNumber = 0;
    double innerRadius = 0;
    double outerRadius = 0;
    double cylinderLength = 0;
    double dielectricConstant = 0;
    double voltage = 0;
    double charge1 = 0;
    double charge2 = 0;
};

// The boxes as the reading sees them. Empty boxes give no value; a text
// that is no number throws Failure from the read, ending the reading there.
class CapacitorBoxes {
public:
    virtual ~CapacitorBoxes() = default;
    virtual std::optional<double> decimalInRow(int row) = 0;
    virtual std::optional<int> wholeInRow(int row) = 0;
    // The item selected in the list, -1 for none (see units::inSI).
    virtual int selectedItem(UnitList list) = 0;
};

struct InputError {
    std::string message;  // without the "!" the error box adds
    int focusRow;
};

// Reads and checks the values in their fixed order, each just before its
// check, and stops at the first check that fails: no box after it is read.
// input starts from zero and holds every value read, also when a read
// throws. An empty box counts as 0. The number of plates is 2 for parallel
// plates and is read only for interleaved ones.
std::optional<InputError> readCapacitorBoxes(CapacitorShape shape, bool voltageTyped, CapacitorBoxes& boxes,
                                             CapacitorInput& input);

double capacitance(CapacitorShape shape, const CapacitorInput& input);
double plateCharge(double voltage, double capacitance);
// From a typed charge of either sign.
double voltageFromCharge(double charge, double capacitance);
double storedEnergy(double voltage, double capacitance);
double electricField(double voltage, double platesDistance);

// Each result as shown, its unit and form chosen by the size of the scaled
// value. µF, nF or pF; a capacitance of exactly 0.01 pF is written in the
// exponent-4 form.
Shown shownCapacitance(double farads);
// mC, µC or nC, each the text of its item in the plate-charge unit list.
Shown shownCharge(double coulombs);
Shown shownVoltage(double volts);
// J or mJ; unlike capacitance and charge, exactly 0.01 mJ is still written
// in the fixed-3 form.
Shown shownEnergy(double joules);
Shown shownField(double voltsPerMetre);

// The text of the second plate's charge for the text of the first: a "-"
// in front, an empty text staying empty. A text that begins with a sign has
// it turned round instead, so that "-5" gives "5" and "+5" gives "-5".
std::string mirroredCharge(std::string_view plate1Text);

}  // namespace ferrovane
