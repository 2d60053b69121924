#pragma once

#include <string_view>

#include "shared/data/periods.h"

namespace kv {

enum class InflationOutcome {
    kApplied,
    kNoRate,         // a rate of 0: nothing to do
    kNotTimeSeries,  // refused: only a time series has years to inflate over
    kRateTooLow,     // refused: -100 % or less leaves nothing to grow by
};

// The growth per period of a yearly percentage: e^(ln(1 + rate / 100) / periods per year).
Single inflationFactor(Single ratePercent, int periodsPerYear);

// From the start date on, the k-th point is multiplied by the factor to the power k - 1 and
// cut to three decimals, so the value at the start date stays; points before it stay as they
// are.  A start before the memory's own start counts from its first point.
InflationOutcome inflate(DataMemory& memory, Single dataType, Single ratePercent, PeriodDate start,
                         std::string_view startText);

}  // namespace kv
