#pragma once

#include "graph/graph_session.h"
#include "graph/statistics/memory_statistics.h"

// The statistics as the graph shows them: kept in the block, and the framed list over the
// graph's top right corner.
namespace kv {

// Works out the statistics of `memory` and keeps them in the block.
void keepStatistics(SharedState& state, int memory);

// The statistics the block keeps.
MemoryStatistics keptStatistics(const SharedState& state);

// Draws the list of the kept statistics for `memory` on a cleared, framed area: the lines the
// user left shown, or every line with "Title:" and "Date :" while `selecting`.  Nothing is
// drawn when every line is hidden.  Returns where the lines went.
StatisticsList drawStatisticsList(GraphSession& graph, int memory, bool selecting);

}  // namespace kv
