#include "graph/types/area_graphs.h"

#include <cmath>

#include "graph/types/point_position.h"
#include "graph/types/series_area.h"
#include "graph/types/series_drawing.h"
#include "graph/types/series_end.h"
#include "graph/types/series_points.h"

namespace kv {

namespace {

// The colour a band is flooded with: the one before the series colour, wrapping round the
// colours the screen has.
int bandColour(int seriesColour) {
    const int colour = seriesColour - 1;
    if (colour == 8) return 15;
    if (colour == -1) return 3;
    return colour;
}

}  // namespace

SeriesTrace drawFilledArea(GraphCanvas& canvas, int memory) {
    pc::Graphics& g = canvas.machine.graphics;
    const GraphLayout& layout = canvas.layout();
    const SharedState& s = canvas.state;
    const int zero = zeroRowOf(canvas);
    const int fill = isEga(s) ? canvas.seriesColour() : -1;
    g.filledBox(layout.leftPixel + 1, layout.topPixel - 1, layout.rightPixel,
                layout.bottomPixel + 1, fill);
    g.line(layout.leftPixel + 1, zero, layout.rightPixel, zero, 0);

    SeriesStyle style;
    style.line = {.colour = 0, .style = kSolidLine, .thickness = 0};
    style.fromZeroLine = true;
    style.backToZeroLine = true;
    const SeriesTrace trace = drawSeriesPoints(canvas, memory, style);

    const double vs = s.verticalScale;
    std::optional<int> seed;
    if (zero > 19 * vs) seed = layout.topPixel - 1;
    if (zero < layout.bottomPixel) seed = layout.bottomPixel - 1;
    if (seed) g.floodFill(layout.rightPixel - 2, *seed, 0, 0);
    g.line(layout.leftPixel + 1, zero, layout.rightPixel, zero, 0);
    // The fill took the frame's sides with it where the graph is open.
    drawFrameOutline(canvas.machine, s, layout, false);
    return trace;
}

void drawAreaGraph(GraphCanvas& canvas) {
    const int memory = canvas.options.yMemory;
    canvas.drawing.lineThickness = 0;
    prepareSeriesArea(canvas, {.yValues = valuesOf(canvas.memory(memory))});
    const SeriesTrace trace = drawFilledArea(canvas, memory);
    endSeries(canvas, memory, trace,
              LegendSample::boxOf(ColumnFill{.style = 9, .colour = canvas.seriesColour()}), false);
}

void drawLayeredArea(GraphCanvas& canvas, int layers, bool colourFill) {
    const int y = canvas.options.yMemory;
    const int count = seriesInGroup(canvas, std::max(layers, 1));
    if (count < 1) return;
    prepareSeriesArea(canvas, {.yValues = valuesOf(canvas.memory(y))});
    pc::Graphics& g = canvas.machine.graphics;
    const int border = canvas.drawingColour();
    const int zero = zeroRowOf(canvas);
    SeriesTrace last;
    for (int k = 0; k < count; ++k) {
        SeriesStyle style;
        style.line = {.colour = border, .style = kSolidLine, .thickness = 0};
        style.fromZeroLine = true;
        style.backToZeroLine = true;
        last = drawSeriesPoints(canvas, y + k, style);
        if (colourFill && k > 0 && last.last) {
            g.floodFill(last.last->x - 1, last.last->y - 3, bandColour(canvas.seriesColour()),
                        border);
        }
        showSeriesTitle(canvas, y + k,
                        LegendSample::boxOf(
                            ColumnFill{.style = 9, .colour = bandColour(canvas.seriesColour())}));
        ++canvas.drawing.seriesCounter;
        advanceToNextSeries(canvas, true);
    }
    if (colourFill && last.first && last.last) {
        // The bottom band is closed by the zero line even where no zero line is shown, so
        // that its flood stays inside it.
        g.line(last.first->x, zero, last.last->x, zero, border);
        g.floodFill(last.last->x - 1, zero - 3, bandColour(canvas.seriesColour()), border);
    }
    // The colours of 320x200 wrap to 0 over layers, which gives the bottom band its colour;
    // a next series in 0 would not show.
    if (canvas.seriesColour() == 0) canvas.state.maxColour = 1;
}

}  // namespace kv
