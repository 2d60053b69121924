/*
 * Does the date arithmetic of time series and moves a memory's start. periodsPerYear gives the
 * factor that moveStart carries by, and its 0 for other data sends moveStart to the X-step branch.
 * The functions work in Single and test or clamp doubtful values before they rely on them.
 */
#include "shared/data/periods.h"

#include <algorithm>
#include <cmath>

#include "shared/data/data_types.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {
constexpr Single kNextCenturyBelow = 20;
}  // namespace

int periodsPerYear(Single dataType) {
    if (!isTimeSeries(dataType)) return 0;
    return static_cast<int>(std::clamp(dataType, Single{1}, Single{data_type::kMonthly}));
}

Single centuryYear(Single year) { return year < kNextCenturyBelow ? year + 100 : year; }

Single periodsBetween(PeriodDate from, PeriodDate to, int periodsPerYear) {
    // From 11/99 to 2/05 in monthly data: (2 - 11) + (105 - 99) * 12 = 63.
    return (to.period - from.period) +
           (centuryYear(to.year) - centuryYear(from.year)) * static_cast<Single>(periodsPerYear);
}

std::optional<PeriodDate> typedDate(std::string_view text) {
    constexpr std::size_t kLongestDate = 5;
    constexpr std::size_t kYearDigits = 2;
    // Leaves four or five characters, so the period has one or two: "3/98" or "12/98".
    if (text.size() > kLongestDate || text.size() < kYearDigits + 2) return std::nullopt;
    const std::size_t slash = text.size() - kYearDigits - 1;
    if (text[slash] != '/') return std::nullopt;
    const auto period = static_cast<Single>(valueOfText(text.substr(0, slash)));
    const auto year = static_cast<Single>(valueOfText(text.substr(slash + 1)));
    if (period < 0 || year < 0) return std::nullopt;
    return PeriodDate{period, year};
}

int wholePoints(Single points) {
    // Tested first because clamp would let a NaN through to lround; the clamp then brings
    // infinities into range before the conversion to int.
    if (std::isnan(points)) return 0;
    const auto limit = static_cast<Single>(kMaxPoints);
    return static_cast<int>(std::lround(std::clamp(points, -limit, limit)));
}

void moveStart(DataMemory& memory, Single dataType, int periods, OtherStart other) {
    if (const int perYear = periodsPerYear(dataType); perYear > 0) {
        const auto per = static_cast<Single>(perYear);
        memory.monthOrLowX += static_cast<Single>(periods);
        // Whole years at once: a period field far out of range must not take a year at a
        // time, and a field that is no number is left as it is.
        const Single years = std::floor((memory.monthOrLowX - 1) / per);
        if (std::isfinite(years) && years != 0) {
            memory.monthOrLowX -= years * per;
            memory.yearOrXStep += years;
        }
        return;
    }
    if (dataType == data_type::kSeries || other == OtherStart::kMoves) {
        memory.monthOrLowX += static_cast<Single>(periods) * memory.yearOrXStep;
    }
}

}  // namespace kv
