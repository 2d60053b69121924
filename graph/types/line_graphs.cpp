/*
 * Turns each graph type into one SeriesStyle and hands it to drawSeries for the Y memory. Shape,
 * zero handling, stick width and dot kind are settled here; area set-up, points and closing steps
 * happen in drawSeries.
 */
#include "graph/types/line_graphs.h"

#include "graph/types/bubble_sizes.h"
#include "graph/types/series_drawing.h"

namespace kv {

namespace {

// Digits give fill styles 0 to 9, so 10 keeps a symbol series apart from them.
constexpr int kSymbolStyle = 10;

SeriesStyle lineStyle(const GraphCanvas& canvas, PointShape shape) {
    SeriesStyle style;
    style.shape = shape;
    style.line = seriesLine(canvas);
    return style;
}

}  // namespace

void drawLineGraph(GraphCanvas& canvas, ZeroHandling zeros) {
    SeriesStyle style = lineStyle(canvas, PointShape::kLine);
    style.zeros = zeros;
    drawSeries(canvas, canvas.options.yMemory, style);
}

void drawStepGraph(GraphCanvas& canvas) {
    drawSeries(canvas, canvas.options.yMemory, lineStyle(canvas, PointShape::kStep));
}

void drawStickGraph(GraphCanvas& canvas, int halfWidth) {
    SeriesStyle style =
        lineStyle(canvas, halfWidth < 0 ? PointShape::kTickOnly : PointShape::kStick);
    style.stickHalfWidth = halfWidth;
    drawSeries(canvas, canvas.options.yMemory, style);
}

void drawDotGraph(GraphCanvas& canvas, char symbolOrSize) {
    SeriesStyle style = lineStyle(canvas, PointShape::kDot);
    GraphDrawing& d = canvas.drawing;
    const bool digit = symbolOrSize >= '0' && symbolOrSize <= '9';
    // The answer is also kept in the shared drawing state, not just in this series' style.
    d.fillStyle = digit ? symbolOrSize - '0' : kSymbolStyle;
    if (!digit) {
        style.dot = {.kind = DotKind::kSymbol, .symbol = symbolOrSize};
    } else if (d.fillStyle == 1) {
        style.dot = {.kind = DotKind::kPixel};
    } else if (d.fillStyle == 0 && canvas.state.dataType < 0 &&
               canvas.memory(canvas.options.zMemory).count > 0) {
        style.dot = {.kind = DotKind::kBubble};
        style.bubbles = bubbleScaleOf(canvas);
        style.labelValues = style.bubbles.z;
    } else {
        // Sizes other than 1 become radius digit + 1, so '5' gives 6. '0' lands here with radius 1
        // unless the X values come from a memory and the Z memory has points.
        style.dot = {.kind = DotKind::kCircle, .radius = d.fillStyle + 1};
    }
    drawSeries(canvas, canvas.options.yMemory, style);
}

}  // namespace kv
