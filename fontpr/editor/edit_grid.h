#pragma once

#include <array>
#include <cstdint>

#include "fontpr/fonts/font_files.h"

namespace kv {

// One glyph as eight row bytes from the top, the high bit leftmost.
using GlyphRows = std::array<std::uint8_t, 8>;

// What the pen does to each cell the cursor enters.
enum class PenMode { kMove, kDraw, kErase };

// The 8 x 8 cells of the glyph being edited, the cursor on them and the pen.  The cursor
// wraps at every edge, so each move lands on a cell of the grid.
class EditGrid {
public:
    static constexpr int kSize = 8;

    bool cell(int row, int column) const { return cells_[row][column]; }
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    PenMode pen() const { return pen_; }
    void setPen(PenMode pen) { pen_ = pen; }

    // Draw sets the cell under the cursor, Erase clears it, Move leaves it.
    void applyPen();
    // Moves the cursor by -1, 0 or +1 rows and columns, wrapping.
    void moveCursor(int rows, int columns);
    void placeCursor(int row, int column);

    // Every cell 0, or the cells of `rows`; either way the cursor goes home and the pen to Move.
    void clear();
    void load(const GlyphRows& rows);
    GlyphRows rows() const;

private:
    void home();

    std::array<std::array<bool, kSize>, kSize> cells_{};
    int row_ = 0;
    int column_ = 0;
    PenMode pen_ = PenMode::kMove;
};

// The character codes the editor steps through, and the ones it may store.
inline constexpr int kFirstFontCode = 128;
inline constexpr int kLastCode = 255;
// The current code moved by `step`, or left as it is when that would leave 0-255.
int steppedCode(int code, int step);

// The eight rows of `code` (128-255) in the font's table, and the store of them there.
GlyphRows glyphOf(const BitmapFont& font, int code);
void storeGlyph(BitmapFont& font, int code, const GlyphRows& rows);
// The adapter's own 8 x 8 glyph of any code.
GlyphRows adapterGlyph(int code);

}  // namespace kv
