/*
 * Copies and swaps memories inside the bank. Loading and transferring both shift the points
 * through copyFromPan, which sets only points and count, so the callers add title and units
 * themselves. Loading moves the start kept in the bank's info, while a transfer writes the start
 * into the copy.
 */
#include "graph/analysis/memory_operations.h"

#include <algorithm>
#include <utility>

#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"

namespace kv {

void copyFromPan(const DataMemory& from, DataMemory& to, int pan) {
    const int first = std::clamp(pan, 0, kMaxPoints);
    // With 10 points and a pan of 3, the 7 points 4-10 become 1-7. A pan at or past the count
    // copies none and leaves the target all zero.
    const int copied = std::max(pointsOf(from) - first, 0);
    // Through a copy of the points, so that a memory can be copied onto itself.
    const auto source = from.values;
    to.values.fill(0);
    std::copy_n(source.begin() + first + 1, copied, to.values.begin() + 1);
    to.count = static_cast<Single>(copied);
}

void exchangeMemories(DataMemoryBank& bank, int first, int second, Single dataType) {
    DataMemory& a = bank.memories[static_cast<std::size_t>(first)];
    DataMemory& b = bank.memories[static_cast<std::size_t>(second)];
    std::swap(a.values, b.values);
    std::swap(a.count, b.count);
    std::swap(a.title, b.title);
    std::swap(a.units, b.units);
    std::swap(a.monthOrLowX, b.monthOrLowX);
    std::swap(a.yearOrXStep, b.yearOrXStep);
    // The units have already changed places, so the title is exchanged for what the second memory
    // held before.
    if (dataType < 0) std::swap(bank.labels[label::kXAxisTitle], a.units);
}

bool loadIntoY(DataMemoryBank& bank, int current, int yMemory, const PointWindow& window,
               Single dataType) {
    if (current == 0) return false;
    const DataMemory& from = bank.memories[static_cast<std::size_t>(current)];
    DataMemory& y = bank.memories[static_cast<std::size_t>(yMemory)];
    copyFromPan(from, y, window.pan);
    y.title = from.title;
    y.units = from.units;
    if (dataType == data_type::kSeries)
        bank.info.startMonthOrLowX += static_cast<Single>(window.pan) * bank.info.startYearOrXStep;
    return true;
}

bool transferY(DataMemoryBank& bank, int yMemory, int to, const PointWindow& window,
               Single dataType) {
    if (to < 0 || to > kUndoMemory) return false;
    const DataMemory& y = bank.memories[static_cast<std::size_t>(yMemory)];
    DataMemory& copy = bank.memories[static_cast<std::size_t>(to)];
    // Read before the copy: `to` may be the Y memory itself.
    const Single lowX = y.monthOrLowX + static_cast<Single>(window.pan) * y.yearOrXStep;
    const Single xStep = y.yearOrXStep;
    copyFromPan(y, copy, window.pan);
    // Only the count is cut: 100 points with a pan of 20 and a zoom of 30 copy 80 points but count
    // 30.
    if (window.zoomWidth > 0)
        copy.count = std::min(copy.count, static_cast<Single>(window.zoomWidth));
    copy.title = y.title;
    copy.units = y.units;
    copy.dataType = y.dataType;
    // Other data matches neither branch, so the target keeps its own start fields.
    if (dataType == data_type::kSeries) {
        copy.monthOrLowX = lowX;
        copy.yearOrXStep = xStep;
    } else if (isTimeSeries(dataType)) {
        copy.monthOrLowX = window.firstPeriod;
        copy.yearOrXStep = window.firstYear;
    }
    return true;
}

}  // namespace kv
