/*
 * Shifts a series in time through its start alone: a lead of 3 moves the start by -3, while the
 * title gains the positive number.
 */
#include "graph/statistics/period_commands.h"

#include "shared/data/periods.h"

namespace kv {

std::optional<int> leadOrLag(DataMemory& memory, Single dataType, Shift shift, int periods) {
    if (periods < 1) return std::nullopt;
    const int moved = shift == Shift::kLead ? -periods : periods;
    moveStart(memory, dataType, moved, OtherStart::kMoves);
    memory.title += (shift == Shift::kLead ? " (Lead" : " (Lag") +
                    signedText(static_cast<Single>(periods)) + ")";
    return moved;
}

}  // namespace kv
