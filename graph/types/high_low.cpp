/*
 * Draws highs, lows and optional closes as one graph on a common scale. drawHighLowGraph sets the
 * area up, hands over to pointJoin or areaFill, and ends the series once, with the trace of the
 * highs. The passes pass their colour on through state.maxColour, so lowColour and closeColour
 * have to run between them, and the starting colour is put back before endSeries.
 */
#include "graph/types/high_low.h"

#include <algorithm>

#include "graph/types/area_graphs.h"
#include "graph/types/series_area.h"
#include "graph/types/series_drawing.h"
#include "graph/types/series_end.h"
#include "graph/types/series_points.h"

namespace kv {

namespace {

// The lows' colour: on EGA one below the highs' (white on a monochrome monitor).
void lowColour(GraphCanvas& canvas) {
    // Other screens keep maxColour, so there the lows share the highs' colour.
    SharedState& s = canvas.state;
    if (!isEga(s)) return;
    s.maxColour = s.monochromeDisplay == 0 ? s.maxColour - 1 : 15;
}

// The closes' colour: the next one the screen has; over a filled band black, since the next
// colour after the lows' is the band's own on EGA and the closes would not show.
void closeColour(GraphCanvas& canvas, bool areaFill) {
    const int next = canvas.seriesColour() + 1;
    const int highest = canvas.machine.display.geometry().maxColour;
    // Without a filled band the colour wraps to 1 past the last one: if the highest is 15, 14 is
    // followed by 15 and 15 by 1.
    canvas.state.maxColour = static_cast<Single>(areaFill ? 0 : next > highest ? 1 : next);
}

SeriesTrace pointJoin(GraphCanvas& canvas, int high, bool closes) {
    SeriesStyle style;
    style.line = seriesLine(canvas);
    style.shape = PointShape::kPixel;
    style.xLabels = false;
    style.valueLabels = false;
    SeriesTrace trace = drawSeriesPoints(canvas, high, style);
    lowColour(canvas);
    style.shape = PointShape::kRangeBar;
    style.highs = valuesOf(canvas.memory(high));
    style.xLabels = true;
    style.valueLabels = true;
    drawSeriesPoints(canvas, high + 1, style);
    if (!closes) return trace;
    closeColour(canvas, false);
    style.shape = PointShape::kCloseTick;
    drawSeriesPoints(canvas, high + 2, style);
    return trace;
}

SeriesTrace areaFill(GraphCanvas& canvas, int high, bool closes) {
    const SeriesTrace trace = drawFilledArea(canvas, high);
    lowColour(canvas);
    SeriesStyle style;
    style.line = {.colour = 0, .style = kSolidLine, .thickness = 0};
    drawSeriesPoints(canvas, high + 1, style);
    pc::Graphics& g = canvas.machine.graphics;
    const GraphLayout& layout = canvas.layout();
    const SharedState& s = canvas.state;
    const int middle = static_cast<int>(s.screenMaxX / 2);
    // Both floods paint colour 0 and stop at colour 0, so the solid line of the lows, just drawn
    // in that colour, is the border that holds them off the band. The grid and the outline come
    // afterwards because the fill and the floods can paint over them.
    g.floodFill(middle, layout.topPixel - 1, 0, 0);
    g.floodFill(middle, 162 * s.verticalScale, 0, 0);
    drawGrid(canvas.machine, s, layout, {GraphKind{}, canvas.frame.yLog, canvas.frame.xLog});
    drawFrameOutline(canvas.machine, s, layout, false);
    if (!closes) return trace;
    closeColour(canvas, true);
    // Replaces the settings of the lows' line, which style still holds.
    style.line = seriesLine(canvas);
    style.line.thickness = 0;
    drawSeriesPoints(canvas, high + 2, style);
    return trace;
}

}  // namespace

void drawHighLowGraph(GraphCanvas& canvas, bool fill) {
    const int high = canvas.options.yMemory;
    // Highs and lows are both required: a Y memory of 11 draws nothing, and 10 draws without
    // closes, since those would need memory 12.
    if (high + 1 > kLastSeriesMemory) return;
    const std::span<const Single> highs = valuesOf(canvas.memory(high));
    std::vector<Single> range(highs.begin(), highs.end());
    const std::span<const Single> lows = valuesOf(canvas.memory(high + 1));
    range.insert(range.end(), lows.begin(), lows.end());
    prepareSeriesArea(canvas, {.yValues = range});
    const int colour = canvas.seriesColour();
    const bool closes = high + 2 <= kLastSeriesMemory && canvas.memory(high + 2).count > 0;
    const SeriesTrace trace =
        fill ? areaFill(canvas, high, closes) : pointJoin(canvas, high, closes);
    canvas.state.maxColour = static_cast<Single>(colour);
    endSeries(canvas, high, trace, LegendSample::boxOf(ColumnFill{.style = 9, .colour = colour}),
              false);
}

}  // namespace kv
