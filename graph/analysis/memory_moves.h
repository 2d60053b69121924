#pragma once

#include "graph/analysis/point_window.h"
#include "shared/shared_state.h"

namespace kv {

// Points pan + 1 ... count of `from` become points 1 ... count - pan of `to`, and the rest of
// `to`'s points 1-1024 become 0; `to`'s count becomes count - pan.  `to` may be `from`.
void copyFromPan(const DataMemory& from, DataMemory& to, int pan);

// Memory Exchange: counts, titles, units, start fields and all points.  For Other data the
// X-axis title changes places with the units the first memory then holds.
void exchangeMemories(DataMemoryBank& bank, int first, int second, Single dataType);

// Memory Load: the current memory, from the pan on, becomes the Y memory, with its title and
// units; for Series data the data set's lowest X moves on by the pan.  Memory 0 cannot be
// loaded (false: the dialogue beeps).  The Y memory's count is the graph's new number of
// points.
bool loadIntoY(DataMemoryBank& bank, int current, int yMemory, const PointWindow& window,
               Single dataType);

// Memory Transfer: the Y memory, from the pan on, is copied into memory `to` (0-12) with its
// title, units and data type; the copy starts where the graph does (for Series data at the
// lowest X moved on by the pan).  A zoom keeps only the zoomed points.  A memory number above
// 12 does nothing (false).
bool transferY(DataMemoryBank& bank, int yMemory, int to, const PointWindow& window,
               Single dataType);

}  // namespace kv
