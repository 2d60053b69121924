#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pc/display/display.h"
#include "pc/text/glyphs.h"

namespace kv::pc {

// Text on the graphics screen: 25 rows of 8-pixel-wide cells (8 rows high on 200-line
// screens, 14 on 350), 40 or 80 columns by mode.  Characters are code page 437 codes.
// Printing a character paints the whole cell: glyph pixels in the text colour, the rest in 0.
class TextScreen {
public:
    static constexpr int kRows = 25;

    explicit TextScreen(Display& display);

    int rows() const { return kRows; }
    int columns() const;
    int cellHeight() const;

    // Cursor, 1-based.  Out-of-range positions raise error 5.
    void locate(int row, int column);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }

    // Colour for the characters printed from now on; -1 is the mode's highest colour.
    void setColour(int colour);
    int colour() const { return colour_; }

    // Prints bytes at the cursor and moves it on, wrapping at the last column.  Printing past
    // the bottom row scrolls the text rows above the key line up by one cell.  Every byte is
    // drawn as its glyph (line ends are newLine's job).  The wrap after the last column waits
    // for the next character, so filling the bottom row to its end does not scroll.
    void print(std::string_view text);
    // Moves the cursor to column 1 of the next row (scrolling at the bottom).
    void newLine();
    // Writes one character at a position without moving the cursor.
    void putChar(int row, int column, std::uint8_t code, int colour);
    // Writes `shown` from `column` of `row` in the text colour without moving the cursor, cut
    // at the last column, so a long text neither wraps nor scrolls the screen.
    void putText(int row, int column, std::string_view shown);
    // Writes `line` over the whole of `row`: from column 1, cut at the last column, the rest
    // of the row blanked; the cursor stays where it is.
    void writeRow(int row, std::string_view line);

    // The character shown at a position, found by matching the cell's lit pixels against the
    // character set (user glyphs included), shown plain or inverted by a highlight; a cell
    // that matches nothing reads as 32.
    std::uint8_t charAt(int row, int column) const;
    std::string rowText(int row) const;

    // Clears the whole screen (graphics too) to colour 0 and homes the cursor.
    void clear();

    // Glyphs for codes 128-255 from a 1024-byte table (8 bytes a code, top row first, high
    // bit leftmost); an empty optional restores the adapter's own.  On 14-line cells the
    // eight rows are drawn at the top of the cell.
    void setUserGlyphs(std::optional<std::array<std::uint8_t, 1024>> table);

    // The function-key label line on row 25, drawn from the given labels (one a key, F1 first;
    // 10 shown in 80 columns, 5 in 40) in the text colour, as keyLineText lays it out.  While
    // it is on, printing never scrolls into row 25 and clear() draws it again.  Hiding it
    // clears row 25.
    void showKeyLine(std::span<const std::string> labels);
    void hideKeyLine();
    bool keyLineOn() const { return keyLineOn_; }

private:
    int resolvedColour(int colour) const;
    void checkPosition(int row, int column, const char* place) const;
    // The last row printing reaches before it scrolls: 24 under the key line, else 25.
    int bottomRow() const;
    void scrollUp();
    void clearRow(int row);
    void drawKeyLine();
    CellRows cellAt(int row, int column) const;

    Display& display_;
    int row_ = 1;
    int column_ = 1;
    bool wrapPending_ = false;  // a character went into the last column; wrap before the next
    int colour_ = -1;
    bool keyLineOn_ = false;
    std::vector<std::string> keyLabels_;
    GlyphTable glyphs_;
};

// Converts code page 437 bytes to UTF-8 (codes 32-126 as themselves, others as their CP437
// character), for writing screen text to host files.
std::string cp437ToUtf8(std::string_view bytes);

}  // namespace kv::pc
