/*
 * Compares a composed screen cell by cell with a copy of the last one painted and writes those
 * whose character or bar state differs. The copy counts only while known_ is set, so the first
 * paint and the one after forget() write every cell within the screen's width.
 */
#include "graph/editor/screen_painter.h"

#include <algorithm>

namespace kv::editor {

ScreenText::ScreenText() { rows.fill(std::string(kScreenColumns, ' ')); }

void ScreenText::put(int row, int column, std::string_view text) {
    // Row and column must be at least 1 and row at most kScreenRows, as neither is checked before
    // it becomes an index.
    std::string& line = rows[static_cast<std::size_t>(row - 1)];
    const std::size_t from = static_cast<std::size_t>(column - 1);
    if (from >= line.size()) return;
    // Replacing equal lengths keeps the row at 80 characters: five characters put at column 78
    // lose their last two.
    const std::size_t length = std::min(text.size(), line.size() - from);
    line.replace(from, length, text.substr(0, length));
}

ScreenPainter::ScreenPainter(pc::Machine& machine)
    : machine_(machine), barCell_(machine.display.mode(), 8, machine.text.cellHeight()) {
    const int colour = machine.display.geometry().maxColour;
    for (int y = 0; y < barCell_.height(); ++y) {
        // Exclusive-or with the highest colour turns colour 0 into that colour and that colour
        // into 0.
        for (int x = 0; x < barCell_.width(); ++x) barCell_.set(x, y, colour);
    }
}

int ScreenPainter::paint(const ScreenText& screen) {
    const int columns = std::min(kScreenColumns, machine_.text.columns());
    int written = 0;
    for (int row = 1; row <= kScreenRows; ++row) {
        const std::string& line = screen.rows[static_cast<std::size_t>(row - 1)];
        const std::string& before = shown_.rows[static_cast<std::size_t>(row - 1)];
        for (int column = 1; column <= columns; ++column) {
            const std::size_t at = static_cast<std::size_t>(column - 1);
            const bool bar = inBar(screen, row, column);
            // A cell that enters or leaves the bar keeps its character but must still be written,
            // or its inversion would be wrong.
            if (known_ && line[at] == before[at] && bar == inBar(shown_, row, column)) continue;
            paintCell(row, column, line[at], bar);
            ++written;
        }
    }
    shown_ = screen;
    known_ = true;
    return written;
}

void ScreenPainter::forget() { known_ = false; }

bool ScreenPainter::inBar(const ScreenText& screen, int row, int column) const {
    // The range is half open: column 5 with width 3 covers 5, 6 and 7, and width 0 covers nothing.
    return row == screen.barRow && column >= screen.barColumn &&
           column < screen.barColumn + screen.barWidth;
}

// The bar shows its cells inverted: the cell is combined with a filled one by exclusive-or.
void ScreenPainter::paintCell(int row, int column, char code, bool bar) {
    pc::TextScreen& text = machine_.text;
    text.putChar(row, column, static_cast<std::uint8_t>(code), text.colour());
    if (!bar) return;
    machine_.graphics.put(8 * (column - 1), (row - 1) * text.cellHeight(), barCell_,
                          pc::PutRule::kXor);
}

}  // namespace kv::editor
