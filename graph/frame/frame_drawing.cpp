/*
 * Draws the frame around the graph and the grid inside it, from the layout's edges and the
 * screen's vertical units. drawFrame puts down the outline and, for a box on a colour EGA, fills
 * it; drawGrid then lays its lines or dots on top. That order matters, because grid lines in the
 * drawing colour would stop the fill. A log axis takes its line positions from its LogScale, a
 * linear one from divisions or text columns.
 */
#include "graph/frame/frame_drawing.h"

#include "graph/colour/colour_drawing.h"
#include "pc/raster/coordinates.h"

namespace kv {

namespace {

constexpr int kDotSpacing = 10;

// One horizontal grid line at `row`: a styled line, or a dot every ten pixels.
void acrossAt(pc::Graphics& g, const GraphLayout& layout, int row, int colour) {
    if (layout.grid == GridType::kLines) {
        g.line(layout.leftPixel, row, layout.rightPixel, row, colour, layout.gridStyle);
        return;
    }
    // Both edges are left to the frame: with edges at 69 and 631 the dots run from 79 to 629.
    for (int x = layout.leftPixel + kDotSpacing; x <= layout.rightPixel - 1; x += kDotSpacing) {
        g.pset(x, row, colour);
    }
}

// One vertical grid line at `column`, from the bottom edge up to the top edge: a styled line,
// or a dot every text cell.
void upAt(pc::Graphics& g, const GraphLayout& layout, const VerticalUnits& units, int column,
          int colour) {
    if (layout.grid == GridType::kLines) {
        g.line(column, layout.bottomPixel, column, layout.topPixel, colour, layout.gridStyle);
        return;
    }
    // y stays fractional so that rounding errors do not add up. Three cells nearly make a division
    // (24.06 against 24.12 at scale 1), so every third dot falls on or beside a division row.
    for (double y = layout.bottomPixel; y >= layout.topPixel; y -= units.cellHeight()) {
        g.pset(column, y, colour);
    }
}

void horizontalLines(pc::Graphics& g, const GraphLayout& layout, const VerticalUnits& units,
                     const GridAxes& axes, int colour) {
    if (axes.yLog) {
        // Stops short of the last decade's end, which is the top edge itself: three decades give
        // two lines.
        for (int k = 1; k < axes.yLog->decades; ++k) {
            acrossAt(g, layout, pc::toPixel(layout.bottomPixel - k * axes.yLog->pixelsPerDecade),
                     colour);
        }
        return;
    }
    const int divisions = divisionCount(layout, units);
    for (int k = 1; k < divisions; ++k) acrossAt(g, layout, divisionRow(layout, units, k), colour);
}

void verticalLines(pc::Graphics& g, const SharedState& state, const GraphLayout& layout,
                   const VerticalUnits& units, const GridAxes& axes, int colour) {
    if (axes.xLog) {
        for (int k = 1; k < axes.xLog->decades; ++k) {
            upAt(g, layout, units, pc::toPixel(layout.leftPixel + k * axes.xLog->pixelsPerDecade),
                 colour);
        }
        return;
    }
    // Tested after the log axis, so X values from a memory still get decade lines when their axis
    // is logarithmic.
    if (axes.kind.randomX || axes.kind.horizontalBars) return;
    const int step = state.textColumns;
    // With 80 text columns and a left edge at 69 the lines stand at 149, 229 and so on to 629. The
    // step must be positive or the loop would not end.
    for (int x = layout.leftPixel + step; x <= layout.rightPixel; x += step) {
        upAt(g, layout, units, x, colour);
        g.line(x, layout.bottomPixel, x, layout.bottomPixel + 3 * units.scale, colour);
    }
}

}  // namespace

FrameEdges frameEdgesOf(const GraphLayout& layout, const SharedState& state, bool horizontalBars) {
    return {layout.leftPixel,
            layout.rightPixel,
            frameBottomRow(layout, state, horizontalBars),
            frameTopRow(layout, unitsOf(state)),
            layout.bottomPixel,
            layout.topDivisions};
}

void drawFrameOutline(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                      bool horizontalBars) {
    const FrameEdges edges = frameEdgesOf(layout, state, horizontalBars);
    switch (layout.frame) {
        case FrameType::kBox: drawFrameBox(machine, state, edges); break;
        case FrameType::kShadow:
            drawFrameBox(machine, state, edges);
            drawFrameShadow(machine, state, edges);
            break;
        case FrameType::kLShape: drawFrameLShape(machine, state, edges); break;
        case FrameType::kNone: break;
    }
}

void drawFrame(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
               bool horizontalBars) {
    drawFrameOutline(machine, state, layout, horizontalBars);
    const bool boxed = layout.frame == FrameType::kBox || layout.frame == FrameType::kShadow;
    // The fill needs the closed outline drawn just before: it starts five pixels in from the
    // bottom right corner and spreads up to the drawing colour, so an L shape could not hold it.
    if (boxed && isEga(state) && state.monochromeDisplay == 0) {
        const FrameEdges edges = frameEdgesOf(layout, state, horizontalBars);
        machine.graphics.floodFill(edges.right - 5, edges.bottomRow - 5, state.fillColour,
                                   colourNumber(state.drawingColour));
    }
}

void drawGrid(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
              const GridAxes& axes) {
    if (layout.grid == GridType::kNone) return;
    const VerticalUnits units = unitsOf(state);
    const int colour = colourNumber(state.drawingColour);
    horizontalLines(machine.graphics, layout, units, axes, colour);
    verticalLines(machine.graphics, state, layout, units, axes, colour);
}

}  // namespace kv
