#pragma once

#include "core/numbers.h"

#include <optional>
#include <string_view>

// A capacitor C charged from a DC source V through a resistor R, or
// discharged through R: the transient, its unit lists and how each result
// picks its unit. All values are in volts, ohms, farads, amperes and seconds.
namespace ferrovane::rc {

enum class UnitList { Voltage, Resistance, Capacitance, Time };

// The factor of item `index` of a unit list ("V", "mV"; "Ω", "kΩ", "MΩ";
// "µF", "nF", "pF"; "s", "ms"). A list with no item selected (index -1, or
// anything out of range) leaves the value unscaled.
double unitFactor(UnitList list, int index);

// An input the calculation refuses, in the order the checks run. A value not
// entered is -1 and fails its check like any other value of 0 or less.
enum class Field { Voltage, Resistance, Capacitance, Time };

struct Rejection {
    Field field;
    std::string_view message;  // without the "!" the error box adds
};

// The first failing check of source voltage, resistance, capacitance and,
// when a time was entered, time (0 itself passes).
std::optional<Rejection> firstRejection(double voltage, double resistance, double capacitance, bool timeEntered,
                                        double time);

// The time check alone: a negative multiple of τ is refused like a negative
// time, since it would draw a curve that grows without bound.
std::optional<Rejection> timeRejection(double time);

struct Transient {
    double maxVoltage;    // V₀
    double maxCurrent;    // I₀, negative for discharge
    double tau;           // τ = RC
    double chargingTime;  // 5τ
};

Transient transient(double sourceVoltage, double resistance, double capacitance, bool charge);

struct AtTime {
    double voltage;
    double current;  // negative for discharge
};

// The capacitor's voltage and the current at time t of the transient.
AtTime atTime(const Transient& transient, double time, bool charge);

// A result as it is shown: the value scaled to the unit written beside it.
struct Scaled {
    double value;
    std::string_view unit;
};

// "V" above 1 V, otherwise "mV". Every threshold is strict, so exactly 1 V
// shows as 1000 mV.
Scaled voltageShown(double volts);

// "A" above 1 A, "mA" above 1 mA, otherwise "µA", by absolute value; the
// sign stays.
Scaled currentShown(double amperes);

// τ and 5τ share one unit: seconds when 5τ is above 1 s, else milliseconds.
struct TimesShown {
    double tau;
    double chargingTime;
    std::string_view unit;
};

TimesShown timesShown(double tau, double chargingTime);

// A time is a multiple of τ when its text holds a "τ" anywhere.
bool inTimeConstants(std::string_view timeText);

// The multiple of τ written in timeText: the text without its first "τ",
// read as a decimal number; nothing left at all means one time constant.
// The multiple stands before the "τ" or after it, never around it: a text
// with more than blanks on both sides of its first "τ" ("1τ5", "2ττ") fails
// quoting the whole text. Otherwise a rest that is no number fails quoting
// that rest, so "ττ" fails quoting "τ".
double timeConstants(std::string_view timeText, const Separators& separators);

// The multiple as far as it can be told before τ is known, for the time
// check: fails like timeConstants for a "τ" with text around it, so that
// no result is shown for it; 0 for a rest that is no number, whose failure
// comes once τ is known.
double timeConstantsToCheck(std::string_view timeText, const Separators& separators);

}  // namespace ferrovane::rc
