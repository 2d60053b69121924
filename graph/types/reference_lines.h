#pragma once

#include <optional>

#include "graph/types/drawing_state.h"

namespace kv {

// The row of the Y memory's mean on the graph as it is set up; nothing when the graph is not
// set up or the mean lies outside it.
std::optional<int> meanLineRow(const GraphCanvas& canvas);
// The mean line across the graph at `row` in the line style, with its "Mean" entry among the
// titles; it counts as a series.
void drawMeanLine(GraphCanvas& canvas, int row);

// A line across the graph at `value`; nothing when the graph is not set up or the value
// lies outside it.
void drawYLine(GraphCanvas& canvas, double value);

// A line up from the zero line to point `point` of the Y memory.  False when the point lies
// outside the graph (or the graph is not set up), and nothing is drawn.
bool drawXLine(GraphCanvas& canvas, int point);

}  // namespace kv
