// The graph types that draw the Y memory.  Not linked in yet, so each leaves the graph as it
// is.
#include "graph/graph_actions.h"

namespace kv::graph_action {

void lineGraph(GraphSession&) {}
void setLinePattern(GraphSession&, const std::string&) {}
void lineWithZeros(GraphSession&, bool) {}
void meanLine(GraphSession&) {}
void layeredArea(GraphSession&, const std::string&, bool) {}
void areaGraph(GraphSession&) {}
void horizontalBars(GraphSession&) {}
void columnGraph(GraphSession&, int, const std::string&) {}
void stackedColumns(GraphSession&, const std::string&) {}
void dotGraph(GraphSession&, char) {}
void stickGraph(GraphSession&, std::optional<int>) {}
void stepGraph(GraphSession&) {}
void highLowGraph(GraphSession&, bool) {}
void drawXLine(GraphSession&) {}
void drawYLine(GraphSession&, const std::string&) {}

}  // namespace kv::graph_action
