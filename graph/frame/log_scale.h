#pragma once

#include <optional>

#include "graph/frame/value_scale.h"

namespace kv {

// A logarithmic axis: whole decades from 10^lowPower, each the same share of the axis.
struct LogScale {
    int lowPower = 0;
    int decades = 1;
    double pixelsPerDecade = 0;

    // The value at the start of decade `k` (0 is the bottom or left end).
    double decadeValue(int k) const;
};

// The log scale of `range` over an axis `length` pixels long; nothing when the data hold no
// positive value, which a log scale cannot show.  A smallest value of 0 or below counts as
// 0.001.
std::optional<LogScale> logScaleOf(DataRange range, double length);

// The value of the label that stands 0.7 of a decade above the start of decade `k`, where
// log10(5) lies.
inline double halfDecadeValue(const LogScale& scale, int k) { return 5 * scale.decadeValue(k); }
inline constexpr double kHalfDecadeHeight = 0.7;

// Half-decade labels are shown on a tall enough graph whose limits lie at most 100000 apart.
bool showsHalfDecades(const LogScale& scale, int topDivisions);

}  // namespace kv
