#pragma once

#include "graph/graph_session.h"

namespace kv {

// The texts along a graph's axes that the graph draws once a graph, as its first series is
// drawn.

// The point spacing of the graph as it stands: text columns from one point to the next.
int graphPointSpacing(const GraphSession& graph);

// The X labels of a time series with X labels on the axis, after the first series: the
// X-axis title four rows below the bottom edge (not when the series titles stand on row 24,
// `seriesTitleRow`) and the period labels from the first point shown, which is the Y
// memory's first point moved on by the pan.
void drawTimeSeriesLabels(GraphSession& graph, int seriesTitleRow);

// The Y-axis title beside the value labels while they are shown: the units of `series` and
// the multiplier note of the scale.
void drawYAxisTitle(GraphSession& graph, const DataMemory& series);

}  // namespace kv
