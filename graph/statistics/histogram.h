#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shared/shared_state.h"

namespace kv {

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
