#pragma once

#include "shared/shared_state.h"

// The undo memory "U" (memory 12): the Y memory as it was before the last command that
// rewrote it, which the undo of the command loop brings back.
//
// U holds an undo copy when DataMemoryBank::undoCopyOf names the memory the copy was taken
// from; the copy is one of the Y memory only while that memory is still the Y memory.  The
// mark lives in the bank of the shared state block, beside U, so a switch to another program
// and back keeps the two together.  The data file carries neither: a load replaces the data
// set the copy was taken from and drops the mark.  U's own fields cannot serve as the mark:
// U may still hold points of the data set before a load, and an empty Y memory copied before
// a command filled it is an undo copy as good as any.
namespace kv {

// Every command that rewrites the Y memory calls this first: U becomes a copy of the Y memory.
void keepUndoCopy(SharedState& state);

// The data set was replaced: U holds no undo copy of it.
void dropUndoCopy(SharedState& state);

// The undo: when U holds a copy of the Y memory, its values, title, units, count and X start
// go back into the Y memory (the data type stays the data set's) and the result is true;
// otherwise the Y memory stays as it is.
bool restoreUndoCopy(SharedState& state);

}  // namespace kv
