/*
 * Draws a border round the page, plain or shadowed, after working out its right and top edges from
 * where the graph stands.
 */
#include "graph/colour/colour_drawing.h"

#include <algorithm>

#include "pc/raster/coordinates.h"

namespace kv {

namespace {

struct Border {
    int right;
    int top;
};

// The right edge lies 30 pixels past the graph, 32 more with labels there, but stops at the
// screen: graphRight 600 with labels gives 662, cut to 639 when screenMaxX is 639.
Border borderOf(const SharedState& state, const PageEdges& edges) {
    const int labels = edges.yLabelsRight ? 32 : 0;
    const int right = std::min(edges.graphRight + 30 + labels, static_cast<int>(state.screenMaxX));
    return {right, pc::toPixel(edges.graphTop - 18 * state.verticalScale)};
}

}  // namespace

void drawPageBorder(pc::Machine& machine, const SharedState& state, const PageEdges& edges) {
    const Border b = borderOf(state, edges);
    const double scale = state.verticalScale;
    pc::Graphics& g = machine.graphics;
    g.box(0, b.top, b.right, 199 * scale, colourNumber(state.maxColour));
    g.box(1, b.top + 1, b.right - 1, 198 * scale, colourNumber(state.maxColour));
    if (!isEga(state) && state.screenMaxX == 639) {
        g.filledBox(0, b.top, 4, 199, -1);
        g.filledBox(b.right - 3, b.top + 1, b.right, 198, -1);
    }
}

void drawShadowedPageBorder(pc::Machine& machine, const SharedState& state,
                            const PageEdges& edges) {
    const Border b = borderOf(state, edges);
    const double scale = state.verticalScale;
    const int colour = colourNumber(state.maxColour);
    pc::Graphics& g = machine.graphics;
    // The box stops 8 pixels and 5 scaled rows short, which leaves the shadow room to end at the
    // same right edge and bottom row as the plain border.
    g.box(0, b.top, b.right - 8, 194 * scale, colour);
    g.filledBox(8, 194 * scale, b.right, 199 * scale, colour);
    g.filledBox(b.right - 8, b.top + 5 * scale, b.right, 194 * scale, colour);
}

}  // namespace kv
