// The Y-label side.  Not linked in yet, so it leaves the graph as it is.
#include "graph/graph_actions.h"

namespace kv::graph_action {

void setYLabelSide(GraphSession&, const std::string&) {}

}  // namespace kv::graph_action
