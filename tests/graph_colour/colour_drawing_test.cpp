// What the colour module draws: the frame shapes, the page borders, and the blanking right of
// the graph.
#include <gtest/gtest.h>

#include "graph/colour/colour_drawing.h"
#include "tests/graph_colour/colour_rig.h"
#include "tests/support/pixel_grid.h"

namespace kv {
namespace {

using pc::testing::expectPixels;

// A frame small enough to see whole: left 1, right 8, bottom row 8, top row 2.
const FrameEdges kSmallFrame{1, 8, 8, 2, 8, 6};

TEST(FrameShapesTest, TheBoxIsTwoRectanglesOneInsideTheOther) {
    test::ColourRig rig(pc::ScreenMode::kCga640);
    drawFrameBox(rig.machine(), rig.state, kSmallFrame);
    expectPixels(
        rig.machine().display, 0, 0,
        {"..........", ".########.", ".########.", ".##....##.", ".##....##.", ".##....##.",
         ".##....##.", ".##....##.", ".########.", ".########.", ".........."});
}

TEST(FrameShapesTest, TheLShapeIsTheBottomAndLeftSides) {
    test::ColourRig rig(pc::ScreenMode::kCga640);
    drawFrameLShape(rig.machine(), rig.state, kSmallFrame);
    expectPixels(rig.machine().display, 0, 1,
                 {"..........", ".#........", ".#........", ".#........", ".#........",
                  ".#........", ".#........", ".#........", ".########.", ".........."});
}

TEST(FrameShapesTest, TheShadowLiesBesideTheRightSideAndAboveTheTop) {
    test::ColourRig rig(pc::ScreenMode::kCga640);
    const FrameEdges edges{20, 40, 60, 20, 60, 6};
    drawFrameBox(rig.machine(), rig.state, edges);
    drawFrameShadow(rig.machine(), rig.state, edges);
    // Round the top-right corner: the band above the top runs from left + 8 to right + 8,
    // rows 15-19; the band beside the right side from row 19 down to bottom - 8.
    expectPixels(
        rig.machine().display, 36, 13,
        {"..............", "..............", "#############.", "#############.", "#############.",
         "#############.", "#############.", "#############.", "...##########.", "...##########."});
    expectPixels(rig.machine().display, 26, 15, {"..#"});  // the top band starts at left + 8
    expectPixels(rig.machine().display, 40, 51, {"#########", "#########", "#........"});
}

TEST(FrameShapesTest, BlankingRightOfTheGraphClearsLabelsAndShadow) {
    test::ColourRig rig(pc::ScreenMode::kCga640);
    rig.machine().graphics.filledBox(0, 0, 639, 199, 1);
    const FrameEdges edges{69, 600, 163, 19, 163, 6};
    blankRightOfGraph(rig.machine(), rig.state, edges);
    // From right - 2 and row 13 (157 - 144) down to bottom + 3, then from right + 9 down to
    // bottom + 23, each to the screen's right end.
    expectPixels(rig.machine().display, 596, 12, {"#########", "##.......", "##......."});
    expectPixels(rig.machine().display, 596, 165, {"##.......", "##.......", "#########"});
    expectPixels(rig.machine().display, 607, 166, {"....", "##..", "##.."});
    expectPixels(rig.machine().display, 607, 186, {"##..", "####"});
    expectPixels(rig.machine().display, 636, 186, {"....", "####"});
}

TEST(PageBorderTest, TheLineBorderIsDoubleAndThickenedIn640x200) {
    test::ColourRig rig(pc::ScreenMode::kCga640);
    drawPageBorder(rig.machine(), rig.state, {631, 18, false});
    // The right end is the screen's; the top is 18 rows above the graph top.
    expectPixels(rig.machine().display, 0, 0, {"########", "########", "#####...", "#####..."});
    expectPixels(rig.machine().display, 632, 196, {"....####", "....####", "########", "########"});
}

TEST(PageBorderTest, OnEgaTheBorderIsTwoLinesAtTheScaledBottom) {
    test::ColourRig rig(pc::ScreenMode::kEga640);
    rig.state.maxColour = 14;
    drawPageBorder(rig.machine(), rig.state, {400, 60, false});
    // Right at 400 + 30, top at 60 - 31.5, bottom rows 348 and 346.
    expectPixels(rig.machine().display, 0, 27, {"....", "eeee", "eeee", "ee.."});
    expectPixels(rig.machine().display, 0, 344, {"ee..", "ee..", "eeee", "e...", "eeee", "...."});
    expectPixels(rig.machine().display, 428, 100, {".ee."});
}

TEST(PageBorderTest, YLabelsOnTheRightWidenTheBorder) {
    test::ColourRig rig(pc::ScreenMode::kEga640);
    drawPageBorder(rig.machine(), rig.state, {400, 60, true});
    expectPixels(rig.machine().display, 460, 100, {".##."});
}

TEST(PageBorderTest, TheShadowBorderHasASolidShadowBelowAndRight) {
    test::ColourRig rig(pc::ScreenMode::kCga640);
    drawShadowedPageBorder(rig.machine(), rig.state, {631, 18, false});
    expectPixels(rig.machine().display, 0, 192,
                 {"#...........", "#...........", "############", "........####", "........####",
                  "........####", "........####", "........####"});
    expectPixels(rig.machine().display, 628, 3,
                 {"...#........", "...#........", "...#########", "...#########"});
}

TEST(ColourSampleTest, ShowsTheSeriesColourOrTheMonochromeColour) {
    test::ColourRig rig(pc::ScreenMode::kEga640);
    rig.state.maxColour = 12;
    drawColourSample(rig.machine(), rig.state);
    // Rows 193 and 198 scaled by 1.75: 337.75 and 346.5, which round to 338 and 346.
    expectPixels(rig.machine().display, 0, 337, {"........", "ccccccc.", "ccccccc."});
    expectPixels(rig.machine().display, 0, 346, {"ccccccc.", "........"});

    rig.state.monochromeDisplay = 1;
    rig.state.hiResColour = 15;
    drawColourSample(rig.machine(), rig.state);
    expectPixels(rig.machine().display, 0, 340, {"#######."});
}

}  // namespace
}  // namespace kv
