/*
 * Compounds a yearly inflation rate over the points of a time series from a chosen date on,
 * turning away unusable input before the memory is touched.
 */
#include "graph/statistics/period_commands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shared/data/bank_access.h"

namespace kv {

Single inflationFactor(Single ratePercent, int periodsPerYear) {
    return std::exp(std::log(1 + ratePercent / Single{100}) / static_cast<Single>(periodsPerYear));
}

InflationOutcome inflate(DataMemory& memory, Single dataType, Single ratePercent, PeriodDate start,
                         std::string_view startText) {
    const int perYear = periodsPerYear(dataType);
    if (perYear == 0) return InflationOutcome::kNotTimeSeries;
    if (ratePercent == 0) return InflationOutcome::kNoRate;
    // The logarithm in inflationFactor needs 1 + rate / 100 above zero; the negated test also
    // turns away a NaN.
    if (!(ratePercent > -100)) return InflationOutcome::kRateTooLow;
    const Single factor = inflationFactor(ratePercent, perYear);
    const int count = pointsOf(memory);
    const Single periods = periodsBetween({memory.monthOrLowX, memory.yearOrXStep}, start, perYear);
    // A start past the last point skips them all, so only the title changes.
    const int skipped =
        static_cast<int>(std::clamp(periods, Single{0}, static_cast<Single>(count)));
    for (int k = 1; k <= count - skipped; ++k) {
        Single& value = memory.values[static_cast<std::size_t>(skipped + k)];
        // Each power is taken afresh, so the decimals cut from one point do not carry into the
        // next.
        const Single grown = value * std::pow(factor, static_cast<Single>(k - 1));
        value = static_cast<Single>(cutDecimals(grown, 3));
    }
    memory.title = signedText(ratePercent) + "% Inflation from " + std::string(startText);
    return InflationOutcome::kApplied;
}

}  // namespace kv
