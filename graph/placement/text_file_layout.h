#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the lines of a text file go when it is placed over the graph.  A line beginning "!"
// is a directive and is not shown: "!C" and a number sets the column, "!R" and a two-digit
// number the row, "!P" and a digit 1-8 the colour of the text on EGA.  Every other line is
// shown at the row and column, and the row moves down one.
namespace kv {

struct PlacedLine {
    int row = 1;
    int column = 1;
    std::optional<int> colour;  // nothing: the screen's text colour
    std::string text;           // cut where the row ends, so the screen never scrolls
    // The row could not move below row 24: the next line is shown over this one.
    bool heldAtBottom = false;

    friend bool operator==(const PlacedLine&, const PlacedLine&) = default;
};

struct TextFileStart {
    int row = 4;
    int column = 1;
    int columns = 80;  // the screen's text columns
    bool ega = true;   // only EGA colours the text
};

// The lines of a file as they are placed from `start`.  A row or column a directive names
// beyond the screen is held to its edge.
std::vector<PlacedLine> layOutTextFile(const std::vector<std::string>& lines,
                                       const TextFileStart& start);

// The EGA colour of the digit of "!P" (1 white, 2 light green, 3 light red, 4 yellow, 5 light
// cyan, 6 light magenta, 7 brown, 8 red); nothing for any other character.
std::optional<int> directiveColour(char digit);

}  // namespace kv
