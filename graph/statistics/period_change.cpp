#include "graph/statistics/period_change.h"

#include <algorithm>
#include <cmath>

#include "shared/data/data_types.h"
#include "shared/data/periods.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

namespace dt = data_type;

// The most old periods spread into new ones: what fills the 78 months and 76 quarters a
// graph of the converted data can show.
constexpr int kQuartersSpread = 26;
constexpr int kYearsSpread = 19;

int pointsOf(const DataMemory& memory) {
    return std::clamp(wholePoints(memory.count), 0, kMaxPoints);
}

Single& point(DataMemory& memory, int i) { return memory.values[static_cast<std::size_t>(i)]; }

// The memory's start period, the nearest one of its year when the field holds none.
int startPeriod(const DataMemory& memory, int perYear) {
    const Single period = std::isfinite(memory.monthOrLowX) ? memory.monthOrLowX : 1;
    return static_cast<int>(
        std::clamp(std::floor(period), Single{1}, static_cast<Single>(perYear)));
}

void clearPast(DataMemory& memory, int newCount, int oldCount) {
    for (int i = newCount + 1; i <= oldCount; ++i) point(memory, i) = 0;
    memory.count = static_cast<Single>(newCount);
}

// `perYear` periods a year summed into `newPerYear`: the old periods before the first one
// that begins a new period are dropped, and only whole new periods are kept.
void sumInto(DataMemory& memory, int perYear, int newPerYear) {
    const int group = perYear / newPerYear;
    const int first = startPeriod(memory, perYear);
    const int dropped = (group - (first - 1) % group) % group;
    const int count = pointsOf(memory);
    const int periods = std::max(count - dropped, 0) / group;
    for (int j = 1; j <= periods; ++j) {
        Single sum = 0;
        for (int k = 1; k <= group; ++k) sum += point(memory, dropped + (j - 1) * group + k);
        point(memory, j) = sum;
    }
    clearPast(memory, periods, count);
    int begins = first + dropped;
    if (begins > perYear) {
        begins -= perYear;
        memory.yearOrXStep += 1;
    }
    memory.monthOrLowX = static_cast<Single>((begins - 1) / group + 1);
}

// Each of the first `most` periods spread evenly over the `parts` new periods it holds,
// from the last one back, so that no value is overwritten before it is spread.
void spreadInto(DataMemory& memory, int parts, int most) {
    const int count = std::min(pointsOf(memory), most);
    for (int j = count; j >= 1; --j) {
        const Single share = point(memory, j) / static_cast<Single>(parts);
        for (int k = 0; k < parts; ++k) point(memory, parts * j - k) = share;
    }
    memory.count = static_cast<Single>(parts * count);
}

void quartersToMonths(DataMemory& memory) {
    const int quarter = startPeriod(memory, 4);
    spreadInto(memory, 3, kQuartersSpread);
    memory.monthOrLowX = static_cast<Single>(3 * (quarter - 1) + 1);
}

void yearsToQuarters(DataMemory& memory) {
    spreadInto(memory, 4, kYearsSpread);
    memory.monthOrLowX = 1;
}

bool convertPeriodsOf(DataMemory& memory, int fromType, int toType) {
    switch (fromType * 100 + toType) {
        case dt::kMonthly * 100 + dt::kQuarterly: sumInto(memory, 12, 4); return true;
        case dt::kQuarterly * 100 + dt::kYearly: sumInto(memory, 4, 1); return true;
        case dt::kMonthly * 100 + dt::kYearly:
            sumInto(memory, 12, 4);
            sumInto(memory, 4, 1);
            return true;
        case dt::kHalfYearly * 100 + dt::kYearly: sumInto(memory, 2, 1); return true;
        case dt::kQuarterly * 100 + dt::kHalfYearly: sumInto(memory, 4, 2); return true;
        case dt::kQuarterly * 100 + dt::kMonthly: quartersToMonths(memory); return true;
        case dt::kYearly * 100 + dt::kQuarterly: yearsToQuarters(memory); return true;
        case dt::kYearly * 100 + dt::kMonthly:
            yearsToQuarters(memory);
            quartersToMonths(memory);
            return true;
        default: return false;
    }
}

}  // namespace

bool convertPeriods(DataMemory& memory, int toType) {
    const bool converted =
        std::isfinite(memory.dataType) &&
        convertPeriodsOf(
            memory, static_cast<int>(std::clamp(memory.dataType, Single{-2}, Single{12})), toType);
    memory.dataType = static_cast<Single>(toType);
    return converted;
}

bool groupPoints(DataMemory& memory, int pointsPerGroup, GroupForm form) {
    if (pointsPerGroup < 1 || pointsPerGroup > kMostPointsPerGroup) return false;
    const int count = pointsOf(memory);
    const int groups = (count + pointsPerGroup - 1) / pointsPerGroup;
    for (int g = 1; g <= groups; ++g) {
        Single total = 0;
        const int last = std::min(g * pointsPerGroup, count);
        for (int i = (g - 1) * pointsPerGroup + 1; i <= last; ++i) total += point(memory, i);
        point(memory, g) =
            form == GroupForm::kAverage ? total / static_cast<Single>(pointsPerGroup) : total;
    }
    clearPast(memory, groups, count);
    memory.title = "Groups of" + signedText(static_cast<Single>(pointsPerGroup));
    return true;
}

}  // namespace kv
