#pragma once

#include "piebl/chart_dialogue.h"
#include "piebl/chart_screen.h"

namespace kv {

// Draws `request` as one column divided by percentages, segment 1 at the foot, on the
// chart screen and, with plotter output on, into the plot stream.
void drawPercentageColumn(ChartSession& session, const ChartRequest& request, ColourCycle& colours);

}  // namespace kv
