#pragma once

#include <array>
#include <optional>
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
    int typedCount = 0;     // values typed at the keyboard, 0 for none
    int chosenMemory = -1;  // the memory charted, whose count the dialogue changed
    // Every memory's count before the first dialogue, so that each memory chosen, and memory
    // 0, which takes the segment count too, can be given its own back.
    std::optional<std::array<Single, kMemoryCount>> countsBefore;
};

// Draws the double-line frame of the dialogue (not while a macro plays).
void drawDialogueFrame(ChartSession& session);

// Asks until the answers make a chart.  Esc at a one-key question abandons
// (CommandAbandoned); a playing macro that gives values of 0 or less ends the chart
// program, also by abandoning.
ChartRequest askChart(ChartSession& session, ChartRun& run);

}  // namespace kv
