/*
 * Places headings, dates and titles in text rows over the graph, working out default rows and
 * centred columns from the layout. Printing changes the screen's colour for its own lines and then
 * puts the old one back.
 */
#include "graph/labels/placed_text.h"

#include <algorithm>
#include <string>

#include "graph/colour/colour_drawing.h"
#include "pc/raster/coordinates.h"

namespace kv {

namespace {

constexpr int kLastRow = pc::TextScreen::kRows - 1;  // row 25 is the status line
constexpr int kColumnOfLongLines = 14;

bool onScreen(const pc::TextScreen& text, int row, int column) {
    return row >= 1 && row <= kLastRow && column >= 1 && column <= text.columns();
}

// A start column left of the screen is taken as column 14.
int startColumnFrom(int column) { return column < 1 ? kColumnOfLongLines : column; }

}  // namespace

// Six top divisions give row 4, and each one fewer moves the heading down 3 rows: four give row
// 10.
int defaultHeadingRow(const GraphLayout& layout) { return 3 * (6 - layout.topDivisions) + 4; }

int defaultDateRow(const GraphLayout& layout) { return defaultHeadingRow(layout) + 1; }

int centredColumn(const GraphLayout& layout, int length) {
    // With frame columns 8 and 72, a line of 11 starts at column 37; one of 85 comes to 0 and so
    // takes the fallback column.
    return startColumnFrom(
        pc::toPixel((layout.leftFrameColumn + layout.rightFrameColumn - length + 5) * 0.5));
}

void printPlacedLines(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                      std::string_view text, TextPlace place) {
    pc::TextScreen& screen = machine.text;
    const int colour = screen.colour();
    screen.setColour(colourNumber(state.drawingColour));
    int row = place.row;
    // The end is included, so an empty text or a final carriage return still yields one empty
    // line, after which `start` passes the size.
    for (std::size_t start = 0; start <= text.size(); ++row) {
        const std::size_t end = std::min(text.find('\r', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const int column = place.column ? startColumnFrom(*place.column)
                                        : centredColumn(layout, static_cast<int>(line.size()));
        // A line off the screen is skipped without ending the loop, since a start row above the
        // screen can lead to visible rows.
        if (onScreen(screen, row, column)) screen.putText(row, column, line);
    }
    screen.setColour(colour);
}

void blankBetweenFrameColumns(pc::Machine& machine, const GraphLayout& layout, int row) {
    pc::TextScreen& screen = machine.text;
    const int first = std::max(layout.leftFrameColumn, 1);
    const int last = std::min(layout.rightFrameColumn, screen.columns());
    // Checked after the columns are clamped, so the blank count below is at least 1.
    if (row < 1 || row > kLastRow || first > last) return;
    screen.putText(row, first, std::string(static_cast<std::size_t>(last - first + 1), ' '));
}

}  // namespace kv
