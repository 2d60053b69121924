#pragma once

#include "piebl/chart_dialogue.h"
#include "piebl/chart_screen.h"

namespace kv {

// Draws the pie of `request` on the chart screen and, with plotter output on, into the plot
// stream.
void drawPie(ChartSession& session, const ChartRequest& request, ColourCycle& colours);

}  // namespace kv
