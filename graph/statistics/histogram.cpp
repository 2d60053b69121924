/*
 * Replaces a memory's points with how often their values occur, per column or per distinct value.
 * Columns built by automaticColumns or manualColumn go to storeHistogram, which counts with
 * columnCounts and overwrites the Y memory; storeDistinctValues needs no columns and fills the X
 * memory too. Points start at slot 1, and the old ones are copied out before the counts replace
 * them.
 */
#include "graph/statistics/period_commands.h"

#include <algorithm>
#include <cmath>

#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"

namespace kv {

namespace {
// Point labels live in slots 7-70: points 1-64.
constexpr int kLabelledPoints = kLabelSlots - label::kFirstPointLabel;

bool columnsAllowed(std::size_t columns) {
    return columns >= 1 && columns <= static_cast<std::size_t>(kMostHistogramColumns);
}

std::vector<Single> pointsIn(const DataMemory& memory) {
    const auto first = memory.values.begin() + 1;
    return {first, first + pointsOf(memory)};
}

// Slots past the new count keep their old contents, so readers must stop at the count.
void storeValues(DataMemory& memory, std::span<const Single> values) {
    std::copy(values.begin(), values.end(), memory.values.begin() + 1);
    memory.count = static_cast<Single>(values.size());
}
}  // namespace

std::string histogramHeading(int memory, Single low, Single high) {
    return "[Histogram]  (Mem" + signedText(static_cast<Single>(memory)) +
           ") Lowest:" + signedText(low) + "  Highest:" + signedText(high);
}

std::optional<std::vector<HistogramColumn>> automaticColumns(int columns, Single low, Single high) {
    if (columns < 1 || columns > kMostHistogramColumns) return std::nullopt;
    const Single width = (high - low) / static_cast<Single>(columns);
    std::vector<HistogramColumn> result;
    Single lower = std::floor(low);
    // Four columns over 1.5 to 9.5 have width 2 and bounds 1, 4, 6, 8 and 10. A narrow range can
    // give a column equal bounds, and it then counts nothing: four columns over 1 to 2 begin with
    // 1 to 1.
    for (int j = 1; j <= columns; ++j) {
        const Single upper = j == columns
                                 ? std::floor(high + 1)
                                 : std::floor(low + static_cast<Single>(j) * width + Single{0.5});
        result.push_back({lower, upper, numberText(lower) + "-<" + numberText(upper)});
        lower = upper;
    }
    return result;
}

HistogramColumn manualColumn(Single lowest, Single highest) {
    return {lowest, highest, numberText(lowest) + "-" + numberText(highest)};
}

std::vector<Single> columnCounts(const DataMemory& memory,
                                 std::span<const HistogramColumn> columns) {
    const std::vector<Single> values = pointsIn(memory);
    std::vector<Single> counts;
    for (const HistogramColumn& column : columns) {
        counts.push_back(
            static_cast<Single>(std::count_if(values.begin(), values.end(), [&](Single v) {
                // The open upper bound keeps a value on a shared bound from counting twice: 4
                // falls in 4 to 6, not in 1 to 4.
                return column.lower <= v && v < column.upper;
            })));
    }
    return counts;
}

bool storeHistogram(DataMemoryBank& bank, int yMemory, std::span<const HistogramColumn> columns) {
    if (!columnsAllowed(columns.size())) return false;
    DataMemory& memory = bank.memories[static_cast<std::size_t>(yMemory)];
    storeValues(memory, columnCounts(memory, columns));
    memory.units = "Number";
    auto slot = bank.labels.begin() + label::kFirstPointLabel;
    // Old labels go first, or points past the last new label would keep names from the replaced
    // data.
    std::fill(slot, bank.labels.end(), std::string());
    const std::size_t labelled =
        std::min(columns.size(), static_cast<std::size_t>(kLabelledPoints));
    for (std::size_t j = 0; j < labelled; ++j) *slot++ = columns[j].label;
    return true;
}

void storeDistinctValues(DataMemory& yMemory, DataMemory& xMemory) {
    std::vector<Single> values = pointsIn(yMemory);
    // Sorting puts equal values side by side, so comparing with the last distinct one is enough:
    // 5, 3, 5 gives X values 3, 5 and counts 1, 2.
    std::sort(values.begin(), values.end());
    std::vector<Single> distinct;
    std::vector<Single> occurrences;
    for (const Single value : values) {
        if (distinct.empty() || distinct.back() != value) {
            distinct.push_back(value);
            occurrences.push_back(0);
        }
        ++occurrences.back();
    }
    // The two must be different memories, or the counts would overwrite the values just stored.
    storeValues(xMemory, distinct);
    storeValues(yMemory, occurrences);
    xMemory.dataType = data_type::kOther;
    yMemory.dataType = data_type::kOther;
}

}  // namespace kv
