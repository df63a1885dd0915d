#pragma once

#include "core/numbers.h"
#include "core/shown_result.h"
#include "core/units.h"

#include <cstdint>
#include <optional>
#include <string_view>

// A capacitor C charged from a DC source V through a resistor R, or
// discharged through R: reading and checking its boxes, the transient and
// how each result is shown. All values are in volts, ohms, farads, amperes
// and seconds; the unit lists are units::kSourceVoltages, kResistances,
// kRcCapacitances and kTimes.
namespace ferrovane::rc {

// The value of an input left empty; it fails its check like any other value
// of 0 or less.
inline constexpr double kNotEntered = -1;

// An input the calculation refuses, in the order the checks run.
enum class Field : std::uint8_t { Voltage, Resistance, Capacitance, Time };

// The value of a box in SI units: kNotEntered for an empty text (no
// characters; blanks are text), any other text read as a decimal number,
// throwing Failure as readDecimal does, then scaled by the item unitItem of
// the box's unit list (-1 for none, see units::inSI).
double readInSI(std::string_view text, units::List list, int unitItem, const Separators& separators);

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

// Every result is shown in the fixed-3 form.

// "V" above 1 V, otherwise "mV". Every threshold is strict, so exactly 1 V
// shows as 1000 mV.
Shown shownVoltage(double volts);

// "A" above 1 A, "mA" above 1 mA, otherwise "µA", by absolute value; the
// sign stays.
Shown shownCurrent(double amperes);

// τ and 5τ share one unit: seconds when 5τ is above 1 s, else milliseconds,
// each the text of its item in units::kTimes, so that the time's unit list
// can offer the unit τ was shown in.
struct TimesShown {
    Shown tau;
    Shown chargingTime;
};

TimesShown shownTimes(double tau, double chargingTime);

// The time constant's sign, UTF-8, as the time box holds it.
inline constexpr std::string_view kTau = "\u03C4";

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
