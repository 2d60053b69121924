#pragma once

#include <optional>

#include "graph/analysis/point_window.h"
#include "shared/shared_state.h"

namespace kv {

// File Order.  With a memory, that memory alone is sorted; without one (the answer "A"),
// memories 0-11 (and the Y memory, wherever it is) are sorted together by the Y memory's
// values.  The points sorted run from pan + 1 to the sorting memory's count, or over the
// zoom width when zoomed; the order is ascending.  When every point sorted has a label slot
// (points 1-64), the labels move with their points.
void sortMemories(DataMemoryBank& bank, std::optional<int> memory, int yMemory,
                  const PointWindow& window);

}  // namespace kv
