// The appearance actions: the colour dialogue, frame, grid and scale commands of the graph
// frame library.  Not linked in yet, so each leaves the graph as it is.
#include "graph/graph_actions.h"

namespace kv::graph_action {

void applyColourKey(GraphSession&, std::uint8_t) {}
void colourStatusRow(GraphSession&) {}
void alterColour(GraphSession&) {}
void alterMonochrome(GraphSession&) {}
void alterFrame(GraphSession&) {}
void alterScale(GraphSession&) {}
void blankGraphArea(GraphSession&) {}
void chooseGrid(GraphSession&) {}
void chooseFrameType(GraphSession&) {}
void drawPageBorder(GraphSession&, bool) {}
void redrawGrid(GraphSession&) {}

}  // namespace kv::graph_action
