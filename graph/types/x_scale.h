#pragma once

#include "graph/types/drawing_state.h"

namespace kv {

// The X scale of X values from a memory, over the divisions a default frame has across:
// its rounded step, its low end on a whole number of steps below zero, the axis line at
// X = 0 and the scale's labels under the graph.  The X memory records the scale's start and
// step.
XScale computeXScale(const AxisSettings& settings, DataRange range, int divisions);
void prepareXScale(GraphCanvas& canvas, int xMemory);
// The axis line at X = 0 and the labels of a scale worked out, under the graph; horizontal
// bars with a grid get a grid line up from each label.
void showXScale(GraphCanvas& canvas, const XScale& scale, bool horizontalBars);
// The x of value `x` on the scale.
double xPositionOf(const GraphCanvas& canvas, double x);

// The divisions across the graph: six on the default frame in both screen widths.
int xDivisions(const GraphLayout& layout, int textColumns);

}  // namespace kv
