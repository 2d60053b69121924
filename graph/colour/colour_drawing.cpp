/*
 * Draws frames, page borders and the colour sample straight from the shared state, rounding its
 * real-valued colours to whole numbers first. Frame shapes use the drawing colour, page borders
 * the series colour. Fixed rows are for a 200-row screen and are multiplied by the vertical scale;
 * the columns are not scaled.
 */
#include "graph/colour/colour_drawing.h"

#include <algorithm>

#include "pc/raster/coordinates.h"

namespace kv {

void showEgaScreenColours(pc::Machine& machine, const SharedState& state) {
    const int foreground = colourNumber(state.egaForeground);
    machine.display.setEgaColours(foreground, colourNumber(state.egaBackground));
    machine.text.setColour(foreground);
}

void drawColourSample(pc::Machine& machine, const SharedState& state) {
    const double scale = state.verticalScale;
    const Single colour = state.monochromeDisplay == 1 ? state.hiResColour : state.maxColour;
    machine.graphics.filledBox(0, 193 * scale, 6, 198 * scale, colourNumber(colour));
}

void drawFrameBox(pc::Machine& machine, const SharedState& state, const FrameEdges& e) {
    const int colour = colourNumber(state.drawingColour);
    // The outer rectangle reaches one row beyond both given rows; the inner one lies one pixel
    // inside it. Rows 20 to 160 thus give an outer box from 19 to 161.
    machine.graphics.box(e.left, e.bottomRow + 1, e.right, e.topRow - 1, colour);
    machine.graphics.box(e.left + 1, e.bottomRow, e.right - 1, e.topRow, colour);
}

void drawFrameShadow(pc::Machine& machine, const SharedState& state, const FrameEdges& e) {
    const int colour = colourNumber(state.drawingColour);
    // The side strip stops 8 rows above the bottom and the top strip starts 8 columns in, so the
    // shadow looks shifted up and to the right. Both reach the corner at right + 8.
    machine.graphics.filledBox(e.right, e.bottomRow - 8, e.right + 8, e.topRow - 1, colour);
    machine.graphics.filledBox(e.left + 8, e.topRow - 5 * state.verticalScale, e.right + 8,
                               e.topRow - 1, colour);
}

void drawFrameLShape(pc::Machine& machine, const SharedState& state, const FrameEdges& e) {
    const int colour = colourNumber(state.drawingColour);
    machine.graphics.line(e.left, e.bottomRow + 1, e.right, e.bottomRow + 1, colour);
    machine.graphics.line(e.left, e.bottomRow, e.left, e.topRow, colour);
}

void blankRightOfGraph(pc::Machine& machine, const SharedState& state, const FrameEdges& e) {
    const double screenRight = state.screenMaxX;
    // Starts two columns inside the right edge, so part of the frame's side goes too. Six
    // divisions put the top at row 13 before scaling.
    machine.graphics.filledBox(e.right - 2, (157 - 24 * e.topDivisions) * state.verticalScale,
                               screenRight, e.bottom + 3, 0);
    // Below the graph the blanking starts further right, leaving the columns up to right + 8
    // untouched.
    machine.graphics.filledBox(e.right + 9, e.bottom + 4, screenRight, e.bottom + 23, 0);
}

namespace {

struct Border {
    int right;
    int top;
};

Border borderOf(const SharedState& state, const PageEdges& edges) {
    const int labels = edges.yLabelsRight ? 32 : 0;
    // A graph ending at 560 with labels on its right gives 622; one ending at 600 would give 662
    // and is held to the screen's last column.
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
        // Rows are unscaled here because this branch serves the 200-row screen.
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
    // The box gives up 8 columns and 5 scaled rows to the shadow, so the whole still ends at the
    // border's right edge and row 199.
    g.box(0, b.top, b.right - 8, 194 * scale, colour);
    g.filledBox(8, 194 * scale, b.right, 199 * scale, colour);
    g.filledBox(b.right - 8, b.top + 5 * scale, b.right, 194 * scale, colour);
}

}  // namespace kv
