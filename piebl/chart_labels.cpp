/*
 * Turns a segment's 1-based number into the text the legend writes for it: the stored label when
 * the chart has labels, otherwise a date counted on from the first period.
 */
#include "piebl/chart_labels.h"

#include <cmath>

namespace kv {

namespace {

int rounded(Single value) { return static_cast<int>(std::lround(value)); }

}  // namespace

bool labelled(const SharedState& state) { return state.bank.labels[label::kFirstPointLabel] > "/"; }

std::string pointLabel(const SharedState& state, int i) {
    // Without a pan offset, segment 1 reads slot 7; slot 0 and anything below it give empty text.
    const int slot = i + 6 + rounded(state.panOffset);
    return slot > 0 && slot < kLabelSlots ? state.bank.labels[static_cast<std::size_t>(slot)]
                                          : std::string();
}

std::string periodLabel(const SharedState& state, int i) {
    const int type = rounded(state.dataType);
    const int steps = i - 1 + rounded(state.panOffset);
    if (type == 1) return std::to_string(rounded(state.firstYear) + steps + 1900);
    if (type != 12 && type != 4 && type != 2) return {};
    int period = rounded(state.firstPeriod) + steps;
    int year = rounded(state.firstYear);
    // Monthly data starting at period 11 of year 85 reaches 14 at its fourth point, which becomes
    // period 2 of 86.
    while (period > type) {
        period -= type;
        ++year;
    }
    // The second modulo keeps a negative year in range: -1 becomes 99.
    const int twoDigits = ((year % 100) + 100) % 100;
    return signedText(static_cast<Single>(period)) + "/" + (twoDigits < 10 ? "0" : "") +
           std::to_string(twoDigits);
}

std::string legendText(const SharedState& state, int i) {
    return labelled(state) || state.dataType < 1 ? pointLabel(state, i) : periodLabel(state, i);
}

}  // namespace kv
