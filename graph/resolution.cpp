/*
 * Switches a CGA-class screen between its two graphics modes, keeping the shared state, the frame
 * layout and the display in step before the grid is redrawn.
 */
#include "graph/resolution.h"

#include "graph/graph_actions.h"
#include "graph/graph_input.h"

namespace kv {

namespace {

constexpr int kUndoNextCommand = 2;

bool narrow(const SharedState& state) { return state.screenMaxX == 319; }

void switchMode(GraphSession& graph) {
    SharedState& s = graph.state;
    GraphLayout& layout = graph.frame.layout;
    pc::Display& display = graph.machine.display;
    graph.cellHeight = 8;
    if (narrow(s)) {
        s.screenMaxX = 639;
        s.textColumns = 80;
        layout.rightFrameColumn = 79;
        layout.rightPixel = 631;
        s.screenMode = 2;
        s.maxColour = s.hiResColour;
        display.setMode(pc::ScreenMode::kCga640);
        display.setColourSelect(static_cast<std::uint8_t>(s.cgaColour640));
    } else {
        s.screenMaxX = 319;
        s.textColumns = 40;
        layout.rightFrameColumn = 39;
        layout.rightPixel = 311;
        s.screenMode = 1;
        s.maxColour = 1;
        display.setMode(pc::ScreenMode::kCga320);
        display.setColourSelect(0);
    }
    graph.columnType = ColumnType::kNormal;
    // Replaces the fixed right edge set above when the Y labels stand on the right. It has to
    // follow the branches, since rightLimit is given the new layout and state.
    if (layout.yLabelsRight) layout.rightPixel = rightLimit(layout, s);
    graph_action::redrawGrid(graph);
}

}  // namespace

void changeResolution(GraphSession& graph) {
    graph.resolutionUndo = kUndoNextCommand;
    if (isEga(graph.state)) return beep(graph);
    switchMode(graph);
}

void selectResolution(GraphSession& graph, bool wide) {
    // The two flags differ exactly when the screen already has the wanted mode: narrow true with
    // wide false means 320 is asked for and showing.
    if (isEga(graph.state) || narrow(graph.state) != wide) return;
    changeResolution(graph);
}

}  // namespace kv
