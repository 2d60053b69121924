// The frame shapes and the grid on the default layout.
#include <gtest/gtest.h>

#include "graph/frame/frame_drawing.h"
#include "tests/graph_frame/frame_rig.h"
#include "tests/support/pixel_grid.h"

namespace kv {
namespace {

using pc::testing::expectPixels;

// Draws each frame shape and the grid straight through drawFrame and drawGrid, without any
// questions, and compares small windows of pixels with the expected pattern. The layout is the
// default one of a new graph unless a test changes a field before drawing. In the patterns a dot
// is an unlit pixel, and the window's start plus the index gives the position on the screen. Each
// test has its own rig, so nothing is left over from an earlier drawing.
class FramePixelsTest : public ::testing::Test {
protected:
    void drawAs(FrameType type) {
        rig.frame.layout.frame = type;
        drawFrame(rig.machine(), rig.state, rig.frame.layout, false);
    }

    test::FrameRig rig{pc::ScreenMode::kCga640};
};

TEST_F(FramePixelsTest, TheBoxLiesOnRows18And19And163And164) {
    drawAs(FrameType::kBox);
    EXPECT_EQ(rig.columnAt(300, 16, 5), "..##.");
    EXPECT_EQ(rig.columnAt(300, 161, 5), "..##.");
    // The sides are two pixels thick as well: x 69 and 70 on the left, 630 and 631 on the right.
    expectPixels(rig.display(), 67, 100, {"..##.."});
    expectPixels(rig.display(), 629, 100, {".##.."});
}

TEST_F(FramePixelsTest, OnA350LineScreenTheBoxFollowsTheScaledEdges) {
    test::FrameRig ega(pc::ScreenMode::kEga640);
    drawFrame(ega.machine(), ega.state, ega.frame.layout, false);
    // The lines fall on rows 32 and 33 at the top and 285 and 286 at the bottom; they keep their
    // thickness of two rows on the taller screen.
    EXPECT_EQ(ega.columnAt(300, 30, 5), "..##.");
    EXPECT_EQ(ega.columnAt(300, 283, 5), "..##.");
}

TEST_F(FramePixelsTest, TheLShapeIsTheBottomAndLeftSides) {
    drawAs(FrameType::kLShape);
    EXPECT_EQ(rig.columnAt(300, 16, 5), ".....");
    // Unlike the box, this shape has a single row at the bottom, 164, and a single column on the
    // left, 69, which starts at row 19.
    EXPECT_EQ(rig.columnAt(300, 162, 4), "..#.");
    EXPECT_EQ(rig.columnAt(69, 17, 4), "..##");
    expectPixels(rig.display(), 67, 100, {"..#.."});
    expectPixels(rig.display(), 629, 100, {"....."});
}

TEST_F(FramePixelsTest, TheShadowRisesBesideTheRightSideAndAboveTheTop) {
    drawAs(FrameType::kShadow);
    // The last lit row is 155, which is 163 - 8.
    EXPECT_EQ(rig.columnAt(635, 152, 6), "####..") << "down to bottom - 8";
    // Rows 14 to 19 are lit: the shadow's five rows and then the frame's own top row.
    EXPECT_EQ(rig.columnAt(100, 12, 8), "..######") << "from top row - 5";
    expectPixels(rig.display(), 74, 15, {"...####"});  // from left + 8
    // The lit run goes from 630, where the right side starts, to 639, the last pixel of the
    // screen.
    expectPixels(rig.display(), 626, 100, {"....##########"});
}

TEST_F(FramePixelsTest, NoFrameDrawsNothing) {
    drawAs(FrameType::kNone);
    EXPECT_EQ(rig.columnAt(300, 16, 5), ".....");
    EXPECT_EQ(rig.columnAt(300, 161, 5), ".....");
}

TEST(EgaFrameInsideTest, ABoxOnAColourMonitorIsPaintedWithTheFillColour) {
    struct Case {
        FrameType type;
        Single monochrome;
        int inside;
    };
    // Only the two closed shapes are filled, and only while monochromeDisplay is 0. The L shape
    // leaves the inside at 0 even on a colour monitor.
    for (const Case c : {Case{FrameType::kBox, 0, 1}, Case{FrameType::kShadow, 0, 1},
                         Case{FrameType::kLShape, 0, 0}, Case{FrameType::kBox, 1, 0}}) {
        test::FrameRig rig(pc::ScreenMode::kEga640);
        rig.state.fillColour = 1;
        rig.state.monochromeDisplay = c.monochrome;
        rig.frame.layout.frame = c.type;
        drawFrame(rig.machine(), rig.state, rig.frame.layout, false);
        EXPECT_EQ(rig.display().pixel(300, 200), c.inside) << static_cast<int>(c.type);
        // With the left side on x 69 and 70 and the top on rows 32 and 33, this is the first pixel
        // inside the corner, so the fill must reach right up to the frame.
        EXPECT_EQ(rig.display().pixel(71, 34), c.inside) << static_cast<int>(c.type);
        EXPECT_EQ(rig.display().pixel(300, 10), 0);
        EXPECT_EQ(rig.display().pixel(635, 300), 0);
    }
}

TEST(GridTest, DotsEveryTenPixelsAcrossAndEveryCellUpWithTicksBelow) {
    test::FrameRig rig(pc::ScreenMode::kCga640);
    drawGrid(rig.machine(), rig.state, rig.frame.layout, {});
    // The dots count from the left edge: 69 + 10 = 79 and 69 + 20 = 89.
    expectPixels(rig.display(), 75, 139, {"....#.........#."});
    for (const int row : {42, 67, 91, 115}) expectPixels(rig.display(), 78, row, {".#."});
    expectPixels(rig.display(), 78, 18, {"..."});  // nothing on the top edge
    // Up at 69 + 80: dots 8.02 rows apart from the bottom edge, then the tick below it.
    EXPECT_EQ(rig.columnAt(149, 145, 23), "..#.......#.......####.");
}

TEST(GridTest, HorizontalBarsAndXValuesFromAMemoryHaveNoVerticalLines) {
    for (const GraphKind kind : {GraphKind{true, false}, GraphKind{false, true}}) {
        test::FrameRig rig(pc::ScreenMode::kCga640);
        drawGrid(rig.machine(), rig.state, rig.frame.layout, {kind, {}, {}});
        // Neither the dots nor the tick below the bottom edge are drawn at x 149, but the dots
        // along the division rows stay.
        EXPECT_EQ(rig.columnAt(149, 160, 8), "........");
        expectPixels(rig.display(), 78, 139, {".#."});
    }
}

TEST(GridTest, LogAxesHaveTheirLinesAtTheDecades) {
    test::FrameRig rig(pc::ScreenMode::kCga640);
    rig.frame.layout.grid = GridType::kLines;
    // A solid pattern lights every pixel of a line, so x 100 can be checked without working out
    // where a dash falls.
    rig.frame.layout.gridStyle = 0xFFFF;
    const LogScale fourDecades{0, 4, 36.25};
    drawGrid(rig.machine(), rig.state, rig.frame.layout, {{}, fourDecades, {}});
    std::string across(163 - 19, '.');
    // Four decades share 145 rows, 36.25 each: 163 - 36.25 = 126.75 falls on row 127, and two and
    // three decades up give rows 90 and 54.
    for (const int row : {127, 90, 54}) across[static_cast<std::size_t>(row - 19)] = '#';
    EXPECT_EQ(rig.columnAt(100, 19, 163 - 19), across) << "rows 163 - 36.25 k";
    // Row 100 lies between the decade lines, so this pixel belongs to the vertical line at 69 +
    // 80.
    EXPECT_EQ(rig.columnAt(149, 100, 1), "#") << "the X axis is not logarithmic";
}

}  // namespace
}  // namespace kv
