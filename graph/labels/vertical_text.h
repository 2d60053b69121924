#pragma once

#include <string_view>

#include "graph/frame/graph_layout.h"
#include "pc/machine/machine.h"

namespace kv {

// Text that reads from bottom to top, as the Y-axis title stands beside the value labels.
// Each character is turned a quarter to the left: row r of its glyph becomes the pixel column
// x0 + r - 9, and its column b the pixel row y0 - b; the next character stands 8 pixels
// higher.  Only the lit pixels are drawn, in `colour`.
void drawVerticalText(pc::Machine& machine, std::string_view text, double x0, double y0,
                      int colour);

// Where the Y-axis title of `length` characters stands beside labels `widestLabel`
// characters wide: its text column, and the start (x0, y0) of its vertical text, the title
// centred on the graph's height but no lower than row 190 of the 200-line grid.
struct YAxisTitlePlace {
    int column = 0;
    double x0 = 0;
    double y0 = 0;
};
YAxisTitlePlace yAxisTitlePlace(const GraphLayout& layout, const VerticalUnits& units,
                                int widestLabel, int length);

// The Y-axis title beside the value labels: the strip it stands in is cleared and `title`
// drawn upwards in the text colour of the EGA (`egaForeground`).
void drawYAxisTitle(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                    int widestLabel, std::string_view title);

}  // namespace kv
