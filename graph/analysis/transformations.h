#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "graph/analysis/memory_operations.h"
#include "shared/shared_state.h"

namespace kv {

// Whether a smoothing factor can be used: 0.01 to 2.
bool isSmoothingFactor(Single factor);

// Exponential smoothing of points 1 ... count in place, each result kept to three decimals
// (cut towards minus infinity), starting from the first value.  A factor that cannot be used
// changes nothing (false).  Titled "Smoothed(" factor ")".
bool smoothMemory(DataMemory& y, Single factor);

// Double and triple smoothing take a factor that can be used; the dialogue puts 1 in place of
// any other, with a beep.  Both leave the first smoothing in the work memory.
// Double: 2 s1 - s2, titled factor "Double Smoothing".
void doubleSmoothMemory(DataMemory& y, DataMemory& work, Single factor);
// Triple: (3 s1 - s2) - s3, titled factor "Triple Smoothing"; the work memory ends holding
// 3 s1 - s2.
void tripleSmoothMemory(DataMemory& y, DataMemory& work, Single factor);

// Moving average over `periods` points: the average of points k - p + 1 ... k, kept to two
// decimals, is dated at point k, so the memory starts p - 1 periods later and holds
// count - p + 1 points.  Fewer than two periods, or more than the memory holds, change
// nothing (false: the dialogue beeps); otherwise the start offset grows by p - 1.  Titled
// periods " Period Moving Ave.".
bool movingAverage(DataMemory& y, int periods, Single dataType);

// Where a trend (or another command that asks for a starting point) begins: the points
// before it, and for time series the date, which becomes the data set's start.  `text` is
// the start as the title names it.
struct TrendStart {
    int offset = 0;
    Single month = 0;
    Single year = 0;
    std::string text;
};

// Reads the answer to " Date (MM/YY) Or X-value: " (time series) or " Start row: " (Series)
// against the memory's start.  An empty answer means the graph's first period and year.  A
// time series date must be month "/" two-digit year: a negative value, a year without "/"
// before it or a text longer than 5 characters is no date (the dialogue shows "Invalid
// Date."); so is an X value of Series data with an X increment of 0, which gives no point.
// Other data asks no start: the offset kept from earlier commands stays.  An offset before
// the first point is 0.
std::optional<TrendStart> trendStart(std::string_view answer, const DataMemory& memory,
                                     Single dataType, const PointWindow& window, int keptOffset);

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

// Seasonal adjustment.  `factors` is the season file's first block as read, its points 1-12
// the factors of twelve periods from its start month on (January when that is no month);
// `data` the series to adjust (the Y memory from the pan on, in the work memory).  Every data
// value is multiplied by the factor of its period, over the whole span of the data, and the
// result, with the data's start and count, goes into `y`, titled "Season Adj.".  The result
// is the count: the graph's new number of points.
int seasonAdjust(const DataMemory& factors, const DataMemory& data, DataMemory& y, Single dataType);

}  // namespace kv
