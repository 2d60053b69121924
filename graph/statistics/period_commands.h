#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/data/periods.h"
#include "shared/shared_state.h"

namespace kv {

enum class ChangeForm { kActual, kPercent };

// Each point becomes the change to the next one (in percent of itself, 0 where it is 0), cut
// to three decimals; the change is dated at the later period, so the memory loses its last
// point and starts one period later, and the shift counter grows by 1.  Refused (false,
// nothing changed) with fewer than two points.
bool rateOfChange(DataMemory& memory, Single dataType, ChangeForm form);

// From the point after `startOffset` on, each point becomes the sum of itself and the points
// before it from there; the points before stay as they are.  Titled "Sum of ... from " and
// the start as typed.
void runningSum(DataMemory& memory, int startOffset, std::string_view startText);

enum class Shift { kLead, kLag };

// The values stay; the memory's start moves `periods` earlier (lead) or later (lag) and its
// title says so.  Returns the change of the shift counter (-periods or +periods); refused
// (empty, nothing changed) for fewer than one period.
std::optional<int> leadOrLag(DataMemory& memory, Single dataType, Shift shift, int periods);

enum class InflationOutcome {
    kApplied,
    kNoRate,         // a rate of 0: nothing to do
    kNotTimeSeries,  // refused: only a time series has years to inflate over
    kRateTooLow,     // refused: -100 % or less leaves nothing to grow by
};

// The growth per period of a yearly percentage: e^(ln(1 + rate / 100) / periods per year).
Single inflationFactor(Single ratePercent, int periodsPerYear);

// From the start date on, the k-th point is multiplied by the factor to the power k - 1 and
// cut to three decimals, so the value at the start date stays; points before it stay as they
// are.  A start before the memory's own start counts from its first point.
InflationOutcome inflate(DataMemory& memory, Single dataType, Single ratePercent, PeriodDate start,
                         std::string_view startText);

// The point of the Y memory an answer names: for a time series a date "MM/YY" (the periods
// from the memory's start + 1), for Series and Other data an X value ((X - lowest X) / X step
// + 1, to the nearest point).  A point outside 1 ... count, an answer that is no date for a
// time series and an X step of 0 name no point.
std::optional<int> pointNamed(const DataMemory& memory, Single dataType, std::string_view answer);

// The value command: the value at the point an answer names, only within the 70 points from
// the pan offset on that the graph can show.
std::optional<Single> valueAt(const DataMemory& memory, Single dataType, int panOffset,
                              std::string_view answer);
// What row 1 shows of it: the value cut to two decimals.
std::string valueMessage(std::string_view answer, Single value);

// The baseline of a time series is the value at a date when the answer is one ("/" third
// from the right) and the answer's own value otherwise; Series and Other data name an X.
// Empty when the answer names a point outside the memory.
std::optional<Single> baselineValue(const DataMemory& memory, Single dataType,
                                    std::string_view answer);
// Every point of the memory becomes the baseline value, titled after the answer.
void fillBaseline(DataMemory& memory, Single value, std::string_view answer);

inline constexpr int kMostHistogramColumns = 100;

// One column of a histogram: the values lower <= v < upper, and the label the column's point
// gets.
struct HistogramColumn {
    Single lower = 0;
    Single upper = 0;
    std::string label;

    friend bool operator==(const HistogramColumn&, const HistogramColumn&) = default;
};

// The line above the histogram dialogue, with the lowest and highest value of the last
// statistics.
std::string histogramHeading(int memory, Single low, Single high);

// Automatic ranges over low ... high: whole-number bounds, column 1 from INT(low), each next
// column from the previous one's upper bound, the last up to INT(high + 1) so the highest
// value is counted.  Labelled "lower-<upper".  Refused (empty) outside 1-100 columns.
std::optional<std::vector<HistogramColumn>> automaticColumns(int columns, Single low, Single high);
// A column with the bounds as typed, labelled "lowest-highest".
HistogramColumn manualColumn(Single lowest, Single highest);

// How many points of the memory fall into each column.
std::vector<Single> columnCounts(const DataMemory& memory,
                                 std::span<const HistogramColumn> columns);

// The Y memory becomes the columns' counts, in "Number", and the column labels become the
// point labels as far as points carry labels (point 64).  Refused (false, nothing changed)
// outside 1-100 columns.
bool storeHistogram(DataMemoryBank& bank, int yMemory, std::span<const HistogramColumn> columns);

// The histogram without columns: each distinct value of the Y memory, in ascending order,
// becomes one point whose X value (in the X memory) is the value and whose Y value is the
// number of times it occurs.  Both memories become Other data.
void storeDistinctValues(DataMemory& yMemory, DataMemory& xMemory);

}  // namespace kv
