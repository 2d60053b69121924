/*
 * Does the date arithmetic for time series: it reads a typed period and year, counts the periods
 * between two dates and moves a memory's start. A data type is first turned into its periods per
 * year, where 0 stands for data without periods, whose start is an X value moved by whole X steps.
 * Distances count years below 20 as the next century, while a typed year is returned as written.
 */
#include "graph/statistics/periods.h"

#include <cmath>

#include "shared/data/data_types.h"
#include "shared/values/text_value.h"

namespace kv {

namespace {
constexpr Single kNextCenturyBelow = 20;
}  // namespace

int periodsPerYear(Single dataType) {
    for (const int perYear :
         {data_type::kMonthly, data_type::kQuarterly, data_type::kHalfYearly, data_type::kYearly}) {
        if (dataType == static_cast<Single>(perYear)) return perYear;
    }
    return 0;
}

Single centuryYear(Single year) { return year < kNextCenturyBelow ? year + 100 : year; }

// Monthly from 11/99 to 2/05 gives (2 - 11) + (105 - 99) * 12 = 63.
Single periodsBetween(PeriodDate from, PeriodDate to, int periodsPerYear) {
    return (to.period - from.period) +
           (centuryYear(to.year) - centuryYear(from.year)) * static_cast<Single>(periodsPerYear);
}

std::optional<PeriodDate> typedDate(std::string_view text) {
    constexpr std::size_t kLongestDate = 5;
    constexpr std::size_t kYearDigits = 2;
    if (text.size() > kLongestDate || text.size() < kYearDigits + 2) return std::nullopt;
    const std::size_t slash = text.size() - kYearDigits - 1;
    if (text[slash] != '/') return std::nullopt;
    const auto period = static_cast<Single>(valueOfText(text.substr(0, slash)));
    const auto year = static_cast<Single>(valueOfText(text.substr(slash + 1)));
    if (period < 0 || year < 0) return std::nullopt;
    return PeriodDate{period, year};
}

void moveStart(DataMemory& memory, Single dataType, int periods) {
    const int perYear = periodsPerYear(dataType);
    if (perYear == 0) {
        memory.monthOrLowX += static_cast<Single>(periods) * memory.yearOrXStep;
        return;
    }
    // Whole periods from the start of year 0, moved, then split into year and period again.
    const auto year = static_cast<long>(std::floor(memory.yearOrXStep));
    const long index = year * perYear + static_cast<long>(memory.monthOrLowX) - 1 + periods;
    // Rounds down for a negative index too, where plain division would round towards zero:
    // quarterly index -1 becomes year -1, period 4.
    const long newYear = index >= 0 ? index / perYear : -((-index + perYear - 1) / perYear);
    memory.yearOrXStep = static_cast<Single>(newYear);
    memory.monthOrLowX = static_cast<Single>(index - newYear * perYear + 1);
}

}  // namespace kv
