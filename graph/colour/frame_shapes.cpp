/*
 * Draws a graph's frame as a box, a shadow or an L from the edges in FrameEdges, and clears the
 * area to the graph's right with colour 0.
 */
#include "graph/colour/colour_drawing.h"

namespace kv {

void drawFrameBox(pc::Machine& machine, const SharedState& state, const FrameEdges& e) {
    const int colour = colourNumber(state.drawingColour);
    machine.graphics.box(e.left, e.bottomRow + 1, e.right, e.topRow - 1, colour);
    machine.graphics.box(e.left + 1, e.bottomRow, e.right - 1, e.topRow, colour);
}

// Rows count downwards. One strip starts 8 rows above the bottom and the other 8 pixels in from
// the left, and they meet at the upper right corner.
void drawFrameShadow(pc::Machine& machine, const SharedState& state, const FrameEdges& e) {
    const int colour = colourNumber(state.drawingColour);
    machine.graphics.filledBox(e.right, e.bottomRow - 8, e.right + 8, e.topRow - 1, colour);
    machine.graphics.filledBox(e.left + 8, e.topRow - 5 * state.verticalScale, e.right + 8,
                               e.topRow - 1, colour);
}

void drawFrameLShape(pc::Machine& machine, const SharedState& state, const FrameEdges& e) {
    const int colour = colourNumber(state.drawingColour);
    machine.graphics.line(e.left, e.bottomRow + 1, e.right, e.bottomRow + 1, colour);
    machine.graphics.line(e.left, e.bottomRow, e.left, e.topRow, colour);
}

// The first block starts at right - 2, so it wipes the frame's right side too and has to come
// before the frame is drawn. With topDivisions 6 its top is 157 - 144 = 13 rows, times
// verticalScale.
void blankRightOfGraph(pc::Machine& machine, const SharedState& state, const FrameEdges& e) {
    const double screenRight = state.screenMaxX;
    machine.graphics.filledBox(e.right - 2, (157 - 24 * e.topDivisions) * state.verticalScale,
                               screenRight, e.bottom + 3, 0);
    machine.graphics.filledBox(e.right + 9, e.bottom + 4, screenRight, e.bottom + 23, 0);
}

}  // namespace kv
