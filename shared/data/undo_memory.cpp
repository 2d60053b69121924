/*
 * Keeps one copy of the Y memory in U, with undoCopyOf telling whose copy it is. A restore leaves
 * both U and the mark in place, so a repeated restore brings back the same copy.
 */
#include "shared/data/undo_memory.h"

#include "shared/data/bank_access.h"

namespace kv {

namespace {

DataMemory& undoMemory(SharedState& state) { return state.bank.memories[kUndoMemory]; }

}  // namespace

void keepUndoCopy(SharedState& state) {
    const int y = memoryNumberIn(state, number_setting::kYMemory);
    // A Y memory that is no memory the user can name has no copy to keep.
    if (y >= kUndoMemory) return dropUndoCopy(state);
    undoMemory(state) = state.bank.memories[static_cast<std::size_t>(y)];
    state.bank.undoCopyOf = y;
}

void dropUndoCopy(SharedState& state) { state.bank.undoCopyOf = kNoUndoCopy; }

bool restoreUndoCopy(SharedState& state) {
    if (state.bank.undoCopyOf != memoryNumberIn(state, number_setting::kYMemory)) return false;
    DataMemory& y = memoryNamedBy(state, number_setting::kYMemory);
    const DataMemory& undo = undoMemory(state);
    // Copied field by field, unlike the whole assignment in keepUndoCopy, so that the Y memory's
    // data type is not overwritten.
    y.values = undo.values;
    y.title = undo.title;
    y.units = undo.units;
    y.count = undo.count;
    y.monthOrLowX = undo.monthOrLowX;
    y.yearOrXStep = undo.yearOrXStep;
    return true;
}

}  // namespace kv
