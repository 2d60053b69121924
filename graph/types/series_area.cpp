/*
 * Prepares the shared graph area before a series is drawn and supplies the spacing, value ranges
 * and text rows that depend on it. The first series sets the point spacing, area, counters and any
 * X scale; later ones pass through prepareGraphArea but keep that spacing and the running counts.
 * Whether the frame was already set up decides between the two paths.
 */
#include "graph/types/series_area.h"

#include <algorithm>
#include <cmath>

#include "graph/types/x_scale.h"
#include "pc/raster/coordinates.h"
#include "shared/data/point_spacing.h"

namespace kv {

namespace {

int whole(Single value) { return static_cast<int>(std::lround(value)); }

}  // namespace

int seriesPointSpacing(const GraphCanvas& canvas, int minimumSpacing) {
    const SharedState& s = canvas.state;
    const GraphLayout& layout = canvas.layout();
    const std::optional<PointSpacing> spacing =
        pointSpacing({.graphPoints = whole(s.pointCount),
                      .zoomWidth = canvas.options.zoomWindow,
                      .leftFrameColumn = layout.leftFrameColumn,
                      .rightFrameColumn = layout.rightFrameColumn,
                      .minimumSpacing = minimumSpacing,
                      .wideScreen = s.screenMaxX == 639});
    // When no spacing can be worked out, the current one stays in force.
    return spacing ? spacing->spacing : canvas.drawing.pointSpacing;
}

std::span<const Single> valuesOf(const DataMemory& memory) {
    // Points start at index 1 and slot 0 is skipped. The clamp keeps a negative or oversized count
    // from reaching outside the array; a count of 0 gives an empty span.
    const auto count = static_cast<std::size_t>(std::clamp(whole(memory.count), 0, kMaxPoints));
    return std::span<const Single>(memory.values).subspan(1, count);
}

int xLabelRow(const GraphCanvas& canvas) {
    const VerticalUnits units = canvas.units();
    // Row 22 belongs to a graph whose bottom edge is on the reference line. A bottom edge 16
    // pixels higher with cells of 8 gives row 20.
    return pc::toPixel(22 -
                       (units.referenceLine() - canvas.layout().bottomPixel) / units.cellHeight());
}

int pixelRowOfText(const GraphCanvas& canvas, int row) {
    // Text rows count from 1, so row 1 starts at pixel 0 and row 21 with 8-pixel cells at 160.
    return pc::toPixel((row - 1) * canvas.units().cellHeight());
}

void prepareSeriesArea(GraphCanvas& canvas, const AreaRequest& request) {
    GraphFrame& frame = canvas.frame;
    // Read before prepareGraphArea runs, because afterwards a new area could no longer be told
    // from an existing one.
    const bool fresh = !frame.setUp;
    if (fresh) {
        const bool wideBars = request.horizontalBars && canvas.state.screenMaxX == 639;
        canvas.drawing.pointSpacing =
            wideBars ? 1 : seriesPointSpacing(canvas, request.minimumSpacing);
    }
    const SharedState& s = canvas.state;
    // The setting is kept as a floating-point number, so it is rounded and limited to a valid
    // memory index.
    const int xMemory =
        std::clamp(whole(s.settingNumbers[number_setting::kXMemory]), 0, kMemoryCount - 1);
    const SeriesOptions& o = canvas.options;
    prepareGraphArea(canvas.machine, canvas.state, frame,
                     {.yValues = request.yValues,
                      .xValues = valuesOf(canvas.memory(xMemory)),
                      .kind = {.randomX = s.dataType < 0, .horizontalBars = request.horizontalBars},
                      .xLabelsOnAxis = o.xLabelPosition == 1,
                      // The values of bars run across, on the X scale.
                      .yLabels = o.yLabels && !request.horizontalBars,
                      .marks = o.marks,
                      .zoomWindow = o.zoomWindow});
    // Resetting the counts for a joining series would lose the place of those already drawn and
    // their titles.
    if (!fresh) return;
    canvas.drawing.seriesCounter = 0;
    canvas.drawing.titles.widthSum = 0;
    // Horizontal bars are left out because their X scale carries the bar values, not an X memory.
    if (s.dataType < 0 && !request.horizontalBars) prepareXScale(canvas, xMemory);
}

}  // namespace kv
