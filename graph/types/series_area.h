#pragma once

#include <span>

#include "graph/types/drawing_state.h"

namespace kv {

// What a graph type asks of the area before its first series.
struct AreaRequest {
    std::span<const Single> yValues;  // the values the value scale must show
    int minimumSpacing = 1;           // columns need room for their group
    bool horizontalBars = false;
};

// Sets the graph area up for a first series: the point spacing, the frame, grid, value scale
// and labels, and for X values from a memory their scale.  On an area already set up only
// the multiplier note is worked out again.  A new area starts the series count afresh.
void prepareSeriesArea(GraphCanvas& canvas, const AreaRequest& request);

// The point spacing an area set up now would have, in text columns from one point to the next:
// the graph's points shown over the room between the frame columns, at least
// `minimumSpacing` (the room a group of columns needs).
int seriesPointSpacing(const GraphCanvas& canvas, int minimumSpacing = 1);

// The values of one memory's points.
std::span<const Single> valuesOf(const DataMemory& memory);

// The text row of the X labels.
int xLabelRow(const GraphCanvas& canvas);
// The pixel row at the top of text row `row`.
int pixelRowOfText(const GraphCanvas& canvas, int row);

}  // namespace kv
