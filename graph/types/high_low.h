#pragma once

#include "graph/types/drawing_state.h"

namespace kv {

// Graph H: the Y memory holds the highs, the next memory the lows and the one after it the
// closes.  With point join the highs are dots, each low a bar up to its high and each close
// a tick; with area fill the band between highs and lows is filled and the closes are a
// line through it.  Without closes the graph ends after the bars.
void drawHighLowGraph(GraphCanvas& canvas, bool areaFill);

}  // namespace kv
