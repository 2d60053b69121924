#pragma once

#include "graph/types/drawing_state.h"
#include "graph/types/series_style.h"

namespace kv {

// Graph A: the area between the Y memory's line and the zero line filled in the series
// colour, everything outside it cleared.
void drawAreaGraph(GraphCanvas& canvas);

// The filled area of one memory without the end of its series: the high-low graph's first
// pass uses it too.
SeriesTrace drawFilledArea(GraphCanvas& canvas, int memory);

// Graph L A: `layers` memories from the Y memory up drawn as lines from the zero line, the
// top layer first; with colour fill the bands between them are flooded, each in the colour
// before its series' colour.
void drawLayeredArea(GraphCanvas& canvas, int layers, bool colourFill);

}  // namespace kv
