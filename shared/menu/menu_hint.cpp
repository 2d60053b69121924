/*
 * Composes a command group's menu text from the shared prompt table and writes it over the bottom
 * screen row, cell by cell in the current text colour.
 */
#include "shared/menu/menu_hint.h"

#include <string>

namespace kv {

namespace {

std::string groupMenu(const SharedState& state, std::uint8_t letter) {
    const auto& t = state.promptTexts;
    switch (letter) {
        case 'A': return t[2] + t[3];
        case 'D': return "[Draw]" + t[4] + t[5];
        case 'F': return t[6] + t[7];
        case 'G': return t[8] + t[9];
        case 'M': return t[10] + t[11];
        case 'P': return t[12];
        case 'S': return t[13] + t[14];
        default: return {};
    }
}

}  // namespace

void writeWholeRow(pc::TextScreen& text, int row, std::string_view line) {
    for (int column = 1; column <= text.columns(); ++column) {
        const auto index = static_cast<std::size_t>(column - 1);
        // Past the end of the text the cell gets a blank: 30 characters on an 80-column screen
        // leave columns 31 to 80 cleared, and an empty line clears the whole row.
        const auto code = static_cast<std::uint8_t>(index < line.size() ? line[index] : ' ');
        text.putChar(row, column, code, text.colour());
    }
}

void showMenuHint(pc::TextScreen& text, const SharedState& state, std::uint8_t letter) {
    writeWholeRow(text, pc::TextScreen::kRows, groupMenu(state, letter));
}

}  // namespace kv
