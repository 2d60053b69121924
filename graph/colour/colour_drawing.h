#pragma once

#include <cmath>

#include "pc/machine/machine.h"
#include "shared/shared_state.h"
#include "shared/values/number_text.h"

// Drawing in the block's colours: the screen colours, the colour sample of the status row,
// the frame shapes and the page borders.
namespace kv {

// The block keeps colours as reals, as the old platform did; drawing takes colour numbers.
inline int colourNumber(Single colour) { return static_cast<int>(std::lround(colour)); }

// Sets the EGA screen colours of the block: `egaBackground` behind everything and
// `egaForeground` for the text written from now on, as the adapter's colour statement does.
void showEgaScreenColours(pc::Machine& machine, const SharedState& state);

// The small box at the left end of the status row that shows the series colour (the
// high-resolution colour on a monochrome monitor).
void drawColourSample(pc::Machine& machine, const SharedState& state);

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

// Where the graph stands, for a border drawn round the whole page.
struct PageEdges {
    int graphRight = 0;
    int graphTop = 0;
    bool yLabelsRight = false;
};

// Draw B, L: a double line round the page in the series colour; in 640x200 on a CGA-class
// adapter its sides are thickened, because single vertical lines look faint at that width.
void drawPageBorder(pc::Machine& machine, const SharedState& state, const PageEdges& edges);

// Draw B, S or H: a single line round the page with a solid shadow below and to the right.
void drawShadowedPageBorder(pc::Machine& machine, const SharedState& state, const PageEdges& edges);

}  // namespace kv
