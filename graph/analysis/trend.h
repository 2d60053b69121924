#pragma once

#include <string>

#include "shared/shared_state.h"

namespace kv {

// What a trend is fitted over and how far it is drawn.
struct TrendRequest {
    int graphPoints = 0;  // the fit runs over points startOffset + 1 ... graphPoints
    int startOffset = 0;
    int outputLength = 0;  // points of the trend written, from its first point on
    std::string startText{};
    Single dataType = 0;
    // Other data: the X value of each point; otherwise nullptr, and X is the point number.
    const DataMemory* xMemory = nullptr;
};

// How far a time-series trend is drawn: to the right edge of the graph, one period every 9
// pixels.
int timeSeriesTrendLength(Single rightEdgePixel);

enum class TrendOutcome {
    kDone,
    kRefused,     // fewer than two points, or all of them at one X: no line is fitted
    kOutOfRange,  // an exponential trend passed 10^9; the values from there on stay logarithms
};

// The least-squares line over the request's points, kept to two decimals, written over the
// Y memory from the first point fitted on; the Y memory starts at that point.  Other data is
// drawn only over the points that have X values.  Titled
// "Trend from:" and the start text, or "Trend" from the first point.  A refused trend changes
// nothing.
TrendOutcome linearTrend(DataMemory& y, const TrendRequest& request);
// The line fitted to the logarithms of the values (0 where a value is 0 or below) and raised
// again; the count becomes the graph's number of points.  Titled "Exp. Trend".
TrendOutcome exponentialTrend(DataMemory& y, const TrendRequest& request);
// The line fitted to the squares of the values, and its square roots (0 at or below 0).
// Titled "Log. Trend".
TrendOutcome logTrend(DataMemory& y, const TrendRequest& request);

}  // namespace kv
