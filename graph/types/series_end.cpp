/*
 * Closes a series once its points are drawn. endSeries draws the axis at X = 0, may pull the right
 * edge in to the data, writes the title, counts the series and moves the styles on for the next
 * one. Narrowing changes the shared layout, so whatever is drawn later uses the new edge.
 */
#include "graph/types/series_end.h"

#include <cmath>

#include "graph/types/point_position.h"

namespace kv {

namespace {

// Narrowing leaves the graph alone when the points are spread wide.
constexpr int kWidestNarrowedSpacing = 10;

void drawAxisAtZero(GraphCanvas& canvas, int memory) {
    const DataMemory& m = canvas.memory(memory);
    if (canvas.state.dataType != 0 || m.yearOrXStep == 0) return;
    // Solves start + (point - 1) * step = 0 for the point: start -10 and step 5 give point 3. The
    // axis is drawn just when this is a whole point within the data.
    const double point = 1 - m.monthOrLowX / static_cast<double>(m.yearOrXStep);
    if (point < 1 || point > m.count || point != std::floor(point)) return;
    const std::optional<int> x = PointMap(canvas, memory).xOf(static_cast<int>(point));
    if (!x) return;
    const GraphLayout& layout = canvas.layout();
    canvas.machine.graphics.line(*x, layout.bottomPixel, *x, layout.topPixel,
                                 colourNumber(canvas.state.hiResColour));
}

// The right edge moves in to just after the last point, and what stood beyond it goes.
void narrowToData(GraphCanvas& canvas, bool columns) {
    GraphDrawing& d = canvas.drawing;
    if (!d.mayNarrow) return;
    // Cleared before the other conditions, so narrowing gets a single try even when one of them
    // refuses it.
    d.mayNarrow = false;
    GraphLayout& layout = canvas.frame.layout;
    const SharedState& s = canvas.state;
    const int c = d.columnAfterLast;
    if (layout.yLabelsRight || d.pointSpacing >= kWidestNarrowedSpacing) return;
    // Applies just while the right edge is still 8 pixels short of the screen's last column
    // number.
    if (layout.rightPixel != static_cast<int>(s.screenMaxX) - 8) return;
    if (c <= s.textColumns / 3 || c >= s.textColumns - 4) return;
    // With c = 40 the edge becomes 8 * 44 - 1 = 351 for lines, or 359 for columns, which get one
    // more text column.
    const int right = 8 * (c + (columns ? 5 : 4)) - 1;
    if (right > layout.rightPixel) return;
    // The old edges must be taken before the layout changes, since blanking has to reach as far as
    // the old frame did.
    const FrameEdges old = frameEdgesOf(layout, s, false);
    layout.rightPixel = right;
    layout.rightFrameColumn = static_cast<int>(std::lround(right / 8.0 - 1));
    if (layout.leftFrameColumn > 4) return;
    FrameEdges blank = old;
    blank.right = right + 1;
    blankRightOfGraph(canvas.machine, s, blank);
    drawFrameOutline(canvas.machine, s, layout, false);
}

}  // namespace

// On a 319-wide colour screen the colours run 1, 2, 3 and back to 1, or to 0 for layered series.
// EGA colour counts up to 15 and returns to 9, while EGA monochrome stays at 15. Other screens
// keep their colour and change just the fill style.
void advanceToNextSeries(GraphCanvas& canvas, bool layered) {
    GraphDrawing& d = canvas.drawing;
    if (!d.autoAdvance) return;
    d.fillStyle = (d.fillStyle + 1) % kFillStyles;
    SharedState& s = canvas.state;
    int colour = canvas.seriesColour();
    if (s.screenMaxX == 319 && s.monochromeDisplay == 0) {
        colour = colour >= 3 ? (layered ? 0 : 1) : colour + 1;
    } else if (isEga(s)) {
        colour = s.monochromeDisplay == 1 ? 15 : colour >= 15 ? 9 : colour + 1;
    }
    s.maxColour = static_cast<Single>(colour);
}

void endSeries(GraphCanvas& canvas, int memory, const SeriesTrace& trace,
               const LegendSample& sample, bool columns) {
    drawAxisAtZero(canvas, memory);
    GraphDrawing& d = canvas.drawing;
    if (trace.last) {
        const double x = trace.last->x;
        // Columns get extra room for their width: x = 200 on 40 text columns gives 25 + 1 = 26.
        // Lines take the text column after the one holding the point.
        d.columnAfterLast =
            columns ? static_cast<int>(std::lround(x / 8 + 40.0 / canvas.state.textColumns))
                    : static_cast<int>(std::floor(x / 8)) + 1;
        narrowToData(canvas, columns);
    }
    // The title comes before the counter and colour move on, so it is written with the state of
    // the series just drawn.
    showSeriesTitle(canvas, memory, sample);
    ++d.seriesCounter;
    advanceToNextSeries(canvas);
}

}  // namespace kv
