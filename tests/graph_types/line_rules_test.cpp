// Lines: zero handling, and thick segments thickened across their slope.
#include <gtest/gtest.h>

#include "graph/types/line_graphs.h"
#include "graph/types/line_rules.h"
#include "tests/graph_types/types_rig.h"

namespace kv {
namespace {

using pc::testing::expectPixels;

TEST(LineZeroTest, AnAllZeroLineLiesOnTheZeroLineUnlessZerosAreHandled) {
    struct Case {
        ZeroHandling zeros;
        // A count of -1 stands for the full width of the line, which is known only once the rig
        // has placed points 1 and 4.
        int lit;
    };
    for (const Case c : {Case{ZeroHandling::kOff, -1}, Case{ZeroHandling::kJoin, 0},
                         Case{ZeroHandling::kOmit, 0}}) {
        test::TypesRig rig;
        rig.fill(0, {0, 0, 0, 0});
        GraphCanvas canvas = rig.canvas();
        drawLineGraph(canvas, c.zeros);
        const pc::Point first = rig.pointAt(1);
        const pc::Point last = rig.pointAt(4);
        ASSERT_EQ(first.y, 163) << "zero lies on the bottom edge";
        const int expected = c.lit < 0 ? last.x - first.x + 1 : c.lit;
        // The count covers all 640 columns of the zero row, so a stray pixel anywhere in it fails
        // the Join and Omit cases too.
        EXPECT_EQ(rig.litInRow(first.y, 0, 639), expected) << static_cast<int>(c.zeros);
    }
}

TEST(LineZeroTest, JoinBridgesTheZerosAndOmitLeavesAGap) {
    struct Case {
        ZeroHandling zeros;
        bool bridged;
    };
    for (const Case c : {Case{ZeroHandling::kJoin, true}, Case{ZeroHandling::kOmit, false}}) {
        test::TypesRig rig;
        rig.fill(0, {5, 0, 5});
        GraphCanvas canvas = rig.canvas();
        drawLineGraph(canvas, c.zeros);
        const pc::Point first = rig.pointAt(1);
        const pc::Point middle = rig.pointAt(2);
        // Points 1 and 3 both hold 5, so a bridge between them is level and must cross the middle
        // point's column at the height of point 1.
        EXPECT_EQ(rig.pixel(middle.x, first.y) != 0, c.bridged) << static_cast<int>(c.zeros);
        // Counting starts one row below the bridge so that its own pixel is left out, and ends on
        // the zero row, 163.
        EXPECT_EQ(rig.litInColumn(middle.x, first.y + 1, 163), 0) << "no dip to the zero";
    }
}

TEST(LineThicknessTest, ASteepSegmentIsThickenedSidewaysAndAFlatOneUpAndDown) {
    test::TypesRig rig;
    // 45 degrees is 0.785 radians from the vertical: steep, so copies -2 ... 2 across.
    drawSegment(rig.rig.machine, {100, 100}, {104, 104}, {.colour = 1, .thickness = 3});
    // The grid starts two columns left of the segment: thickness 3 reaches 3 - 1 = 2 pixels to
    // each side, so every row holds five pixels and the run moves right by one per row.
    expectPixels(rig.display(), 98, 100,
                 {"#####....", ".#####...", "..#####..", "...#####.", "....#####"});
    // Six across and one down is flat: thickness 2 gives copies one row up and one down.
    drawSegment(rig.rig.machine, {200, 100}, {206, 101}, {.colour = 1, .thickness = 2});
    for (int x = 200; x <= 206; ++x) EXPECT_EQ(rig.litInColumn(x, 95, 105), 3) << x;
    // The segment lies in rows 100 and 101 and its copies reach 99 and 102, so the next rows out
    // must stay dark.
    EXPECT_EQ(rig.litInRow(98, 195, 210) + rig.litInRow(103, 195, 210), 0);
}

TEST(LineThicknessTest, ThicknessOneIsASingleLine) {
    test::TypesRig rig;
    drawSegment(rig.rig.machine, {100, 100}, {103, 100}, {.colour = 1, .thickness = 1});
    expectPixels(rig.display(), 100, 99, {"....", "####", "...."});
}

}  // namespace
}  // namespace kv
