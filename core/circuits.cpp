#include "core/circuits.h"

namespace ferrovane::circuits {

double total(std::span<const double> capacitances, Connection connection) {
    if (connection == Connection::Parallel) {
        double total = 0;
        for (const double capacitance : capacitances)
            if (capacitance != kUnusedRow)
                total += capacitance;
        return total;
    }
    double reciprocals = 0;
    for (const double capacitance : capacitances)
        if (capacitance != kUnusedRow)
            reciprocals = 1 / capacitance + reciprocals;
    return 1 / reciprocals;
}

ShownTotal shownTotal(double farads) {
    // The scaled value is compared, not the farads, so that the shown number
    // and the threshold agree to the last bit.
    const auto& [micro, nano, pico] = kUnits;
    if (const double value = farads * 1e6; value > 1)
        return {value, micro.name};
    if (const double value = farads * 1e9; value > 1)
        return {value, nano.name};
    return {farads * 1e12, pico.name};
}

}  // namespace ferrovane::circuits
