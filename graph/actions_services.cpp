// The Y-label side and the series titles.  Not linked in yet, so each leaves the graph as it
// is.
#include "graph/graph_actions.h"

namespace kv::graph_action {

void setYLabelSide(GraphSession&, const std::string&) {}
void seriesTitles(GraphSession&, const std::string&) {}

}  // namespace kv::graph_action
