#include "graph/statistics/memory_statistics.h"

#include <cmath>

#include "shared/data/bank_access.h"

namespace kv {

namespace {
// Memories 0-11 are the user's data; U and the work memory take no part.
constexpr int kDataMemories = 12;

// INT(value / total x 10000) / 100, worked in single precision.
Single percentOf(Single value, Single total) {
    return std::floor(value / total * Single{10000}) / Single{100};
}

DataMemory& memoryAt(DataMemoryBank& bank, int memory) {
    return bank.memories[static_cast<std::size_t>(memory)];
}
}  // namespace

void columnPercentages(DataMemoryBank& bank) {
    for (int m = 0; m < kDataMemories; ++m) {
        DataMemory& memory = memoryAt(bank, m);
        const int count = pointsOf(memory);
        Single total = 0;
        for (int i = 1; i <= count; ++i) total += memory.values[static_cast<std::size_t>(i)];
        if (total == 0) continue;
        for (int i = 1; i <= count; ++i) {
            Single& value = memory.values[static_cast<std::size_t>(i)];
            value = percentOf(value, total);
        }
    }
}

void rowPercentages(DataMemoryBank& bank) {
    const int points = pointsOf(memoryAt(bank, 0));
    for (int i = 1; i <= points; ++i) {
        const auto point = static_cast<std::size_t>(i);
        // A memory shorter than the row has no value there, only what an earlier use left.
        Single sum = 0;
        for (int m = 0; m < kDataMemories; ++m) {
            if (pointsOf(memoryAt(bank, m)) >= i) sum += memoryAt(bank, m).values[point];
        }
        if (sum == 0) continue;
        for (int m = 0; m < kDataMemories; ++m) {
            DataMemory& memory = memoryAt(bank, m);
            if (pointsOf(memory) >= i) memory.values[point] = percentOf(memory.values[point], sum);
        }
    }
}

}  // namespace kv
