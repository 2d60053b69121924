// The side of the Y labels.
#include "graph/frame/graph_layout.h"
#include "graph/graph_actions.h"

namespace kv::graph_action {

void setYLabelSide(GraphSession& graph, const std::string& side) {
    GraphLayout& layout = graph.frame.layout;
    layout.yLabelsRight = side == "R";
    // Labels on the right need room between the graph and the screen's edge.
    if (layout.rightPixel > rightLimit(layout, graph.state)) {
        layout.rightPixel = rightLimit(layout, graph.state);
        graph.frame.setUp = false;
    }
}

}  // namespace kv::graph_action
