#include "core/circuits.h"

#include "core/capacitance.h"
#include "core/subscripts.h"
#include "core/units.h"

namespace ferrovane::circuits {

std::optional<Rejection> readCapacitances(std::span<const Row, kRowCount> rows, const Separators& separators,
                                          std::span<double, kRowCount> capacitances) {
    int used = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].text.empty()) {
            capacitances[i] = kUnusedRow;
            continue;
        }
        ++used;
        capacitances[i] = readDecimal(rows[i].text, separators);
        // Written so that a value that is no number fails too. Row n is
        // at n - 1 and named with the subscript n.
        if (!(capacitances[i] > 0))
            return Rejection{"Capacitance C" + std::string(Subscripts[i + 1]) + " must be greater than 0", i};
        capacitances[i] = units::inSI(units::kCircuitCapacitances, rows[i].unitItem, capacitances[i]);
    }
    if (used < 2)
        return Rejection{"There must at least be 2 capacitors", std::nullopt};
    return std::nullopt;
}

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

Shown shownTotal(double farads) {
    Shown shown = shownCapacitance(farads);
    shown.form = NumberForm::Fixed3;
    return shown;
}

}  // namespace ferrovane::circuits
