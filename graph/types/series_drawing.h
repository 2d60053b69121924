#pragma once

#include "graph/types/drawing_state.h"
#include "graph/types/series_style.h"
#include "graph/types/series_titles.h"

namespace kv {

// The look of a line series as the drawing state has it, in the series colour.
LineLook seriesLine(const GraphCanvas& canvas);

// The legend sample of a series of this style: a box filled like its columns, or its line.
LegendSample legendOf(const SeriesStyle& style);

// One series from start to end: the area set up for it when it is the first (its scale from
// the series' own values), its points, then the steps that end a series.
SeriesTrace drawSeries(GraphCanvas& canvas, int memory, const SeriesStyle& style);

// The memories of a group or a stack from the Y memory up: `count` of them, but none past
// memory "E".
int seriesInGroup(const GraphCanvas& canvas, int count);

}  // namespace kv
