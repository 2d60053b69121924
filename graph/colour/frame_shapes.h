#pragma once

#include "pc/machine/machine.h"
#include "shared/shared_state.h"

namespace kv {

// The graph edges a frame is drawn on.  `bottomRow` is the bottom edge (two rows lower for
// horizontal bars on EGA) and `topRow` the frame's top row, one below the top edge.
struct FrameEdges {
    int left = 0;
    int right = 0;
    int bottomRow = 0;
    int topRow = 0;
    int bottom = 0;
    int topDivisions = 6;
};

// The frame shapes, in the drawing colour.  The box is two rectangles inside each other, a
// frame two pixels thick; the shadow is drawn after the box, beside its right side and above
// its top; the L shape is the bottom and left sides only.
void drawFrameBox(pc::Machine& machine, const SharedState& state, const FrameEdges& edges);
void drawFrameShadow(pc::Machine& machine, const SharedState& state, const FrameEdges& edges);
void drawFrameLShape(pc::Machine& machine, const SharedState& state, const FrameEdges& edges);

// Blanks what stands right of the graph (labels, a shadow) before the frame or the labels
// move.
void blankRightOfGraph(pc::Machine& machine, const SharedState& state, const FrameEdges& edges);

}  // namespace kv
