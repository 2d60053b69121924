/*
 * Fits a least-squares line to a data memory and writes it back over the same memory. The
 * exponential and log trends reuse the linear one: each transforms a copy, fits the line to it,
 * copies the result back only if the fit was not refused, then reverses the transformation.
 * Fitting ends before writing starts, because the output begins at index 1 and overwrites the
 * points the fit reads.
 */
#include "graph/analysis/transformations.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "shared/data/bank_access.h"
#include "shared/data/periods.h"

namespace kv {
namespace {

struct Line {
    Single slope;
    Single intercept;
};

// Points count from 1, so index i is used as it stands, without subtracting 1.
Single& point(DataMemory& memory, int i) { return memory.values[static_cast<std::size_t>(i)]; }

Single xOf(const TrendRequest& request, int i) {
    return request.xMemory ? request.xMemory->values[static_cast<std::size_t>(i)]
                           : static_cast<Single>(i);
}

int offsetOf(const TrendRequest& request) { return std::clamp(request.startOffset, 0, kMaxPoints); }

std::optional<Line> fittedLine(const DataMemory& y, const TrendRequest& request) {
    const int first = offsetOf(request) + 1;
    const int last = std::min(request.graphPoints, kMaxPoints);
    if (last - first + 1 < 2) return std::nullopt;
    const auto n = static_cast<Single>(last - first + 1);
    Single sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    bool oneX = true;
    for (int i = first; i <= last; ++i) {
        const Single x = xOf(request, i);
        sumX += x;
        const Single value = y.values[static_cast<std::size_t>(i)];
        sumY += value;
        sumXY += x * value;
        sumXX += x * x;
        // Compared exactly, because rounding in the sums can leave a divisor slightly off 0 even
        // when every X is the same.
        oneX = oneX && x == xOf(request, first);
    }
    const Single slopeDivisor = sumXX - (sumX / n) * sumX;
    const Single interceptDivisor = sumX * sumX - n * sumXX;
    if (oneX || slopeDivisor == 0 || interceptDivisor == 0) return std::nullopt;
    // Points (1,3), (2,5), (3,7) give sums 6, 15, 34 and 14: slope (34 - 30) / 2 = 2, intercept
    // (204 - 210) / -6 = 1.
    return Line{(sumXY - (sumX / n) * sumY) / slopeDivisor,
                (sumX * sumXY - sumY * sumXX) / interceptDivisor};
}

// The line at the output's points, which are the points from the start offset on.
void writeLine(DataMemory& y, const TrendRequest& request, Line line) {
    const int offset = offsetOf(request);
    // Offset 3, output length 10 and 8 graph points give 10 values, or 5 where X values are
    // supplied.
    int length = std::clamp(request.outputLength, 0, kMaxPoints - offset);
    // Other data has X values only for the points it holds.
    if (request.xMemory) length = std::min(length, request.graphPoints - offset);
    for (int i = 1; i <= length; ++i) {
        // X is read at the original position while Y is written from 1, so the first value written
        // is the line at the first fitted point.
        const Single x = xOf(request, i + offset);
        point(y, i) = static_cast<Single>(cutDecimals(x * line.slope + line.intercept, 2));
    }
    y.count = static_cast<Single>(length);
    moveStart(y, request.dataType, offset, OtherStart::kStays);
}

template <typename Change>
void changeValues(DataMemory& memory, Change change) {
    for (int i = 1; i <= pointsOf(memory); ++i) point(memory, i) = change(point(memory, i));
}

}  // namespace

int timeSeriesTrendLength(Single rightEdgePixel) {
    return std::max(wholePoints(rightEdgePixel / 9), 0);
}

TrendOutcome linearTrend(DataMemory& y, const TrendRequest& request) {
    const std::optional<Line> line = fittedLine(y, request);
    if (!line) return TrendOutcome::kRefused;
    writeLine(y, request, *line);
    y.title = request.startOffset > 0 ? "Trend from:" + request.startText : "Trend";
    return TrendOutcome::kDone;
}

TrendOutcome exponentialTrend(DataMemory& y, const TrendRequest& request) {
    DataMemory logarithms = y;
    changeValues(logarithms, [](Single v) {
        // A value of 0 or below enters the fit as 0, just as a value of 1 does.
        return v > 0 ? static_cast<Single>(cutDecimals(std::log10(v), 3)) : Single{0};
    });
    if (linearTrend(logarithms, request) == TrendOutcome::kRefused) return TrendOutcome::kRefused;
    y = logarithms;
    TrendOutcome outcome = TrendOutcome::kDone;
    // Stops at the first value above 9: earlier points are already raised, and the memory has been
    // overwritten by then, unlike after a refusal.
    for (int i = 1; i <= pointsOf(y) && outcome == TrendOutcome::kDone; ++i) {
        if (point(y, i) > 9)
            outcome = TrendOutcome::kOutOfRange;
        else
            point(y, i) = std::pow(Single{10}, point(y, i));
    }
    // Set after the loop, which runs over the trend's own length.
    y.count = static_cast<Single>(std::clamp(request.graphPoints, 0, kMaxPoints));
    y.title = "Exp. Trend";
    return outcome;
}

TrendOutcome logTrend(DataMemory& y, const TrendRequest& request) {
    DataMemory squares = y;
    // Squaring drops the sign, so -3 and 3 both enter as 9; a fitted 25 comes back as 5.
    changeValues(squares, [](Single v) { return v * v; });
    if (linearTrend(squares, request) == TrendOutcome::kRefused) return TrendOutcome::kRefused;
    y = squares;
    changeValues(y,
                 [](Single v) { return v > 0 ? std::exp(Single{0.5} * std::log(v)) : Single{0}; });
    y.title = "Log. Trend";
    return TrendOutcome::kDone;
}

}  // namespace kv
