#pragma once

#include <string_view>

#include "graph/frame/graph_layout.h"
#include "pc/machine/machine.h"
#include "shared/data/periods.h"

namespace kv {

// What the period labels of a time series are drawn from.
struct PeriodAxis {
    int dataType = 12;  // 12 monthly, 4 quarterly, 2 half-yearly, 1 yearly
    PeriodDate start;   // the period and two-digit year of the data's first point
    int pan = 0;        // points before the first one shown
    int spacing = 1;    // text columns from one point to the next
    int points = 0;     // points from the first one shown to the end of the data
    int rowBase = 5;    // the label rows' base: blockMemories
};

// The pixel row of label row `r`, counted from the base below the graph's bottom edge; row
// 16 is text row 22 of the default frame.
double labelRowPixel(const GraphLayout& layout, const VerticalUnits& units, int rowBase, int r);

// The labels under the X axis of a time series, in the drawing colour.  At a spacing below 4
// (not for yearly data) they are read off the label strip, one character a point on row 16,
// with each year on row 17 from the column of its first period.  Otherwise each point gets
// its own: the month's name, the quarter or half year, or for yearly data nothing, and the
// year at the first point and at every first period of a year, followed by dashes towards
// the next one.  Only the points the graph has room for are labelled.
void drawPeriodLabels(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                      const PeriodAxis& axis);

// The X-axis title under the period labels: four rows below the bottom edge, centred between
// the frame columns.
void drawXAxisTitleBelowLabels(pc::Machine& machine, const SharedState& state,
                               const GraphLayout& layout, std::string_view title);

}  // namespace kv
