#pragma once

#include "shared/shared_state.h"

namespace kv {

// Memory Inverse: every value of points 1 ... count changes sign.
void invertMemory(DataMemory& memory);

// Memory Maximum: the whole part of the value typed becomes the count, at most 1024; 0, a
// negative value or an empty answer (0) keep the count.  The result is the count.
int setMaximum(DataMemory& memory, Single typed);

// Memory Reverse: point i changes places with point count + 1 - i.  When the points carry
// labels (the first label slot is set) and every one of them has a label slot, the labels
// are reversed with them.
void reverseMemory(DataMemoryBank& bank, int memory);

// Memory Zero of one memory: its points 0-1024, count, start fields and data type become 0,
// its title and units empty, and the X-axis title and first point label are emptied.  The
// caller resets the pan and the zoom, and for memory 0 the graph's number of points.
void zeroMemory(DataMemoryBank& bank, int memory);

// Memory Zero All: memories 1-11, each with the point label of slot memory + 6, then memory
// 0 as zeroMemory does.
void zeroAllMemories(DataMemoryBank& bank);

}  // namespace kv
