/*
 * Fits whole decades around a range of data and shares the axis length among them. Values from 3
 * to 2500 over 400 pixels give powers 0 to 4, so four decades of 100 pixels.
 */
#include "graph/frame/log_scale.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr double kSmallestShown = 0.001;
constexpr int kMostHalfDecadeDecades = 5;

}  // namespace

double LogScale::decadeValue(int k) const {
    const double value = std::pow(10.0, lowPower + k);
    // Decades of 1 and above are whole numbers.
    return value >= 1 ? std::round(value) : value;
}

std::optional<LogScale> logScaleOf(DataRange range, double length) {
    if (range.largest <= 0) return std::nullopt;
    const double smallest = range.smallest > 0 ? range.smallest : kSmallestShown;
    LogScale scale;
    scale.lowPower = static_cast<int>(std::floor(std::log10(smallest)));
    const int highPower = static_cast<int>(std::floor(std::log10(range.largest))) + 1;
    // A largest value of 0.0005 with a smallest of 0 gives power -3 at both ends; the minimum of
    // one decade prevents a division by zero below.
    scale.decades = std::max(highPower - scale.lowPower, 1);
    scale.pixelsPerDecade = length / scale.decades;
    return scale;
}

bool showsHalfDecades(const LogScale& scale, int topDivisions) {
    return topDivisions >= 3 && scale.decades <= kMostHalfDecadeDecades;
}

}  // namespace kv
