// The editor paints only the cells that changed, so the grid never flickers.
#include <gtest/gtest.h>

#include "graph/editor/screen_painter.h"
#include "tests/support/scripted_machine.h"

namespace kv::editor {
namespace {

// Fills a ScreenText by hand, paints it on a scripted machine and checks what reaches the display.
// paint() returns the number of cells it wrote, so each count tells what changed since the
// previous paint by the same painter, and the steps of a test depend on their order. The second
// test compares the display's pixels before and after a bar is laid on one cell.
TEST(ScreenPainterTest, OnlyChangedCellsAreWritten) {
    test::ScriptedMachine rig;
    ScreenPainter painter(rig.machine);
    ScreenText screen;
    screen.put(8, 8, "      10.5");
    screen.barRow = 8;
    screen.barColumn = 8;
    screen.barWidth = 10;
    EXPECT_EQ(painter.paint(screen), kScreenRows * kScreenColumns) << "the first paint is whole";
    EXPECT_EQ(painter.paint(screen), 0);

    screen.barRow = 9;  // the bar one row down: its old cells and its new ones
    EXPECT_EQ(painter.paint(screen), 20);
    screen.put(9, 8, "      11.5");
    // The six leading spaces match the blanks already in row 9, so only the characters of 11.5 are
    // written.
    EXPECT_EQ(painter.paint(screen), 4);
    screen.put(8, 14, "20");
    EXPECT_EQ(painter.paint(screen), 1) << "10.5 to 20.5 is one character";
    // The row text counts from 0 and screen columns from 1, so index 7 is column 8.
    EXPECT_EQ(rig.row(8).substr(7), "      20.5");

    painter.forget();
    EXPECT_EQ(painter.paint(screen), kScreenRows * kScreenColumns);
}

TEST(ScreenPainterTest, TheBarShowsItsCellsInverted) {
    test::ScriptedMachine rig;
    ScreenPainter painter(rig.machine);
    ScreenText screen;
    screen.put(8, 8, "1");
    painter.paint(screen);
    const auto plain = rig.machine.display.frame().indices;
    screen.barRow = 8;
    screen.barColumn = 8;
    screen.barWidth = 1;
    painter.paint(screen);
    const auto barred = rig.machine.display.frame().indices;
    const int width = rig.machine.display.width();
    // Rows and columns count from 1: row 8 starts after seven cell heights, and column 8 covers x
    // 56 to 63.
    const int cellTop = 7 * rig.machine.text.cellHeight();
    int inverted = 0;
    for (int y = cellTop; y < cellTop + rig.machine.text.cellHeight(); ++y) {
        for (int x = 56; x < 64; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * width + x);
            inverted += plain[i] != barred[i];
        }
    }
    EXPECT_EQ(inverted, 8 * rig.machine.text.cellHeight()) << "every pixel of the cell flips";
    EXPECT_EQ(rig.machine.text.charAt(8, 8), '1') << "and the character still reads";
}

}  // namespace
}  // namespace kv::editor
