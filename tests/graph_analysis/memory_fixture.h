/*
 * Turns plain lists of numbers into a DataMemory and back for the tests; points count from 1, so
 * both functions skip slot 0, and valuesOf stops at the memory's count.
 */
#pragma once

#include <string>
#include <vector>

#include "shared/data/bank_access.h"
#include "shared/shared_state.h"

namespace kv {

// A memory holding the given points 1 ... n.
inline DataMemory memoryOf(const std::vector<Single>& values, std::string title = "",
                           Single month = 0, Single year = 0) {
    DataMemory memory;
    // The list must not be longer than the memory's point slots.
    for (std::size_t i = 0; i < values.size(); ++i) memory.values[i + 1] = values[i];
    memory.count = static_cast<Single>(values.size());
    memory.title = std::move(title);
    memory.monthOrLowX = month;
    memory.yearOrXStep = year;
    return memory;
}

// Points 1 ... count.
inline std::vector<Single> valuesOf(const DataMemory& memory) {
    return {memory.values.begin() + 1, memory.values.begin() + 1 + pointsOf(memory)};
}

}  // namespace kv
