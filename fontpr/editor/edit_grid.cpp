/*
 * Keeps a glyph as single cells while it is edited and converts it from and to packed row bytes.
 * load() unpacks bytes such as glyphOf() or adapterGlyph() copy from a font table, and rows()
 * packs the cells again in the form storeGlyph() takes. Moving the cursor changes no cell:
 * applyPen() has to be called for each cell entered.
 */
#include "fontpr/editor/edit_grid.h"

#include <algorithm>

#include "pc/text/adapter_font.h"

namespace kv {

namespace {

constexpr int kGlyphBytes = 8;

// Adding kSize first keeps the remainder from going negative: -1 gives 7 and 8 gives 0. Positions
// below -8 would still come out negative.
int wrapped(int position) { return (position + EditGrid::kSize) % EditGrid::kSize; }

std::size_t glyphStart(int code) { return static_cast<std::size_t>(code) * kGlyphBytes; }

}  // namespace

void EditGrid::applyPen() {
    if (pen_ == PenMode::kDraw) cells_[row_][column_] = true;
    if (pen_ == PenMode::kErase) cells_[row_][column_] = false;
}

void EditGrid::moveCursor(int rows, int columns) {
    row_ = wrapped(row_ + rows);
    column_ = wrapped(column_ + columns);
}

void EditGrid::placeCursor(int row, int column) {
    row_ = wrapped(row);
    column_ = wrapped(column);
}

void EditGrid::clear() { load({}); }

void EditGrid::load(const GlyphRows& rows) {
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            // Column 0 takes the high bit, so a row byte of 0x81 sets columns 0 and 7.
            cells_[row][column] = ((rows[row] >> (kSize - 1 - column)) & 1) != 0;
        }
    }
    home();
}

GlyphRows EditGrid::rows() const {
    GlyphRows rows{};
    for (int row = 0; row < kSize; ++row) {
        int byte = 0;
        for (const bool set : cells_[row]) byte = 2 * byte + (set ? 1 : 0);
        rows[row] = static_cast<std::uint8_t>(byte);
    }
    return rows;
}

void EditGrid::home() {
    row_ = 0;
    column_ = 0;
    pen_ = PenMode::kMove;
}

int steppedCode(int code, int step) {
    const int next = code + step;
    return next < 0 || next > kLastCode ? code : next;
}

GlyphRows glyphOf(const BitmapFont& font, int code) {
    GlyphRows rows{};
    // The font table begins at code 128, so code 130 starts at byte 16; a lower code would point
    // before the table.
    const auto from = font.begin() + static_cast<std::ptrdiff_t>(glyphStart(code - kFirstFontCode));
    std::copy(from, from + kGlyphBytes, rows.begin());
    return rows;
}

void storeGlyph(BitmapFont& font, int code, const GlyphRows& rows) {
    std::copy(rows.begin(), rows.end(),
              font.begin() + static_cast<std::ptrdiff_t>(glyphStart(code - kFirstFontCode)));
}

GlyphRows adapterGlyph(int code) {
    GlyphRows rows{};
    const auto from = pc::kAdapterFont8x8.begin() + static_cast<std::ptrdiff_t>(glyphStart(code));
    std::copy(from, from + kGlyphBytes, rows.begin());
    return rows;
}

}  // namespace kv
