#include "core/rc.h"

#include <cmath>
#include <string>

#include "core/blanks.h"

namespace ferrovane::rc {
namespace {

// The text of the multiple. A "τ" between two parts of the text would join
// them into one number ("1τ5" into 15), so such a text is no time at all.
std::string withoutFirstTau(std::string_view timeText) {
    const std::size_t at = timeText.find(kTau);
    if (at == std::string_view::npos)
        return std::string(timeText);
    const std::string_view before = timeText.substr(0, at);
    const std::string_view after = timeText.substr(at + kTau.size());
    if (!trimBlanks(before).empty() && !trimBlanks(after).empty())
        throwInvalidFloat(timeText);
    return std::string(before) + std::string(after);
}

}  // namespace

double readInSI(std::string_view text, units::List list, int unitItem, const Separators& separators) {
    if (text.empty())
        return kNotEntered;
    return units::inSI(list, unitItem, readDecimal(text, separators));
}

std::optional<Rejection> timeRejection(double time) {
    if (time < 0)
        return Rejection{Field::Time, "Time must be greater than or equal to 0"};
    return std::nullopt;
}

std::optional<Rejection> firstRejection(double voltage, double resistance, double capacitance, bool timeEntered,
                                        double time) {
    // Written as "not greater than 0" so that a NaN fails too, should one
    // ever get this far.
    if (!(voltage > 0))
        return Rejection{Field::Voltage, "Source voltage V must be greater than 0"};
    if (!(resistance > 0))
        return Rejection{Field::Resistance, "Resistance R must be greater than 0"};
    if (!(capacitance > 0))
        return Rejection{Field::Capacitance, "Capacitance C must be greater than 0"};
    if (timeEntered)
        return timeRejection(time);
    return std::nullopt;
}

Transient transient(double sourceVoltage, double resistance, double capacitance, bool charge) {
    Transient result{};
    result.maxVoltage = sourceVoltage;
    result.maxCurrent = result.maxVoltage / resistance;
    result.tau = resistance * capacitance;
    result.chargingTime = 5 * result.tau;
    if (!charge)
        result.maxCurrent = -result.maxCurrent;
    return result;
}

AtTime atTime(const Transient& transient, double time, bool charge) {
    const double x = std::exp(-time / transient.tau);
    if (charge)
        return {(1 - x) * transient.maxVoltage, x * transient.maxCurrent};
    return {x * transient.maxVoltage, x * -std::fabs(transient.maxCurrent)};
}

Shown shownVoltage(double volts) {
    if (volts > 1)
        return {volts, NumberForm::Fixed3, units::kVolt.text};
    return {volts * 1000, NumberForm::Fixed3, units::kMillivolt.text};
}

Shown shownCurrent(double amperes) {
    if (std::fabs(amperes) > 1)
        return {amperes, NumberForm::Fixed3, units::kAmpere.text};
    if (std::fabs(amperes * 1000) > 1)
        return {amperes * 1000, NumberForm::Fixed3, units::kMilliampere.text};
    return {amperes * 1000000, NumberForm::Fixed3, units::kMicroampere.text};
}

TimesShown shownTimes(double tau, double chargingTime) {
    if (chargingTime > 1)
        return {{tau, NumberForm::Fixed3, units::kSecond.text},
                {chargingTime, NumberForm::Fixed3, units::kSecond.text}};
    return {{tau * 1000, NumberForm::Fixed3, units::kMillisecond.text},
            {chargingTime * 1000, NumberForm::Fixed3, units::kMillisecond.text}};
}

bool inTimeConstants(std::string_view timeText) {
    return timeText.find(kTau) != std::string_view::npos;
}

double timeConstants(std::string_view timeText, const Separators& separators) {
    const std::string rest = withoutFirstTau(timeText);
    if (rest.empty())
        return 1.0;
    return readDecimal(rest, separators);
}

double timeConstantsToCheck(std::string_view timeText, const Separators& separators) {
    const std::string rest = withoutFirstTau(timeText);
    if (rest.empty())
        return 1.0;
    return tryReadDecimal(rest, separators).value_or(0.0);
}

}  // namespace ferrovane::rc
