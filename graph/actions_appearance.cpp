// The appearance actions: the colour dialogue, the borders, and the frame, grid and scale
// commands of the graph frame library.
#include "graph/colour/colour_dialogue.h"
#include "graph/colour/colour_drawing.h"
#include "graph/frame/frame_commands.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/prompt_question.h"
#include "shared/data/bank_access.h"

namespace kv::graph_action {

namespace {

// Point n is held in values[n], so element 0 is stepped over: a memory of 3 points gives values[1]
// to values[3]. The span refers to the memory itself and must not outlive it.
std::span<const Single> pointsIn(const DataMemory& memory) {
    return std::span<const Single>(memory.values)
        .subspan(1, static_cast<std::size_t>(pointsOf(memory)));
}

PageEdges pageEdgesOf(const GraphSession& graph) {
    const GraphLayout& layout = graph.frame.layout;
    return {layout.rightPixel, layout.topPixel, layout.yLabelsRight};
}

}  // namespace

void applyColourKey(GraphSession& graph, std::uint8_t scanCode) {
    applyCgaColourKey(graph.machine, graph.state, scanCode);
}

void colourStatusRow(GraphSession& graph) { drawColourSample(graph.machine, graph.state); }

void alterColour(GraphSession& graph) {
    alterColourCommand(graph.machine, graph.state, graph.frame, graph.input, graphKindOf(graph));
}

void alterMonochrome(GraphSession& graph) { setMonochrome(graph.machine, graph.state); }

void alterFrame(GraphSession& graph) {
    // The kv:: is needed: inside this namespace the bare name would find this function and hide
    // the library's. The same holds for the other calls written this way.
    kv::alterFrame(graph.machine, graph.state, graph.frame, graph.input);
}

void alterScale(GraphSession& graph) {
    SharedState& s = graph.state;
    const bool randomX = graphKindOf(graph).randomX;
    const ScaleRequest request{pointsIn(memoryNamedBy(s, number_setting::kYMemory)),
                               pointsIn(memoryNamedBy(s, number_setting::kXMemory)), randomX};
    // The scale command cannot switch the X memory itself. It returns kChooseXMemory instead, and
    // the memory list is then asked here; chooseXMemory checks the answer, beeps at a wrong one
    // and redraws after a good one.
    if (kv::alterScale(graph.machine, s, graph.frame, graph.input, request) ==
        ScaleOutcome::kChooseXMemory) {
        chooseXMemory(graph, graph.input.key(memoryListQuestion(s, "N ")));
    }
}

void blankGraphArea(GraphSession& graph) {
    kv::blankGraphArea(graph.machine, graph.state, graph.frame.layout);
}

void chooseGrid(GraphSession& graph) {
    kv::chooseGrid(graph.machine, graph.state, graph.frame, graph.input, graphKindOf(graph));
}

void chooseFrameType(GraphSession& graph) {
    kv::chooseFrameType(graph.machine, graph.state, graph.frame, graph.input, graphKindOf(graph));
}

void drawPageBorder(GraphSession& graph, bool shadowed) {
    // Both borders take their edges from the current layout on each call, so they follow a frame
    // that has been altered since.
    if (shadowed) return drawShadowedPageBorder(graph.machine, graph.state, pageEdgesOf(graph));
    kv::drawPageBorder(graph.machine, graph.state, pageEdgesOf(graph));
}

void redrawGrid(GraphSession& graph) {
    const GraphFrame& frame = graph.frame;
    // The log settings of both axes go along with the graph kind, so the grid is drawn for the
    // scales now in force.
    drawGrid(graph.machine, graph.state, frame.layout,
             {graphKindOf(graph), frame.yLog, frame.xLog});
}

}  // namespace kv::graph_action
