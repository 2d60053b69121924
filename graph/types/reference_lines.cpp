/*
 * Adds lines to a graph that is already set up: the mean of the Y memory, a level at a given
 * value, and an upright to one point. Each value is turned into a row or column with the current
 * scale, and results outside the graph draw nothing. The mean is split in two steps, so a caller
 * can find the row first and draw afterwards.
 */
#include "graph/types/reference_lines.h"

#include <cmath>

#include "graph/statistics/memory_statistics.h"
#include "graph/types/point_position.h"
#include "graph/types/series_drawing.h"
#include "graph/types/series_titles.h"
#include "pc/raster/coordinates.h"

namespace kv {

namespace {

// Rows grow downwards, so the upper limit is the smaller number: row 19 at vertical scale 1.
bool insideGraph(const GraphCanvas& canvas, int row) {
    const GraphLayout& layout = canvas.layout();
    return row <= layout.bottomPixel && row >= std::lround(19 * canvas.state.verticalScale);
}

}  // namespace

std::optional<int> meanLineRow(const GraphCanvas& canvas) {
    if (!canvas.frame.setUp) return std::nullopt;
    const double mean = memoryStatistics(canvas.state, canvas.options.yMemory).mean;
    const GraphLayout& layout = canvas.layout();
    int row = 0;
    if (canvas.frame.yLog) {
        // The logarithmic row comes from PointMap, which puts a mean of 0 or below on the bottom
        // edge.
        row = PointMap(canvas, canvas.options.yMemory).rowOf(mean);
    } else {
        const ValueScale& scale = canvas.frame.yScale;
        // A division here is 24 pixels times the vertical scale plus 0.005. At scale 1, with low 0
        // and step 10, a mean of 25 gives 60.3, so the line stands 60 rows above the bottom edge.
        row =
            layout.bottomPixel -
            pc::toPixel(std::floor(
                (mean - scale.low) * (canvas.state.verticalScale + 0.005) / scale.step * 24 + 0.5));
    }
    if (!insideGraph(canvas, row)) return std::nullopt;
    return row;
}

// The caller supplies a row that lies in the graph, as meanLineRow returns it; no check is made
// here.
void drawMeanLine(GraphCanvas& canvas, int row) {
    const GraphLayout& layout = canvas.layout();
    const LineLook look = seriesLine(canvas);
    drawSegment(canvas.machine, {layout.leftPixel + 2, row}, {layout.rightPixel - 2, row}, look);
    showMeanEntry(canvas, look);
    ++canvas.drawing.seriesCounter;
}

void drawYLine(GraphCanvas& canvas, double value) {
    if (!canvas.frame.setUp) return;
    const GraphLayout& layout = canvas.layout();
    int row = 0;
    if (canvas.frame.yLog) {
        // Without this return, rowOf would place the value on the bottom edge and a line would
        // appear there.
        if (value <= 0) return;
        row = PointMap(canvas, canvas.options.yMemory).rowOf(value);
    } else {
        const ValueScale& scale = canvas.frame.yScale;
        // Typed values far off the scale are pinned far off the graph, and draw nothing.
        row = pc::toPixel(std::floor(layout.bottomPixel -
                                     (value - scale.low) / scale.step * canvas.units().division() +
                                     0.5));
    }
    if (!insideGraph(canvas, row)) return;
    canvas.machine.graphics.line(layout.leftPixel + 1, row, layout.rightPixel - 1, row,
                                 canvas.seriesColour());
}

bool drawXLine(GraphCanvas& canvas, int point) {
    if (!canvas.frame.setUp) return false;
    const PointMap map(canvas, canvas.options.yMemory);
    const std::optional<int> x = map.xOf(point);
    // xOf lets points with X values from a memory fall left of the graph, so the left edge is
    // checked here as well.
    if (!x || *x < canvas.layout().leftPixel) return false;
    const Single value =
        canvas.memory(canvas.options.yMemory).values[static_cast<std::size_t>(point)];
    // For a negative value on a linear scale the line runs down from the zero line.
    canvas.machine.graphics.line(*x, map.zeroRow(), *x, map.rowOf(value), canvas.seriesColour());
    return true;
}

}  // namespace kv
