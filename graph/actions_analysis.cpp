// The analysis actions: statistics, arithmetic and the transformations of the Y memory.  Not
// linked in yet, so each leaves the memories as they are.
#include "graph/graph_actions.h"

namespace kv::graph_action {

void memoryStatistics(GraphSession&, const std::string&) {}
void statisticsList(GraphSession&) {}
void fileArithmetic(GraphSession&, const std::string&, const std::string&) {}
void constantArithmetic(GraphSession&, const std::string&) {}
void seasonAdjust(GraphSession&, const std::string&) {}
void movingAverage(GraphSession&) {}
void smooth(GraphSession&, const std::string&) {}
void trend(GraphSession&, const std::string&) {}

}  // namespace kv::graph_action
