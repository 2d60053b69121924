/*
 * Works on start fields: how many periods a year has, what whole number of points a distance
 * means, and where a start lands after a move.
 */
#include "graph/analysis/memory_start.h"

#include <algorithm>
#include <cmath>

#include "shared/data/data_types.h"

namespace kv {

int periodsPerYear(Single dataType) {
    if (!isTimeSeries(dataType)) return 0;
    return static_cast<int>(std::clamp(dataType, Single{1}, Single{data_type::kMonthly}));
}

int wholePoints(Single points) {
    // Clamping would let a NaN through, and lround has no defined result for it.
    if (std::isnan(points)) return 0;
    const auto limit = static_cast<Single>(kMaxPoints);
    return static_cast<int>(std::lround(std::clamp(points, -limit, limit)));
}

void advanceStart(DataMemory& memory, int periods, Single dataType) {
    if (isTimeSeries(dataType)) {
        const auto perYear = static_cast<Single>(periodsPerYear(dataType));
        memory.monthOrLowX += static_cast<Single>(periods);
        // Whole years at once: a month field far out of range must not take a year at a time.
        if (memory.monthOrLowX > perYear) {
            // Month 11 plus 3 gives 14: one year is carried and month 2 remains. Month 24 carries
            // one year too and becomes 12, not 0.
            const Single years = std::ceil((memory.monthOrLowX - perYear) / perYear);
            memory.monthOrLowX -= years * perYear;
            memory.yearOrXStep += years;
        }
    } else if (dataType == data_type::kSeries) {
        memory.monthOrLowX += static_cast<Single>(periods) * memory.yearOrXStep;
    }
}

}  // namespace kv
