/*
 * Draws text as pixels on the display and reads it back by matching pixels to glyphs, so no
 * separate copy of the characters is kept. print goes through putChar for each byte and through
 * newLine when a wrap is due, and newLine scrolls once the cursor is at the bottom row. The key
 * line takes row 25 away from scrolling by lowering bottomRow. Sizes are asked of the display at
 * each use, not stored.
 */
#include "pc/text/text_screen.h"

#include "pc/core/dos_error.h"
#include "pc/text/key_line.h"

namespace kv::pc {

namespace {

constexpr int kCellWidth = 8;
constexpr std::uint8_t kBlank = 32;

}  // namespace

TextScreen::TextScreen(Display& display) : display_(display) {}

int TextScreen::columns() const { return display_.geometry().textColumns; }

int TextScreen::cellHeight() const { return display_.geometry().cellHeight; }

// Resolved at each paint and not in setColour, so that -1 follows the geometry the display has at
// that moment.
int TextScreen::resolvedColour(int colour) const {
    return colour == -1 ? display_.geometry().maxColour : colour;
}

void TextScreen::checkPosition(int row, int column, const char* place) const {
    if (row < 1 || row > kRows || column < 1 || column > columns()) {
        raise(err::kIllegalFunctionCall, place);
    }
}

int TextScreen::bottomRow() const { return keyLineOn_ ? kRows - 1 : kRows; }

void TextScreen::locate(int row, int column) {
    checkPosition(row, column, "TextScreen::locate");
    row_ = row;
    column_ = column;
    wrapPending_ = false;
}

void TextScreen::setColour(int colour) { colour_ = colour; }

void TextScreen::print(std::string_view text) {
    for (char c : text) {
        // In 80 columns the 80th character leaves the cursor at column 80 with the wrap pending;
        // the 81st moves to the next row first.
        if (wrapPending_) newLine();
        putChar(row_, column_, static_cast<std::uint8_t>(c), colour_);
        if (column_ < columns()) {
            ++column_;
        } else {
            wrapPending_ = true;
        }
    }
}

void TextScreen::newLine() {
    wrapPending_ = false;
    column_ = 1;
    if (row_ < bottomRow()) {
        ++row_;
        return;
    }
    // locate may have put the cursor on row 25 while the key line is on. The text then scrolls and
    // the cursor comes back to row 24.
    scrollUp();
    row_ = bottomRow();
}

void TextScreen::scrollUp() {
    const int height = cellHeight();
    display_.copyLinesUnchecked(height, 0, (bottomRow() - 1) * height);
    clearRow(bottomRow());
}

void TextScreen::clearRow(int row) {
    const int height = cellHeight();
    display_.clearLinesUnchecked((row - 1) * height, height);
}

void TextScreen::putChar(int row, int column, std::uint8_t code, int colour) {
    checkPosition(row, column, "TextScreen::putChar");
    const int height = cellHeight();
    const CellRows rows = glyphs_.rows(code, height);
    const int ink = resolvedColour(colour);
    // Positions are 1-based and pixels 0-based: row 2, column 3 with 14-line cells starts at x =
    // 16, y = 14.
    const int left = (column - 1) * kCellWidth;
    const int top = (row - 1) * height;
    display_.paintCellUnchecked(left, top, std::span(rows).first(static_cast<std::size_t>(height)),
                                ink);
}

// Does not check the position; charAt does so before calling. Rows past the cell height stay 0, as
// in glyphRows, so the result can be compared with the glyph table's keys.
CellRows TextScreen::cellAt(int row, int column) const {
    const int height = cellHeight();
    const int left = (column - 1) * kCellWidth;
    const int top = (row - 1) * height;
    CellRows rows{};
    display_.readLitCellUnchecked(left, top,
                                  std::span(rows).first(static_cast<std::size_t>(height)));
    return rows;
}

void TextScreen::putText(int row, int column, std::string_view shown) {
    for (const char c : shown) {
        if (column > columns()) return;
        putChar(row, column++, static_cast<std::uint8_t>(c), colour_);
    }
}

void TextScreen::writeRow(int row, std::string_view line) {
    putText(row, 1, line);
    // A line as long as the row or longer leaves nothing to blank, and an empty one blanks the
    // whole row.
    for (int column = static_cast<int>(line.size()) + 1; column <= columns(); ++column) {
        putChar(row, column, ' ', colour_);
    }
}

std::uint8_t TextScreen::charAt(int row, int column) const {
    checkPosition(row, column, "TextScreen::charAt");
    const CellRows shown = cellAt(row, column);
    // Tested before the look-up because the table has no entry for 32, and an empty cell could
    // otherwise read as another code with an empty glyph.
    if (shown == CellRows{}) return kBlank;
    const int height = cellHeight();
    // A cell under an exclusive-or highlight shows its glyph inverted; it still reads as the
    // character, so what is highlighted on a prompt can be read back.
    CellRows inverted{};
    // Only the rows within the height are inverted; the others must stay 0 or no 8-line glyph
    // would match.
    for (int y = 0; y < height; ++y) inverted[y] = static_cast<std::uint8_t>(~shown[y]);
    for (const CellRows& cell : {shown, inverted})
        if (const auto code = glyphs_.codeOf(cell, height)) return *code;
    return kBlank;
}

std::string TextScreen::rowText(int row) const {
    std::string text;
    for (int column = 1; column <= columns(); ++column) {
        text.push_back(static_cast<char>(charAt(row, column)));
    }
    return text;
}

void TextScreen::clear() {
    display_.clear();
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
    if (keyLineOn_) drawKeyLine();
}

// Cells already on the screen are not repainted, but charAt matches them against the new glyphs
// from now on.
void TextScreen::setUserGlyphs(std::optional<std::array<std::uint8_t, 1024>> table) {
    glyphs_.setUserGlyphs(table);
}

void TextScreen::showKeyLine(std::span<const std::string> labels) {
    // The labels are copied because clear() draws them again later.
    keyLabels_.assign(labels.begin(), labels.end());
    keyLineOn_ = true;
    drawKeyLine();
}

void TextScreen::hideKeyLine() {
    // With the key line off, row 25 may hold ordinary text, which clearing would wipe.
    if (!keyLineOn_) return;
    keyLineOn_ = false;
    keyLabels_.clear();
    clearRow(kRows);
}

// Uses putChar and not print, so the cursor stays put and filling row 25 cannot scroll.
// keyLineText returns columns() characters, which keeps the index in range.
void TextScreen::drawKeyLine() {
    const std::string line = keyLineText(keyLabels_, columns());
    for (int column = 1; column <= columns(); ++column) {
        putChar(kRows, column, static_cast<std::uint8_t>(line[column - 1]), colour_);
    }
}

}  // namespace kv::pc
