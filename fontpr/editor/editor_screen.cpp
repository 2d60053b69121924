/*
 * Draws the font editor's screen and turns pixels back into grid cells. drawLayout() clears
 * everything and so must come first; the other drawing methods then overwrite their own places.
 * The grid is text, one character to a cell, while characters from 128 up are set pixel by pixel,
 * since their shapes come from the font passed in. The vertical scale in the session state fits
 * the frames to the screen's height.
 */
#include "fontpr/editor/editor_screen.h"

#include <cmath>
#include <cstdio>

namespace kv {

namespace {

constexpr int kGridRow = 5;
constexpr int kGridColumn = 18;
constexpr int kLabelColumn = 30;
constexpr int kCodeRow = 7;
constexpr int kCodeColumn = 14;
constexpr int kCharacterRow = 9;
constexpr int kCharacterColumn = 15;
constexpr int kSymbolRow = 15;
constexpr int kSymbolsPerRow = 32;
constexpr int kCellWidth = 8;
constexpr int kWaitColumn = 18;
constexpr int kSymbolHighlight = 12;  // the colour of the font's codes on 350-line screens
constexpr std::string_view kGridBlanks = "........";

// ASCII bell to carriage return, which are control codes and not characters; showCharacter()
// writes a blank for them.
bool blankOnScreen(int code) { return code >= 7 && code <= 13; }

}  // namespace

EditorScreen::EditorScreen(FontPrintSession& session) : s_(session) {}

void EditorScreen::writeAt(int row, int column, std::string_view text) {
    s_.machine.text.putText(row, column, text);
}

void EditorScreen::blankRow(int row, int length) {
    writeAt(row, 1, std::string(static_cast<std::size_t>(length), ' '));
}

int EditorScreen::pixelY(double unscaled) const {
    return static_cast<int>(std::lround(unscaled * s_.state.verticalScale));
}

void EditorScreen::drawLayout(std::string_view fileName) {
    s_.machine.text.clear();
    writeAt(1, 1, "KELVANTOR-II Font Editor");
    writeAt(3, 1, "Font file: " + std::string(fileName));
    for (int row = 0; row < EditGrid::kSize; ++row)
        writeAt(kGridRow + row, kGridColumn, kGridBlanks);
    const char* labels[] = {
        "Cursor (*)", "D Draw",     "E Erase", "M Move", "(Use \x18\x19\x1b\x1a)",
        "",           "Character:", "C Clear", "L Load", "S Save"};
    int row = 1;
    for (const char* label : labels) writeAt(row++, kLabelColumn, label);
    writeAt(kCodeRow, 1, "ASCII code: ");
    // The note stands on three rows of its own, clear of the grid beside it.
    writeAt(11, 1, "You may edit");
    writeAt(12, 1, "ASCII codes in");
    writeAt(13, 1, "range 128-255:");
    writeAt(kQuestionRow, 1, "ASCII Code select:");
    writeAt(kMessageRow, 1, "F1:-1 F2:+1 F3:-5 F4:+5  F10:Exit/Save");
    pc::Graphics& g = s_.machine.graphics;
    const int colour = drawingColour(s_.state);
    // The first box frames the grid, whose columns 18 to 25 cover pixels 136 to 199, and the
    // second the character at column 15, pixels 112 to 119; the line joins them. Moving the text
    // columns means moving these too.
    g.box(134, pixelY(31), 200, pixelY(98), colour);
    g.box(110, pixelY(62), 121, pixelY(74), colour);
    g.line(121, pixelY(68), 134, pixelY(68), colour);
}

void EditorScreen::showCell(const EditGrid& grid, int row, int column) {
    writeAt(kGridRow + row, kGridColumn + column, grid.cell(row, column) ? "#" : ".");
}

void EditorScreen::showGrid(const EditGrid& grid) {
    for (int row = 0; row < EditGrid::kSize; ++row) {
        for (int column = 0; column < EditGrid::kSize; ++column) showCell(grid, row, column);
    }
}

// The symbol covers the cell's own character, so showCell() must restore the cell once the cursor
// leaves it.
void EditorScreen::showPenSymbol(const EditGrid& grid) {
    const char* symbol = grid.pen() == PenMode::kDraw    ? "+"
                         : grid.pen() == PenMode::kErase ? "-"
                                                         : "*";
    writeAt(kGridRow + grid.cursorRow(), kGridColumn + grid.cursorColumn(), symbol);
}

void EditorScreen::showCode(int code, const BitmapFont& font) {
    char field[4];
    // Padded to three places so that a shorter code wipes the one before: 99 after 100 leaves no
    // digit behind.
    std::snprintf(field, sizeof field, "%3d", code);
    writeAt(kCodeRow, kCodeColumn, field);
    showCharacter(kCharacterRow, kCharacterColumn, code, font);
}

void EditorScreen::showCharacter(int row, int column, int code, const BitmapFont& font) {
    pc::TextScreen& text = s_.machine.text;
    if (code < kFirstFontCode) {
        writeAt(row, column, std::string(1, blankOnScreen(code) ? ' ' : static_cast<char>(code)));
        return;
    }
    pc::Graphics& g = s_.machine.graphics;
    const int textColour =
        text.colour() < 0 ? s_.machine.display.geometry().maxColour : text.colour();
    const int foreground = text.cellHeight() == 14 ? kSymbolHighlight : textColour;
    const GlyphRows rows = glyphOf(font, code);
    const int left = (column - 1) * kCellWidth;
    const int top = (row - 1) * text.cellHeight();
    for (int i = 0; i < EditGrid::kSize; ++i) {
        for (int bit = 0; bit < kCellWidth; ++bit) {
            const bool set = ((rows[i] >> bit) & 1) != 0;
            // Clear bits are painted too, in colour 0, so a character drawn here before is wiped
            // out within these eight rows. Bit 0 is the rightmost pixel.
            g.pset(left + kCellWidth - 1 - bit, top + i, set ? foreground : 0);
        }
    }
}

void EditorScreen::showSymbol(int code, const BitmapFont& font) {
    // Code 200 goes to row 15 + 6 = 21 and column 1 + 8 = 9.
    showCharacter(kSymbolRow + code / kSymbolsPerRow, 1 + code % kSymbolsPerRow, code, font);
}

void EditorScreen::showSymbols(const BitmapFont& font, const std::function<bool()>& stopped) {
    writeAt(kWorkRow, 1, "Press Esc to stop symbol display.");
    for (int code = 0; code <= kLastCode; ++code) {
        // Stopping is asked about only from code 128 on, so the codes below it are always shown in
        // full.
        if (code >= kFirstFontCode && stopped()) break;
        showSymbol(code, font);
    }
    s_.machine.text.writeRow(kWorkRow, {});
}

void EditorScreen::showWait(bool shown) { writeAt(kWorkRow, kWaitColumn, shown ? "Wait" : "    "); }

// Results count from 0: with cells 8 pixels high, x 150 and y 40 give row 1, column 1. They are
// written even for a point right of or below the grid, so use them only when the answer is true.
bool EditorScreen::cellAtPixel(int x, int y, int& row, int& column) const {
    const int cellHeight = s_.machine.text.cellHeight();
    if (x < 0 || y < 0) return false;
    column = x / kCellWidth - (kGridColumn - 1);
    row = y / cellHeight - (kGridRow - 1);
    return row >= 0 && row < EditGrid::kSize && column >= 0 && column < EditGrid::kSize;
}

}  // namespace kv
