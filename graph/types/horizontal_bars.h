#pragma once

#include "graph/types/drawing_state.h"

namespace kv {

// How a horizontal bar chart is made up.
struct BarChart {
    enum class Kind { kGrouped, kStacked, kSharedBase };
    Kind kind = Kind::kGrouped;
    int count = 2;  // memories from the Y memory up
    bool labelsRight = false;
    bool valueLabelsRight = false;
};

// Graph B: the points run down the graph, one row of bars each, and the values across on
// the X scale, from X = 0 to each value.  Grouped bars stand under each other in a row,
// stacked ones end to end, and those sharing a base all start at X = 0 over each other.
void drawHorizontalBars(GraphCanvas& canvas, const BarChart& chart);

}  // namespace kv
