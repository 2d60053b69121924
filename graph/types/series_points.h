#pragma once

#include "graph/types/drawing_state.h"
#include "graph/types/series_style.h"

namespace kv {

// Draws memory `memory` point by point, from the pan on, into the area as it is set up, in
// the style given: each point's shape, its tick on the X axis, and its X and value labels.
// Points outside the graph are clamped up and down and left out across.
SeriesTrace drawSeriesPoints(GraphCanvas& canvas, int memory, const SeriesStyle& style);

}  // namespace kv
