// The heading and title dialogues and placement on the graph.  Not linked in yet, so each
// leaves the graph as it is.
#include "graph/graph_actions.h"

namespace kv::graph_action {

void editHeading(GraphSession&) {}
void placeHeading(GraphSession&) {}
void editXAxisTitle(GraphSession&) {}
void placeDate(GraphSession&) {}
void changePeriod(GraphSession&) {}
void setYAxisTitle(GraphSession&, const std::string&) {}
void setYLabelSide(GraphSession&, const std::string&) {}
void seriesTitles(GraphSession&, const std::string&) {}
void pan(GraphSession&) {}
void zoom(GraphSession&) {}
void placeScreenText(GraphSession&) {}

}  // namespace kv::graph_action
