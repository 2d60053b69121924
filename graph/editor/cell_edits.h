#pragma once

#include "shared/shared_state.h"

// The changes the grid editor's keys make to the memories.  Each works on the bank alone, so
// the grid only has to redraw what it shows.
namespace kv::editor {

// Stores `value` at `point` (1-1024) of `memory`.  A point past the count makes it the count;
// the points between become zero values, so nothing left behind a shortened count comes back.
// True when the count grew.
bool storeValue(DataMemory& memory, int point, Single value);

// Insert cell: the values from `point` on move one point later and `point` becomes 0, count
// + 1.  A memory of 1024 points has no room, and one that ends before the point has no cell
// there: nothing changes and the result is false.
bool insertCell(DataMemory& memory, int point);
// Insert row: the same in every memory 0-11 that holds points up to `point` (others are left
// alone), and the point labels from `point` on move one slot later.  Refused (false, nothing
// changed) when one of the memories is full, so no memory loses its last point.
bool insertRow(DataMemoryBank& bank, int point);

// Delete cell: the values after `point` move one point earlier, the last point becomes 0,
// count - 1.  A memory that does not reach `point` is left alone, so no value past the
// cursor is lost.
void deleteCell(DataMemory& memory, int point);
// Delete row: the same in every memory 0-11, and the point labels after `point` move one slot
// earlier.
void deleteRow(DataMemoryBank& bank, int point);

// Recalculate zero values: each gap of zero values between two values is filled on the
// straight line between them, each step cut to three decimals; a gap at the start runs from
// 0, and zeros after the last value stay.
void recalculateZeros(DataMemory& memory);

}  // namespace kv::editor
