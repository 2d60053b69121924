/*
 * Runs a series through its three stages: prepare the area, draw the points, then close with title
 * and colour change. The trace left by the points stage tells the closing stage where the data
 * ended.
 */
#include "graph/types/series_drawing.h"

#include <algorithm>

#include "graph/types/series_area.h"
#include "graph/types/series_end.h"
#include "graph/types/series_points.h"

namespace kv {

LineLook seriesLine(const GraphCanvas& canvas) {
    return {canvas.seriesColour(), canvas.drawing.lineStyle, canvas.drawing.lineThickness};
}

LegendSample legendOf(const SeriesStyle& style) {
    if (style.shape == PointShape::kColumn) return LegendSample::boxOf(style.column.fill);
    return LegendSample::lineOf(style.line);
}

SeriesTrace drawSeries(GraphCanvas& canvas, int memory, const SeriesStyle& style) {
    prepareSeriesArea(canvas, {.yValues = valuesOf(canvas.memory(memory))});
    const SeriesTrace trace = drawSeriesPoints(canvas, memory, style);
    const bool columns = style.shape == PointShape::kColumn;
    endSeries(canvas, memory, trace, legendOf(style), columns);
    // Columns after a line graph stand at their plain spacing until a form is chosen.
    if (!columns) canvas.drawing.widthFactor = 1;
    return trace;
}

int seriesInGroup(const GraphCanvas& canvas, int count) {
    // The Y memory itself counts, so starting two below kLastSeriesMemory leaves at most three. A
    // start past the last memory gives 0, and 9 is the upper limit.
    return std::clamp(std::min(count, kLastSeriesMemory - canvas.options.yMemory + 1), 0, 9);
}

}  // namespace kv
