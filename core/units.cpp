#include "core/units.h"

namespace ferrovane::units {

double inSI(List list, int item, double typed) {
    if (item < 0 || static_cast<std::size_t>(item) >= list.size())
        return typed;
    const Unit& unit = list[static_cast<std::size_t>(item)];
    return (typed * unit.times) / unit.per;
}

int itemOf(List list, std::string_view text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].text == text)
            return static_cast<int>(i);
    return -1;
}

}  // namespace ferrovane::units
