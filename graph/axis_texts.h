#pragma once

#include "graph/graph_session.h"

namespace kv {

// The texts along a graph's axes that the graph draws once a graph, as its first series is
// drawn.

// The X labels of a time series with X labels on the axis, after the first series: the
// X-axis title four rows below the bottom edge (not when the series titles stand on row 24,
// `seriesTitleRow`) and the period labels from the first point shown, which is the Y
// memory's first point moved on by the pan, at the point spacing the area was set up with.
void drawTimeSeriesLabels(GraphSession& graph, int seriesTitleRow);

// The Y-axis title beside the value labels while they are shown: the units of `series` and
// the multiplier note of the scale.
void drawYAxisTitle(GraphSession& graph, const DataMemory& series);

}  // namespace kv
