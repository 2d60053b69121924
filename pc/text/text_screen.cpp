#include "pc/text/text_screen.h"

#include "pc/core/dos_error.h"
#include "pc/text/key_line.h"

namespace kv::pc {

namespace {

constexpr int kCellWidth = 8;
constexpr std::uint8_t kBlank = 32;

// The order in which a cell is matched against the character set: printable characters
// first, so that a user glyph that copies a letter still reads as the letter.
constexpr std::array<std::uint8_t, 255> matchOrder() {
    std::array<std::uint8_t, 255> order{};
    std::size_t next = 0;
    for (int code = 33; code <= 126; ++code) order[next++] = static_cast<std::uint8_t>(code);
    for (int code = 128; code <= 255; ++code) order[next++] = static_cast<std::uint8_t>(code);
    for (int code = 0; code <= 31; ++code) order[next++] = static_cast<std::uint8_t>(code);
    order[next] = 127;
    return order;
}

constexpr std::array<std::uint8_t, 255> kMatchOrder = matchOrder();

}  // namespace

TextScreen::TextScreen(Display& display) : display_(display) {}

int TextScreen::columns() const { return display_.geometry().textColumns; }

int TextScreen::cellHeight() const { return display_.geometry().cellHeight; }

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
    scrollUp();
    row_ = bottomRow();
}

void TextScreen::scrollUp() {
    const int height = cellHeight();
    const int width = display_.width();
    const int lastLine = bottomRow() * height;
    for (int y = height; y < lastLine; ++y) {
        for (int x = 0; x < width; ++x) {
            display_.setPixelUnchecked(x, y - height, display_.pixelUnchecked(x, y));
        }
    }
    clearRow(bottomRow());
}

void TextScreen::clearRow(int row) {
    const int height = cellHeight();
    const int width = display_.width();
    for (int y = (row - 1) * height; y < row * height; ++y) {
        for (int x = 0; x < width; ++x) display_.setPixelUnchecked(x, y, 0);
    }
}

void TextScreen::putChar(int row, int column, std::uint8_t code, int colour) {
    checkPosition(row, column, "TextScreen::putChar");
    const int height = cellHeight();
    const CellRows rows = glyphRows(code, height, userGlyphs_);
    const int ink = resolvedColour(colour);
    const int left = (column - 1) * kCellWidth;
    const int top = (row - 1) * height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            const bool lit = (rows[y] >> (kCellWidth - 1 - x)) & 1;
            display_.setPixelUnchecked(left + x, top + y, lit ? ink : 0);
        }
    }
}

CellRows TextScreen::cellAt(int row, int column) const {
    const int height = cellHeight();
    const int left = (column - 1) * kCellWidth;
    const int top = (row - 1) * height;
    CellRows rows{};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            if (display_.pixelUnchecked(left + x, top + y) != 0) {
                rows[y] |= static_cast<std::uint8_t>(0x80u >> x);
            }
        }
    }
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
    for (int column = static_cast<int>(line.size()) + 1; column <= columns(); ++column) {
        putChar(row, column, ' ', colour_);
    }
}

std::uint8_t TextScreen::charAt(int row, int column) const {
    checkPosition(row, column, "TextScreen::charAt");
    const CellRows shown = cellAt(row, column);
    if (shown == CellRows{}) return kBlank;
    const int height = cellHeight();
    // A cell under an exclusive-or highlight shows its glyph inverted; it still reads as the
    // character, so what is highlighted on a prompt can be read back.
    CellRows inverted{};
    for (int y = 0; y < height; ++y) inverted[y] = static_cast<std::uint8_t>(~shown[y]);
    for (const CellRows& cell : {shown, inverted}) {
        for (std::uint8_t code : kMatchOrder) {
            if (glyphRows(code, height, userGlyphs_) == cell) return code;
        }
    }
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

void TextScreen::setUserGlyphs(std::optional<std::array<std::uint8_t, 1024>> table) {
    userGlyphs_ = table;
}

void TextScreen::showKeyLine(std::span<const std::string> labels) {
    keyLabels_.assign(labels.begin(), labels.end());
    keyLineOn_ = true;
    drawKeyLine();
}

void TextScreen::hideKeyLine() {
    if (!keyLineOn_) return;
    keyLineOn_ = false;
    keyLabels_.clear();
    clearRow(kRows);
}

void TextScreen::drawKeyLine() {
    const std::string line = keyLineText(keyLabels_, columns());
    for (int column = 1; column <= columns(); ++column) {
        putChar(kRows, column, static_cast<std::uint8_t>(line[column - 1]), colour_);
    }
}

}  // namespace kv::pc
