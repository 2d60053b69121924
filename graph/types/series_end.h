#pragma once

#include "graph/types/drawing_state.h"
#include "graph/types/series_style.h"
#include "graph/types/series_titles.h"

namespace kv {

// After every series while auto-advance is on: the next fill style, and the next colour of
// the screen's series colours (in 320x200 1-3, or 0-3 for layered areas; on EGA 9-15, or
// always 15 on a monochrome monitor).
void advanceToNextSeries(GraphCanvas& canvas, bool layered = false);

// The steps that end a series: the axis at X = 0 of Series data, the column after the last
// point, narrowing the graph to the data once after a reset, the title with its legend
// sample, the series count and the next series' fill and colour.
void endSeries(GraphCanvas& canvas, int memory, const SeriesTrace& trace,
               const LegendSample& sample, bool columns);

}  // namespace kv
