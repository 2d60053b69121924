/*
 * Draws grouped and stacked columns, and sets the spacing and shadow choices that they read. Both
 * graphs first scan their series for one common range, set the area up with it through
 * prepareSeriesArea, and then draw and end one series at a time. The style is built anew for each
 * series, so it takes the colours and fill style the canvas holds at that moment.
 */
#include "graph/types/column_graphs.h"

#include <algorithm>
#include <cmath>

#include "graph/types/series_area.h"
#include "graph/types/series_drawing.h"
#include "graph/types/series_end.h"
#include "graph/types/series_points.h"

namespace kv {

namespace {

// These divide the step between columns 8 units wide: 1.5 gives about 5.3 units, so neighbours
// overlap, 0.9 about 8.9, a narrow gap, and 0.7 about 11.4, which leaves room for a shadow.
constexpr double kOverlapped = 1.5;
constexpr double kAdjacent = 0.9;
constexpr double kShadowed = 0.7;

ColumnFill fillOf(const GraphCanvas& canvas) {
    return {.style = canvas.drawing.fillStyle,
            .colourFill = canvas.options.colourFill,
            .colour = canvas.seriesColour(),
            .outlineColour = canvas.drawingColour()};
}

SeriesStyle columnStyle(const GraphCanvas& canvas, int slot, int count) {
    SeriesStyle style;
    style.shape = PointShape::kColumn;
    style.line = seriesLine(canvas);
    style.column.slot = slot;
    style.column.count = count;
    style.column.fill = fillOf(canvas);
    style.column.shadow = canvas.drawing.shadow;
    return style;
}

void drawColumnSeries(GraphCanvas& canvas, int memory, const SeriesStyle& style) {
    const SeriesTrace trace = drawSeriesPoints(canvas, memory, style);
    endSeries(canvas, memory, trace, LegendSample::boxOf(style.column.fill), true);
}

}  // namespace

void chooseColumnForm(GraphDrawing& drawing, char form) {
    switch (form) {
        case 'O': drawing.widthFactor = kOverlapped; break;
        case 'A': drawing.widthFactor = kAdjacent; break;
        case 'H': drawing.widthFactor = kShadowed; break;
        default: break;
    }
    // Runs for other letters too, so they clear the shadow although the width factor stays.
    drawing.shadow = form == 'H';
}

void switchShadowsOn(GraphDrawing& drawing) {
    drawing.shadow = true;
    drawing.widthFactor = kShadowed;
    drawing.autoAdvance = true;
}

void drawColumnGroup(GraphCanvas& canvas, int count) {
    const int y = canvas.options.yMemory;
    const int series = seriesInGroup(canvas, count);
    std::vector<Single> values;
    for (int s = 0; s < series; ++s) {
        const std::span<const Single> own = valuesOf(canvas.memory(y + s));
        values.insert(values.end(), own.begin(), own.end());
    }
    prepareSeriesArea(canvas, {.yValues = values, .minimumSpacing = count + 1});
    for (int s = 0; s < series; ++s) {
        // Columns are sized by the requested count, even if seriesInGroup returns fewer series.
        SeriesStyle style = columnStyle(canvas, s, count);
        style.xLabels = s == series - 1;
        drawColumnSeries(canvas, y + s, style);
    }
}

void drawStackedColumns(GraphCanvas& canvas, int layers) {
    const int y = canvas.options.yMemory;
    const int count = seriesInGroup(canvas, layers);
    if (count < 1) return;
    int points = 0;
    double highest = 0;
    double lowest = 0;
    for (int k = 0; k < count; ++k) {
        const std::span<const Single> own = valuesOf(canvas.memory(y + k));
        points = std::max(points, static_cast<int>(own.size()));
        if (own.empty()) continue;
        // Adding up each layer's maximum gives a ceiling, not the exact peak: layers {1, 5} and
        // {4, 2} give 9, while the taller stack is 7.
        highest += *std::max_element(own.begin(), own.end());
        lowest = std::min<double>(lowest, *std::min_element(own.begin(), own.end()));
    }
    const std::vector<Single> range{static_cast<Single>(lowest), static_cast<Single>(highest)};
    prepareSeriesArea(canvas, {.yValues = range, .minimumSpacing = 2});

    // Sized by the longest layer, so that adding a shorter one stays within bounds.
    std::vector<Single> base(static_cast<std::size_t>(points), 0);
    std::vector<Single> totals(base);
    for (int k = 0; k < count; ++k) {
        const std::span<const Single> own = valuesOf(canvas.memory(y + k));
        for (std::size_t i = 0; i < own.size(); ++i) totals[i] += own[i];
    }
    for (int k = 0; k < count; ++k) {
        SeriesStyle style = columnStyle(canvas, 0, 1);
        style.column.base = base;
        style.labelValues = totals;
        // Only the top of the stack carries its total, and the labels.
        style.xLabels = style.valueLabels = k == count - 1;
        drawColumnSeries(canvas, y + k, style);
        const std::span<const Single> own = valuesOf(canvas.memory(y + k));
        // Added only after the layer is drawn, so that each layer starts from the sum of those
        // below it: values 3 and 4 take the base from 0 to 3 and then to 7.
        for (std::size_t i = 0; i < own.size(); ++i) base[i] += own[i];
        drawFrameOutline(canvas.machine, canvas.state, canvas.layout(), false);
    }
}

}  // namespace kv
