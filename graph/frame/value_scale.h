#pragma once

#include <optional>
#include <span>
#include <string>

#include "shared/values/number_text.h"

namespace kv {

// What the user fixed for one axis with Alter S; the rest of the scale follows the data.
struct AxisSettings {
    double low = 0;
    double high = 0;
    double step = 0;
    bool keepLow = false;
    bool keepHigh = false;
    bool fixedStep = false;
    bool logarithmic = false;
    bool exponential = false;
};

// The smallest and largest value of a memory; 0 and 0 for one without points.
struct DataRange {
    double smallest = 0;
    double largest = 0;
};
DataRange rangeOf(std::span<const Single> values);

// Labels of large values are shown in thousands or hundred-thousands, with a note.
struct Multiplier {
    double divisor = 1;
    std::string text;
};
Multiplier multiplierFor(double largest);
// A series added to a graph keeps the graph's scale; only the note is worked out again, with
// its own thresholds.
std::string addedSeriesMultiplierText(double largest);

// The value scale of a graph: the value at the bottom edge, the value of one division, the
// divisions below the zero line.
struct ValueScale {
    double low = 0;
    double high = 0;
    double step = 0;
    int divisions = 0;
    int zeroDivision = 0;
    Multiplier multiplier;
};

// The scale for `range` over `divisions` divisions (at least 1).  The step is the smallest of
// 1, 1.5, 2, 2.5, 3, 4, 5, 6 and 7.5 times a power of ten, from 0.001 up, that lets the
// divisions on the longer side of zero cover the data; low is then put on a whole number of
// steps below zero, so that zero falls on a division.
ValueScale computeValueScale(const AxisSettings& settings, DataRange range, int divisions);

// The step search alone: the first step whose `divisions` cover `span`.  Raises error 6
// (overflow) for a span no power of ten reaches (infinite or undefined).
double findStep(double span, int divisions);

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
