#pragma once

#include <initializer_list>
#include <vector>

#include "shared/shared_state.h"

namespace kv {

// A memory holding `values` as points 1, 2, ... with its start (month and year, or lowest X
// and X step).
inline DataMemory memoryOf(std::initializer_list<Single> values, Single monthOrLowX = 1,
                           Single yearOrXStep = 89) {
    DataMemory memory;
    std::size_t point = 1;
    for (const Single value : values) memory.values[point++] = value;
    memory.count = static_cast<Single>(values.size());
    memory.monthOrLowX = monthOrLowX;
    memory.yearOrXStep = yearOrXStep;
    return memory;
}

inline std::vector<Single> pointsOf(const DataMemory& memory, int count) {
    return {memory.values.begin() + 1, memory.values.begin() + 1 + count};
}

}  // namespace kv
