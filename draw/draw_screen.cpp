/*
 * Writes the text around the drawing: prompts and menu on the top rows, one of three displays on
 * the bottom row, and two warning tones. showPrompt and showMenu both start from clearPromptRows,
 * which blanks the top rows and leaves the text cursor at row 1, column 1. The bottom row follows
 * infoLevel, and showKeyLineRow is the entry that handles all its modes.
 */
#include "draw/draw_screen.h"

#include <string>

#include "pc/text/text_screen.h"
#include "shared/program/tones.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr int kStatusRow = pc::TextScreen::kRows;
constexpr Tone kRefused{4000, 0.1};

std::string arrows() { return std::string{'\x18', '\x19', '\x1b', '\x1a'}; }

// Cuts the data path so that the figures after it fit. On 40 columns, 8 characters of path and 16
// of labels from column 2 end at column 25, which leaves 15 columns for three numbers.
std::size_t pathWidth(const DrawSession& draw) { return draw.textColumns() == 40 ? 8 : 13; }

// The swatch is 7 pixels wide and stays inside the first character column, which is why the status
// text starts in column 2. In monochrome it is an empty outlined box instead of a filled one.
void showSwatch(DrawSession& draw) {
    const double k = draw.k();
    pc::Graphics& graphics = draw.machine.graphics;
    const int cursorColour = static_cast<int>(draw.state.drawing.cursorColour);
    if (draw.state.monochromeDisplay == 1) {
        graphics.filledBox(0, 193 * k, 6, 198 * k, 0);
        graphics.box(0, 193 * k, 6, 198 * k, cursorColour);
    } else {
        graphics.filledBox(0, 193 * k, 6, 198 * k, draw.colour());
    }
}

}  // namespace

const std::string& drawText(const DrawSession& draw, int entry) {
    return draw.state.drawPromptTexts.at(static_cast<std::size_t>(entry));
}

void clearPromptRows(DrawSession& draw) {
    // The menu and its hints take three rows of 80 columns, five of 40.
    const int rows = draw.textColumns() == 40 ? 5 : 3;
    for (int row = 1; row <= rows; ++row) draw.machine.text.writeRow(row, {});
    draw.machine.text.locate(1, 1);
}

void showPrompt(DrawSession& draw, std::string_view line1, std::string_view line2) {
    pc::TextScreen& text = draw.machine.text;
    clearPromptRows(draw);
    // On 40 columns a long prompt runs on into the next row, as the old prompts did.
    text.print(line1);
    if (line2.empty()) return;
    // A text cursor past column 1 means the row is partly used, so line2 goes one lower. On 40
    // columns a line1 of 50 characters ends in row 2, and line2 starts in row 3.
    const int row = text.cursorRow() + (text.cursorColumn() > 1 ? 1 : 0);
    text.putText(row, 1, line2);
}

void putPromptText(DrawSession& draw, int row, int column, std::string_view text) {
    draw.machine.text.putText(row, column, text);
}

void showMenu(DrawSession& draw) {
    // Each call counts, so an extra showMenu in a command would shorten the time in which an undo
    // also brings the old resolution back.
    if (draw.resolutionCountdown > 0) --draw.resolutionCountdown;
    pc::TextScreen& text = draw.machine.text;
    clearPromptRows(draw);
    // Each part starts a row of its own and runs on into the next one on 40 columns.
    const auto showLine = [&text](std::string_view line) {
        if (text.cursorColumn() > 1) text.newLine();
        text.print(line);
    };
    showLine(std::string(kDrawTitle) + drawText(draw, draw_entry::kMainMenu));
    if (draw.mouseOn()) {
        showLine(drawText(draw, draw_entry::kMouseHint));
        showLine(drawText(draw, draw_entry::kMouseHint2));
    } else {
        showLine(drawText(draw, draw_entry::kKeyHint) + " " + arrows());
        showLine(drawText(draw, draw_entry::kKeyHint2));
    }
}

void clearStatusRow(DrawSession& draw) {
    pc::TextScreen& text = draw.machine.text;
    if (text.keyLineOn()) text.hideKeyLine();
    text.writeRow(kStatusRow, {});
}

void showStatusLine(DrawSession& draw) {
    if (draw.state.infoLevel != 0) return;
    std::string line = draw.state.dataDrive.substr(0, pathWidth(draw));
    line += " INCR:" + signedText(static_cast<Single>(draw.state.drawing.increment));
    line += "XPOS:" + signedText(static_cast<Single>(draw.cursor.x));
    line += "YPOS:" + signedText(static_cast<Single>(draw.cursor.y));
    pc::TextScreen& text = draw.machine.text;
    // Blanking first removes the tail of a longer earlier line. It also wipes the swatch, so that
    // is drawn last.
    text.writeRow(kStatusRow, {});
    text.putText(kStatusRow, 2, line);
    showSwatch(draw);
}

void showKeyLineRow(DrawSession& draw) {
    pc::TextScreen& text = draw.machine.text;
    const int mode = static_cast<int>(draw.state.infoLevel);
    if (mode == 1) return text.showKeyLine(draw.machine.keyboard.functionKeys());
    // This also hides the function-key labels when mode 1 is left, which showStatusLine does not
    // do by itself.
    clearStatusRow(draw);
    if (mode == 0) showStatusLine(draw);
}

void errorTone(DrawSession& draw) { sound(draw.machine, tones::kErrorBeep); }

void refusedTone(DrawSession& draw) { sound(draw.machine, kRefused); }

}  // namespace kv
