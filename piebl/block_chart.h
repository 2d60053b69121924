#pragma once

#include "piebl/chart_session.h"

namespace kv {

// The three-dimensional block chart the graphing program asks for with `blockChart`: plain
// rows of blocks for up to five memories, or one row of stacked layers.  Drawn on the screen
// only.  Too few points, or a value scale without a step, is reported instead.
void drawBlockChart(ChartSession& session);

}  // namespace kv
