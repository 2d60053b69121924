/*
 * Turns the values of a memory into running totals in place, in one pass that carries the total
 * forward.
 */
#include "graph/statistics/period_commands.h"

#include <algorithm>
#include <string>

#include "shared/data/bank_access.h"

namespace kv {

void runningSum(DataMemory& memory, int startOffset, std::string_view startText) {
    const int count = pointsOf(memory);
    Single total = 0;
    // Offset 2 starts at point 3; the clamp makes a negative offset start at point 1 and one past
    // the end change no value.
    for (int i = std::clamp(startOffset, 0, count) + 1; i <= count; ++i) {
        Single& value = memory.values[static_cast<std::size_t>(i)];
        total += value;
        value = total;
    }
    memory.title = "Sum of " + memory.title + " from " + std::string(startText);
}

}  // namespace kv
