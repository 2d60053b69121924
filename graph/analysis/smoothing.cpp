/*
 * Smooths a memory in place, exponentially or by a moving average. Double and triple smoothing run
 * smoothPoints again on its own output, keep an earlier stage in the work memory and then combine
 * the stages. Only the moving average shortens the memory and moves its start.
 */
#include "graph/analysis/transformations.h"

#include "shared/data/bank_access.h"
#include "shared/data/periods.h"

namespace kv {
namespace {

Single& point(DataMemory& memory, int i) { return memory.values[static_cast<std::size_t>(i)]; }

void smoothPoints(DataMemory& y, Single factor) {
    // Starting from point 1 itself leaves that value unchanged but for the cut. Factor 0.5 on 10,
    // 20, 20 gives 10, 15, 17.5; each cut result feeds the next point.
    Single previous = point(y, 1);
    for (int i = 1; i <= pointsOf(y); ++i) {
        const Single mixed = factor * point(y, i) + (1 - factor) * previous;
        previous = static_cast<Single>(cutDecimals(mixed, 3));
        point(y, i) = previous;
    }
}

// y := weight * work - y, point by point.
void subtractFromMultiple(DataMemory& y, Single weight, const DataMemory& work) {
    for (int i = 1; i <= pointsOf(y); ++i)
        point(y, i) = weight * work.values[static_cast<std::size_t>(i)] - point(y, i);
}

// Leaves s1 in the work memory and s2 in the Y memory.
void smoothTwice(DataMemory& y, DataMemory& work, Single factor) {
    smoothPoints(y, factor);
    work = y;
    smoothPoints(y, factor);
}

}  // namespace

// Above 1 the weight of the previous result, 1 - factor, is negative. A NaN fails both
// comparisons.
bool isSmoothingFactor(Single factor) { return factor >= 0.01F && factor <= 2; }

bool smoothMemory(DataMemory& y, Single factor) {
    if (!isSmoothingFactor(factor)) return false;
    smoothPoints(y, factor);
    y.title = "Smoothed(" + signedText(factor) + ")";
    return true;
}

void doubleSmoothMemory(DataMemory& y, DataMemory& work, Single factor) {
    smoothTwice(y, work, factor);
    subtractFromMultiple(y, 2, work);
    y.title = signedText(factor) + "Double Smoothing";
}

void tripleSmoothMemory(DataMemory& y, DataMemory& work, Single factor) {
    smoothTwice(y, work, factor);
    // A copy, because y must still hold s2 for the third smoothing.
    DataMemory secondSmoothing = y;
    subtractFromMultiple(secondSmoothing, 3, work);
    work = secondSmoothing;  // 3 s1 - s2
    smoothPoints(y, factor);
    for (int i = 1; i <= pointsOf(y); ++i) point(y, i) = point(work, i) - point(y, i);
    y.title = signedText(factor) + "Triple Smoothing";
}

bool movingAverage(DataMemory& y, int periods, Single dataType) {
    const int count = pointsOf(y);
    if (periods < 2 || count < periods) return false;
    for (int k = periods; k <= count; ++k) {
        Single sum = 0;
        for (int i = k - periods + 1; i <= k; ++i) sum += point(y, i);
        // The next window starts one point later, so the value overwritten here is not read again.
        // Three periods over 5 points fill points 1-3.
        point(y, k - periods + 1) =
            static_cast<Single>(cutDecimals(sum / static_cast<Single>(periods), 2));
    }
    y.count = static_cast<Single>(count - periods + 1);
    moveStart(y, dataType, periods - 1, OtherStart::kStays);
    y.title = signedText(static_cast<Single>(periods)) + " Period Moving Ave.";
    return true;
}

}  // namespace kv
