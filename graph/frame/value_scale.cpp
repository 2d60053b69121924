/*
 * Turns the range of the data into an axis, linear or logarithmic. For a linear axis,
 * computeValueScale picks the ends, places zero among the divisions, has findStep choose the step,
 * and last moves a negative low onto a whole number of steps. A log axis comes from logScaleOf
 * instead, and its decades then give the label values.
 */
#include "graph/frame/value_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pc/core/dos_error.h"

namespace kv {

namespace {

// Must stay ascending and below 10: findStep takes the first step that fits, which is the smallest
// only if candidates keep growing from one power to the next.
constexpr std::array kStepFactors{1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.5};
constexpr int kFirstStepPower = -3;
// Beyond the largest single-precision value no step is needed.
constexpr int kLastStepPower = 40;
// The data are single precision: 1.2 times 100 comes out a few units in the last place above
// 120, and must still fit six divisions of 20.
constexpr double kSinglePrecisionSlack = 1e-6;

constexpr double kSmallestShown = 0.001;
constexpr int kMostHalfDecadeDecades = 5;

}  // namespace

DataRange rangeOf(std::span<const Single> values) {
    if (values.empty()) return {};
    const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
    return {*smallest, *largest};
}

Multiplier multiplierFor(double largest) {
    if (largest > 999999) return {100000, "x 100000"};
    if (largest > 9999) return {1000, "x 1000"};
    return {};
}

std::string addedSeriesMultiplierText(double largest) {
    if (largest > 999999) return "x 100000";
    // The factor brings the note in earlier than multiplierFor does: 7000 counts as 10500 here.
    if (1.5 * largest > 9999) return "x 1000";
    return {};
}

// The sign of the span does not matter. For 120 over 5 divisions, 20 reaches only 100, so the step
// is 25; a span of 0 gives 0.001.
double findStep(double span, int divisions) {
    const double wanted = std::abs(span) * (1 - kSinglePrecisionSlack);
    for (int power = kFirstStepPower; power <= kLastStepPower; ++power) {
        const double unit = std::pow(10.0, power);
        for (const double factor : kStepFactors) {
            if (divisions * factor * unit >= wanted) return factor * unit;
        }
    }
    pc::raise(pc::err::kOverflow, "value scale");
}

ValueScale computeValueScale(const AxisSettings& settings, DataRange range, int divisions) {
    ValueScale scale;
    scale.divisions = std::max(divisions, 1);
    const int n = scale.divisions;
    scale.low = settings.keepLow ? settings.low : std::min(range.smallest, 0.0);
    // Positive data get a fifth more room at the top; data wholly below zero end at 0.
    scale.high = settings.keepHigh ? settings.high : std::max(1.2 * range.largest, 0.0);
    const double low = scale.low;
    const double high = scale.high;

    double span = high - low;
    int used = n;
    if (low >= 0) {
        scale.zeroDivision = 0;
    } else if (high <= 0) {
        scale.zeroDivision = n;
        span = low - high;
    } else {
        // Zero divides the divisions in proportion to the two sides; the side that needs the
        // larger step decides it.
        const int z = static_cast<int>(std::floor(-low * (n - 1) / (high - low))) + 1;
        // Data from -30 to 100 over 7 divisions have high 120 and z = floor(30 * 6 / 150) + 1 = 2.
        // The upper side needs 120 / 5 = 24 a division against 15 below, so it sets the step, 25.
        scale.zeroDivision = z;
        span = low;
        used = z;
        // With a single division n - z is 0, and the first test keeps the division by it from
        // running.
        if (n - z < 1 || -low / z < high / (n - z)) {
            span = high;
            used = std::max(n - z, 1);
        }
    }

    scale.step = settings.fixedStep ? settings.step : findStep(span, used);
    if (scale.low < -1) scale.low = basicInt(scale.low * 100) / 100;
    // In the example above low becomes -50. A low the user kept is moved in the same way.
    if (scale.low < 0 && scale.high >= 0) scale.low = -scale.step * scale.zeroDivision;
    scale.multiplier = multiplierFor(range.largest);
    return scale;
}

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
    // The top decade ends above the largest value even at an exact power: 100 gives 3, so the axis
    // ends at 1000.
    const int highPower = static_cast<int>(std::floor(std::log10(range.largest))) + 1;
    scale.decades = std::max(highPower - scale.lowPower, 1);
    scale.pixelsPerDecade = length / scale.decades;
    return scale;
}

bool showsHalfDecades(const LogScale& scale, int topDivisions) {
    return topDivisions >= 3 && scale.decades <= kMostHalfDecadeDecades;
}

}  // namespace kv
