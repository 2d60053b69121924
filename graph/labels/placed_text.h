#pragma once

#include <optional>
#include <string_view>

#include "graph/frame/graph_layout.h"
#include "pc/machine/machine.h"

namespace kv {

// Texts placed in text rows over the graph: the heading, the X-axis title and the date.

// The rows they are offered at: the heading three rows above the top edge's division, the
// date on the row below it, the X-axis title on row 24.
int defaultHeadingRow(const GraphLayout& layout);
int defaultDateRow(const GraphLayout& layout);
inline constexpr int kDefaultXTitleRow = 24;

// Where a line of `length` characters starts when it is centred between the frame columns;
// a line too long to centre starts at column 14.
int centredColumn(const GraphLayout& layout, int length);

// Where placed text goes: its first row and its start column, or centred.
struct TextPlace {
    int row = 1;
    std::optional<int> column;  // none: each line centred
};

// Prints `text` from `place`, one line for each part between carriage returns, each on the
// next row, in the drawing colour; a start column left of the screen is taken as column 14.  Lines
// that would reach the status row are left out, and a line is cut at the screen's last column.
void printPlacedLines(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                      std::string_view text, TextPlace place);

// Blanks `row` between the frame columns, where the X-axis title is placed.
void blankBetweenFrameColumns(pc::Machine& machine, const GraphLayout& layout, int row);

}  // namespace kv
