// Columns: their place in a group, their fills, and stacks.
#include <gtest/gtest.h>

#include "graph/types/column_fills.h"
#include "graph/types/column_graphs.h"
#include "graph/types/column_shapes.h"
#include "tests/graph_types/types_rig.h"

namespace kv {
namespace {

using pc::testing::expectPixels;

// A column is 8 units of 2 pixels, so 16 wide. The distance to the next is 16 / 0.9 = 17.8,
// rounded to 18, which leaves 2 pixels free. Both sides of a box belong to it, hence the + 1 in
// the width.
TEST(ColumnGroupTest, ThreeColumnsAtSpacing10AreSixteenWideAndEighteenApart) {
    test::TypesRig rig;
    rig.drawing.pointSpacing = 10;
    chooseColumnForm(rig.drawing, 'A');
    const GraphCanvas canvas = rig.canvas();
    EXPECT_EQ(columnUnit(10, 3), 2);
    ColumnLook look;
    look.count = 3;
    const std::optional<ColumnBox> first = columnBoxAt(canvas, look, 200, 100, 163);
    look.slot = 1;
    const std::optional<ColumnBox> second = columnBoxAt(canvas, look, 200, 100, 163);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->right - first->left + 1, 16);
    EXPECT_EQ(second->left - first->left, 18) << "8 units / 0.9 = 17.8";
}

TEST(ColumnGroupTest, AGroupDrawsItsMemoriesSideBySideFromTheZeroLine) {
    test::TypesRig rig;
    for (int m = 0; m < 3; ++m) rig.fill(m, {10, 20, 30, 40, 50, 60, 70});
    chooseColumnForm(rig.drawing, 'A');
    // Style 9 is solid, and without the automatic advance all three series keep it. With a hatch
    // the counts of lit pixels below would depend on the pattern.
    rig.drawing.fillStyle = 9;
    rig.drawing.autoAdvance = false;
    GraphCanvas canvas = rig.canvas();
    drawColumnGroup(canvas, 3);
    ASSERT_EQ(rig.drawing.pointSpacing, 10) << "71 columns over 7 points";
    const pc::Point p = rig.pointAt(1);
    // Three solid columns of 16 at 18 apart: 2 dark pixels between them.
    EXPECT_EQ(rig.litInRow(160, p.x - 9, p.x + 45), 48);
    // The column's rows run from the value's row to the zero line at 163, both included.
    EXPECT_EQ(rig.litInColumn(p.x, 0, 199), 163 - p.y + 1);
}

// Four memories are asked for from memory 10 on, and all four hold data. Only 10 and 11 may be
// drawn, so the series counter shows where the group ended.
TEST(ColumnGroupTest, AGroupStopsAtMemoryE) {
    test::TypesRig rig;
    rig.options.yMemory = 10;
    for (int m = 10; m < 14; ++m) rig.fill(m, {10, 20});
    GraphCanvas canvas = rig.canvas();
    drawColumnGroup(canvas, 4);
    EXPECT_EQ(rig.drawing.seriesCounter, 2) << "memories T and E only";
}

// Each picture is the whole column with its outline, so it fixes both the distance between the
// hatch lines and the side they are counted from.
TEST(ColumnFillTest, HatchesFollowTheFillStyle) {
    struct Case {
        int style;
        std::vector<std::string> picture;
    };
    const std::vector<Case> cases{
        {0,  // rising diagonals, 7 apart, from the right side
         {"###########", "#.#......##", "##......#.#", "#......#..#", "#.....#...#", "#....#....#",
          "#...#.....#", "#..#......#", "###########"}},
        {1,  // falling diagonals mirror them from the left side
         {"###########", "##......#.#", "#.#......##", "#..#......#", "#...#.....#", "#....#....#",
          "#.....#...#", "#......#..#", "###########"}},
        {3,  // upright lines every 3 pixels from 2 right of the left side
         {"###########", "#.#..#..#.#", "#.#..#..#.#", "#.#..#..#.#", "#.#..#..#.#", "#.#..#..#.#",
          "#.#..#..#.#", "#.#..#..#.#", "###########"}},
        {7,  // a grid every 3 pixels
         {"###########", "#.#..#..#.#", "###########", "#.#..#..#.#", "#.#..#..#.#", "###########",
          "#.#..#..#.#", "#.#..#..#.#", "###########"}},
        {9,  // solid
         {"###########", "###########", "###########", "###########", "###########", "###########",
          "###########", "###########", "###########"}},
    };
    for (const Case& c : cases) {
        test::TypesRig rig;
        // The corners belong to the box: 10 to 20 across and 10 to 18 down give 11 by 9 pixels,
        // the size of the pictures. Fill and outline share one colour, so a hatch line that meets
        // the outline merges with it.
        fillColumn(rig.rig.machine, {10, 10, 20, 18},
                   {.style = c.style, .colour = 1, .outlineColour = 1});
        SCOPED_TRACE(c.style);
        expectPixels(rig.display(), 10, 10, c.picture);
    }
}

// With the colour fill on, style 0 leaves no diagonals: the inside is plain colour 2 and the
// outline stays in colour 3.
TEST(ColumnFillTest, ColourFillFloodsInsideAnOutlineInTheDrawingColour) {
    test::TypesRig rig(pc::ScreenMode::kCga320);
    fillColumn(rig.rig.machine, {10, 10, 16, 14},
               {.style = 0, .colourFill = true, .colour = 2, .outlineColour = 3});
    expectPixels(rig.display(), 10, 10, {"3333333", "3222223", "3222223", "3222223", "3333333"});
}

// Two memories are stacked, 10, 20, 30 below and 5, 5, 5 on top, so the columns stand for 15, 25
// and 35. The value labels are switched on so that the totals can be counted as well.
TEST(StackedColumnsTest, LayersStandOnEachOtherAndNoMemoryIsTouched) {
    test::TypesRig rig;
    rig.fill(0, {10, 20, 30});
    rig.fill(1, {5, 5, 5});
    // Memory 11 gets data of its own, so that a stack which used it for its sums would be caught
    // by the comparison after the drawing.
    DataMemory& e = rig.state.bank.memories[11];
    e.count = 2;
    e.values[1] = 7;
    e.values[2] = 8;
    const DataMemory savedE = e;
    const DataMemory savedWork = rig.state.bank.memories[kWorkMemory];
    rig.options.valueLabels = true;
    rig.drawing.fillStyle = 9;
    rig.drawing.autoAdvance = false;
    GraphCanvas canvas = rig.canvas();
    drawStackedColumns(canvas, 2);

    EXPECT_EQ(rig.state.bank.memories[11], savedE);
    EXPECT_EQ(rig.state.bank.memories[kWorkMemory], savedWork);
    const pc::Point bottom = rig.pointAt(3);
    // The top layer starts where the bottom one ends: one column, 35 high in all.
    const int lit = rig.litInColumn(bottom.x, 20, 163);
    // The row of value 30 in the lower layer gives the scale in pixels for one unit. The lit
    // height must then be 35 units plus 1 for the row of the zero line, with 2 pixels allowed for
    // rounding in the two layers.
    const double perUnit = (163 - bottom.y) / 30.0;
    EXPECT_NEAR(lit, 35 * perUnit + 1, 2);
    EXPECT_GE(rig.drawing.valueLabelCount, 3) << "the totals over the top layer";
}

}  // namespace
}  // namespace kv
