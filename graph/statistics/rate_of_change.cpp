#include "graph/statistics/period_commands.h"

#include "shared/data/bank_access.h"
#include "shared/data/periods.h"

namespace kv {

bool rateOfChange(DataMemory& memory, Single dataType, ChangeForm form) {
    const int count = pointsOf(memory);
    if (count < 2) return false;
    // Only the points that have a next one: the last has no change of its own to show.
    for (int i = 1; i < count; ++i) {
        Single& value = memory.values[static_cast<std::size_t>(i)];
        Single change = memory.values[static_cast<std::size_t>(i + 1)] - value;
        if (form == ChangeForm::kPercent) change = value == 0 ? 0 : change / value * Single{100};
        value = static_cast<Single>(cutDecimals(change, 3));
    }
    memory.count = static_cast<Single>(count - 1);
    moveStart(memory, dataType, 1, OtherStart::kMoves);
    memory.title = form == ChangeForm::kPercent ? "% Rate of change" : "Amount changed";
    return true;
}

}  // namespace kv
