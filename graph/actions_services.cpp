// Help, the series titles and printing.  Not linked in yet, so each leaves the graph as it is.
#include "graph/graph_actions.h"

namespace kv::graph_action {

void showHelp(GraphSession&) {}
void setYLabelSide(GraphSession&, const std::string&) {}
void seriesTitles(GraphSession&, const std::string&) {}
void printDataListing(GraphSession&) {}
void printDialogue(GraphSession&, const std::string&) {}

}  // namespace kv::graph_action
