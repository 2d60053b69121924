#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace kv::pc {

// The pixel rows of one character cell, one byte a row from the top, high bit leftmost.
// Cells are 8 or 14 rows high; rows past the height stay 0.
using CellRows = std::array<std::uint8_t, 14>;

using UserGlyphTable = std::array<std::uint8_t, 1024>;

// The glyph of `code` in a cell of `height` rows (8 or 14): the adapter's own, or for codes
// 128-255 the user table's eight rows at the top of the cell when a table is installed.
CellRows glyphRows(std::uint8_t code, int height, const std::optional<UserGlyphTable>& user);

// The glyphs in use, with the way back from a cell's pixels to its code.  That way back is
// built whenever the table changes, not at each look-up, because reading text off the screen
// asks it for every cell.
class GlyphTable {
public:
    GlyphTable();

    // Codes 128-255 from `user`, or the adapter's own when it is empty.
    void setUserGlyphs(const std::optional<UserGlyphTable>& user);
    CellRows rows(std::uint8_t code, int height) const { return glyphRows(code, height, user_); }
    // The code whose glyph at `height` is exactly `rows`.  Where glyphs repeat, printable
    // characters win, then 128-255, then the control codes, so that a user glyph that copies
    // a letter still reads as the letter.
    std::optional<std::uint8_t> codeOf(const CellRows& rows, int height) const;

private:
    std::optional<UserGlyphTable> user_;
    std::map<CellRows, std::uint8_t> codes8_;
    std::map<CellRows, std::uint8_t> codes14_;
};

}  // namespace kv::pc
