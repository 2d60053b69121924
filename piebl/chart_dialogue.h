#pragma once

#include <vector>

#include "piebl/chart_session.h"
#include "piebl/pie_geometry.h"

namespace kv {

// What the dialogue settles for one chart.
struct ChartRequest {
    bool column = false;  // the percentage column instead of a pie
    int memory = 0;
    bool typed = false;  // the values were typed at the keyboard (into memory 0)
    std::vector<Single> values;
    std::vector<bool> exploded;
    hpgl::FillMode fill = hpgl::FillMode::kPatterns;
    LabelChoice labels = LabelChoice::kBoth;
    int columnLeft = 0;
};

// What carries over from one chart of a run to the next.
struct ChartRun {
    bool secondChart = false;  // the second column of an overlay
    bool columnMode = false;
    int columnLeft = 0;
    int typedCount = 0;            // values typed at the keyboard, 0 for none
    int chosenMemory = -1;         // whose count the dialogue changed
    Single chosenMemoryCount = 0;  // its count before
};

// Draws the double-line frame of the dialogue (not while a macro plays).
void drawDialogueFrame(ChartSession& session);

// Asks until the answers make a chart.  Esc at a one-key question abandons
// (CommandAbandoned); a playing macro that gives values of 0 or less ends the chart
// program, also by abandoning.
ChartRequest askChart(ChartSession& session, ChartRun& run);

}  // namespace kv
