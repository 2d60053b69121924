#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kv::pc {

// The pixel rows of one character cell, one byte a row from the top, high bit leftmost.
// Cells are 8 or 14 rows high; rows past the height stay 0.
using CellRows = std::array<std::uint8_t, 14>;

using UserGlyphTable = std::array<std::uint8_t, 1024>;

// The glyph of `code` in a cell of `height` rows (8 or 14): the adapter's own, or for codes
// 128-255 the user table's eight rows at the top of the cell when a table is installed.
CellRows glyphRows(std::uint8_t code, int height, const std::optional<UserGlyphTable>& user);

}  // namespace kv::pc
