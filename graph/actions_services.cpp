// Help, the heading and title dialogues, placement on the graph and printing.  Not linked in
// yet, so each leaves the graph as it is.
#include "graph/graph_actions.h"

namespace kv::graph_action {

void showHelp(GraphSession&) {}
void editHeading(GraphSession&) {}
void placeHeading(GraphSession&) {}
void editXAxisTitle(GraphSession&) {}
void placeDate(GraphSession&) {}
void changePeriod(GraphSession&) {}
void setYAxisTitle(GraphSession&, const std::string&) {}
void setYLabelSide(GraphSession&, const std::string&) {}
void pan(GraphSession&) {}
void zoom(GraphSession&) {}
void placeScreenText(GraphSession&) {}
void printDataListing(GraphSession&) {}
void printDialogue(GraphSession&, const std::string&) {}

}  // namespace kv::graph_action
