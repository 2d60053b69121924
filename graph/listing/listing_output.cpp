/*
 * Pages lines onto the text screen and joins lines into printer bytes. The screen loop keeps one
 * index, the next line to show: writing a page advances it, and the key pressed at the page end
 * either leaves it, resets it or ends the listing.
 */
#include "graph/listing/listing_output.h"

#include <algorithm>
#include <cctype>

#include "pc/input/key.h"

namespace kv {

namespace {

constexpr std::size_t kLinesAPage = 22;
constexpr int kQuestionRow = 24;

// The page-end question, on one row where it fits and on two in 40 columns.
void askAtPageEnd(pc::TextScreen& text) {
    const std::string first = "SPACEBAR to continue, ";
    const std::string second = "Press R to relist or Esc to exit.";
    // The two parts are 22 and 33 characters long, so the single row needs 55 columns.
    if (static_cast<int>(first.size() + second.size()) <= text.columns()) {
        text.writeRow(kQuestionRow, first + second);
    } else {
        text.writeRow(kQuestionRow, first);
        text.writeRow(kQuestionRow + 1, second);
    }
}

}  // namespace

void listOnScreen(pc::Machine& machine, const std::vector<std::string>& lines) {
    pc::TextScreen& text = machine.text;
    text.setColour(-1);
    std::size_t next = 0;
    for (;;) {
        text.clear();
        const std::size_t pageEnd = std::min(lines.size(), next + kLinesAPage);
        for (int row = 1; next < pageEnd; ++next, ++row) text.writeRow(row, lines[next]);
        // Tested after the page is written, so a listing of exactly 22 lines goes straight to the
        // exit prompt with no blank page after it.
        if (next == lines.size()) {
            text.writeRow(kQuestionRow, "Press Esc to exit:");
            machine.readKey();
            return;
        }
        askAtPageEnd(text);
        const pc::Key key = machine.readKey();
        if (key.code == pc::kEsc) return;
        if (std::toupper(key.code) == 'R') next = 0;
    }
}

std::string printerLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace kv
