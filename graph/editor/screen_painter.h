#pragma once

#include <array>
#include <string>

#include "pc/machine/machine.h"
#include "pc/raster/image.h"

// The editor's screen as 25 rows of text with the bar over some of its cells.  The editor
// composes the whole screen after every key; the painter writes only the cells that differ
// from what it painted last, so moving the bar or storing a value redraws two or three cells
// and the grid never flickers.
namespace kv::editor {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct ScreenText {
    ScreenText();

    // Writes `text` from `column` of `row` (1-based), cut at the last column.
    void put(int row, int column, std::string_view text);

    std::array<std::string, kScreenRows> rows;  // each kScreenColumns characters
    // The bar: `barWidth` cells from `barColumn` of `barRow`; no bar when the width is 0.
    int barRow = 0;
    int barColumn = 0;
    int barWidth = 0;
};

class ScreenPainter {
public:
    explicit ScreenPainter(pc::Machine& machine);

    // Paints the cells of `screen` that differ from the last screen painted; the result is
    // how many cells were written.
    int paint(const ScreenText& screen);
    // The screen was drawn over by someone else: the next paint writes every cell.
    void forget();

private:
    bool inBar(const ScreenText& screen, int row, int column) const;
    void paintCell(int row, int column, char code, bool bar);

    pc::Machine& machine_;
    pc::Image barCell_;
    ScreenText shown_;
    bool known_ = false;
};

}  // namespace kv::editor
