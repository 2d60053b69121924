/*
 * Edits whole memories in place: sign, length, order and clearing. Points run from 1 to the
 * memory's count, and the labels belong to the bank rather than to a single memory, so reversing
 * or zeroing one memory also touches labels the others share.
 */
#include "graph/analysis/memory_operations.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shared/data/bank_access.h"

namespace kv {
void invertMemory(DataMemory& memory) {
    // 0 - v rather than -v, so that a zero value stays a plain 0.
    for (int i = 1; i <= pointsOf(memory); ++i) {
        Single& value = memory.values[static_cast<std::size_t>(i)];
        value = 0 - value;
    }
}

int setMaximum(DataMemory& memory, Single typed) {
    const double whole = std::floor(typed);
    // 12.7 sets 12 points; anything below 1 leaves the count as it was.
    if (whole >= 1) memory.count = static_cast<Single>(std::min<double>(whole, kMaxPoints));
    return pointsOf(memory);
}

void reverseMemory(DataMemoryBank& bank, int memory) {
    DataMemory& m = bank.memories[static_cast<std::size_t>(memory)];
    const int count = pointsOf(m);
    const bool labels = pointsCarryLabels(bank) && count <= kLabelledPoints;
    // With 5 points, 1 swaps with 5 and 2 with 4, while the middle one stays.
    for (int i = 1; i <= count / 2; ++i) {
        std::swap(m.values[static_cast<std::size_t>(i)],
                  m.values[static_cast<std::size_t>(count + 1 - i)]);
        if (labels) std::swap(labelOfPoint(bank, i), labelOfPoint(bank, count + 1 - i));
    }
}

void zeroMemory(DataMemoryBank& bank, int memory) {
    DataMemory& m = bank.memories[static_cast<std::size_t>(memory)];
    m = DataMemory{};
    bank.labels[label::kXAxisTitle].clear();
    bank.labels[label::kFirstPointLabel].clear();
}

void zeroAllMemories(DataMemoryBank& bank) {
    for (int memory = 1; memory <= 11; ++memory) {
        zeroMemory(bank, memory);
        labelOfPoint(bank, memory).clear();
    }
    // Memory 0 is cleared apart from the loop, which also clears the point labels 1 to 11.
    zeroMemory(bank, 0);
}

}  // namespace kv
