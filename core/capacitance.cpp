#include "core/capacitance.h"

#include <array>
#include <cmath>

namespace ferrovane {

CapacitorShape calculatedShape(int calcMode, CapacitorShape selected) {
    return calcMode == 1 ? CapacitorShape::ParallelPlates : selected;
}

units::List unitsOf(UnitList list) {
    switch (list) {
        case UnitList::PlatesArea:
            return units::kPlateAreas;
        case UnitList::PlatesDistance:
            return units::kPlateDistances;
        case UnitList::CylinderRadius1:
        case UnitList::CylinderRadius2:
        case UnitList::CylinderLength:
            return units::kLengths;
        case UnitList::PlatesCharge1:
            return units::kCharges;
    }
    return {};
}

std::optional<InputError> readCapacitorBoxes(CapacitorShape shape, bool voltageTyped, CapacitorBoxes& boxes,
                                             CapacitorInput& input) {
    input = CapacitorInput{};
    auto read = [&boxes](int row) { return boxes.decimalInRow(row).value_or(0.0); };
    auto readIn = [&](int row, UnitList list) {
        const double typed = read(row);
        return units::inSI(unitsOf(list), boxes.selectedItem(list), typed);
    };
    auto failure = [](const char* message, int focusRow) { return std::optional<InputError>{{message, focusRow}}; };

    if (shape == CapacitorShape::ParallelPlates || shape == CapacitorShape::InterleavedPlates) {
        input.platesArea = readIn(row::kAreaOrInnerRadius, UnitList::PlatesArea);
        if (input.platesArea <= 0)
            return failure("Invalid plates area: Must be greater than 0", row::kAreaOrInnerRadius);
        input.platesDistance = readIn(row::kDistanceOrOuterRadius, UnitList::PlatesDistance);
        if (input.platesDistance <= 0)
            return failure("Invalid plates distance: Must be greater than 0", row::kDistanceOrOuterRadius);
        if (shape == CapacitorShape::ParallelPlates) {
            input.platesNumber = 2;
        } else {
            input.platesNumber = boxes.wholeInRow(row::kPlatesOrLength).value_or(0);
            if (input.platesNumber <= 2)
                return failure("Invalid plates number: Must be greater than 2", row::kPlatesOrLength);
        }
    } else {
        input.innerRadius = readIn(row::kAreaOrInnerRadius, UnitList::CylinderRadius1);
        if (input.innerRadius <= 0)
            return failure("Invalid inner radius: Must be greater than 0", row::kAreaOrInnerRadius);
        input.outerRadius = readIn(row::kDistanceOrOuterRadius, UnitList::CylinderRadius2);
        if (input.outerRadius <= 0)
            return failure("Invalid outer radius: Must be greater than 0", row::kDistanceOrOuterRadius);
        if (input.innerRadius >= input.outerRadius)
            return failure("Invalid radii: Outer radius must be greater than inner radius", row::kAreaOrInnerRadius);
        if (shape == CapacitorShape::Cylindrical) {
            input.cylinderLength = readIn(row::kPlatesOrLength, UnitList::CylinderLength);
            if (input.cylinderLength <= 0)
                return failure("Invalid cylinder length: Must be greater than 0", row::kPlatesOrLength);
        }
    }

    input.dielectricConstant = read(row::kDielectricConstant);
    if (input.dielectricConstant < 1)
        return failure("Invalid dielectric constant: Must be greater than or equal to 1", row::kDielectricConstant);
    if (voltageTyped) {
        input.voltage = read(row::kVoltage);
        if (input.voltage <= 0)
            return failure("Invalid capacitor voltage: Must be greater than 0", row::kVoltage);
    } else {
        input.charge1 = readIn(row::kCharge1, UnitList::PlatesCharge1);
        if (input.charge1 == 0)
            return failure("Invalid plate charge: Must be different from 0", row::kCharge1);
        input.charge2 = -input.charge1;
    }
    return std::nullopt;
}

double capacitance(CapacitorShape shape, const CapacitorInput& in) {
    const double kappa = in.dielectricConstant;
    switch (shape) {
        case CapacitorShape::ParallelPlates:
            return ((kappa * kEpsilon0) * in.platesArea) / in.platesDistance;
        case CapacitorShape::InterleavedPlates:
            // The number of gaps is counted in integers; the check keeps
            // platesNumber above 2, so the subtraction cannot overflow.
            return (((kappa * kEpsilon0) * in.platesArea) / in.platesDistance) * (in.platesNumber - 1);
        case CapacitorShape::Spherical:
            return (((kFourPiEpsilon0 * kappa) * in.innerRadius) * in.outerRadius) / (in.outerRadius - in.innerRadius);
        case CapacitorShape::Cylindrical:
            return ((kTwoPiEpsilon0 * kappa) * in.cylinderLength) / std::log(in.outerRadius / in.innerRadius);
    }
    return 0;
}

double plateCharge(double voltage, double capacitance) {
    return voltage * capacitance;
}

double voltageFromCharge(double charge, double capacitance) {
    return std::fabs(charge) / capacitance;
}

double storedEnergy(double voltage, double capacitance) {
    return (voltage * voltage) * (0.5 * capacitance);
}

double electricField(double voltage, double platesDistance) {
    return voltage / platesDistance;
}

namespace {

// A unit a result may be shown in, with the factor that turns the SI value
// into a number of that unit. The factor is kept beside its unit rather
// than taken as the reciprocal of the unit's own, which for 1e-6 and the
// like is no exact double.
struct Step {
    const units::Unit& unit;
    double scale;
};

// The first of the three units in which the scaled value is above 1, else
// the last, where a value of 0.01 or less is written in the exponent-4
// form. The thresholds compare the scaled values, not the SI ones: the
// product is what gets written, and its rounding decides the boundary cases.
Shown shownInFirstAbove1(double si, const std::array<Step, 3>& steps) {
    for (std::size_t i = 0; i < 2; ++i)
        if (const double value = si * steps[i].scale; value > 1)
            return {value, NumberForm::Fixed3, steps[i].unit.text};
    const double value = si * steps[2].scale;
    return {value, value > 0.01 ? NumberForm::Fixed3 : NumberForm::Exponent4, steps[2].unit.text};
}

}  // namespace

Shown shownCapacitance(double farads) {
    return shownInFirstAbove1(
        farads, {{{units::kMicrofarad, 1000000}, {units::kNanofarad, 1000000000}, {units::kPicofarad, 1000000000000}}});
}

Shown shownCharge(double coulombs) {
    return shownInFirstAbove1(
        coulombs, {{{units::kMillicoulomb, 1000}, {units::kMicrocoulomb, 1000000}, {units::kNanocoulomb, 1000000000}}});
}

Shown shownVoltage(double volts) {
    return {volts, NumberForm::Fixed3, units::kVolt.text};
}

Shown shownEnergy(double joules) {
    if (joules > 1)
        return {joules, NumberForm::Fixed3, units::kJoule.text};
    const double milli = joules * 1000;
    return {milli, milli >= 0.01 ? NumberForm::Fixed3 : NumberForm::Exponent4, units::kMillijoule.text};
}

Shown shownField(double voltsPerMetre) {
    return {voltsPerMetre, voltsPerMetre < 10000 ? NumberForm::Fixed3 : NumberForm::Exponent4,
            units::kVoltPerMetre.text};
}

std::string mirroredCharge(std::string_view plate1Text) {
    if (plate1Text.empty())
        return {};
    if (plate1Text.front() == '-')
        return std::string(plate1Text.substr(1));
    if (plate1Text.front() == '+')
        return "-" + std::string(plate1Text.substr(1));
    return "-" + std::string(plate1Text);
}

}  // namespace ferrovane
