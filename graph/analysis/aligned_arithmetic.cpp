/*
 * Combines two series point by point after lining up their starts. The signed distance between the
 * starts becomes a skip into one series or the other, and the overlap that remains is computed
 * into the front of y.
 */
#include "graph/analysis/memory_operations.h"

#include <algorithm>
#include <string>

#include "shared/data/bank_access.h"
#include "shared/data/periods.h"

namespace kv {
namespace {

// Periods from data's start to y's start.
int startDistance(const DataMemory& data, const DataMemory& y, Single dataType) {
    const int perYear = periodsPerYear(dataType);
    if (perYear == 0) return 0;
    // Monthly data from 1/80 and y from 3/81 give 2 + 1 * 12 = 14, so the first 14 points of data
    // are skipped.
    const Single periods = (y.monthOrLowX - data.monthOrLowX) +
                           (y.yearOrXStep - data.yearOrXStep) * static_cast<Single>(perYear);
    return wholePoints(periods);
}

}  // namespace

int alignedArithmetic(const DataMemory& data, char op, DataMemory& y, Single dataType) {
    const int distance = startDistance(data, y, dataType);
    const int dataSkip = std::max(distance, 0);
    const int ySkip = std::max(-distance, 0);
    // Series that do not overlap give length 0, and y ends up with no points.
    const int length = std::max(0, std::min(pointsOf(data) - dataSkip, pointsOf(y) - ySkip));
    // Upwards in place: y(k + ySkip) is read before any later point is written.
    for (int k = 1; k <= length; ++k) {
        Single& result = y.values[static_cast<std::size_t>(k)];
        result = combine(data.values[static_cast<std::size_t>(k + dataSkip)], op,
                         y.values[static_cast<std::size_t>(k + ySkip)]);
    }
    // Only when data starts later does y's start move; otherwise y already has the common start.
    if (ySkip > 0) {
        y.monthOrLowX = data.monthOrLowX;
        y.yearOrXStep = data.yearOrXStep;
    }
    y.count = static_cast<Single>(length);
    y.title = data.title + op + y.title;
    return length;
}

}  // namespace kv
