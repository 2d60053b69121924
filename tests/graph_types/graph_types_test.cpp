// The pixels that show each graph type's rule, on small series.
#include <gtest/gtest.h>

#include <cmath>

#include "graph/types/area_graphs.h"
#include "graph/types/bubble_sizes.h"
#include "graph/types/column_graphs.h"
#include "graph/types/high_low.h"
#include "graph/types/horizontal_bars.h"
#include "graph/types/line_graphs.h"
#include "graph/types/reference_lines.h"
#include "graph/types/x_scale.h"
#include "tests/graph_types/types_rig.h"

namespace kv {
namespace {

using pc::testing::expectPixels;

// Size 1 lights one pixel and no neighbour. Size 3 has a radius of 4, so the row through its
// middle is 4 + 1 + 4 = 9 pixels wide; an unfilled circle would light only its two sides there.
TEST(DotGraphTest, ADotSizeIsAFilledCircleAndOneAPixel) {
    test::TypesRig rig;
    rig.fill(0, {50, 50, 50});
    GraphCanvas canvas = rig.canvas();
    drawDotGraph(canvas, '1');
    pc::Point p = rig.pointAt(2);
    expectPixels(rig.display(), p.x - 1, p.y - 1, {"...", ".#.", "..."});
    test::TypesRig circles;
    circles.fill(0, {50, 50, 50});
    GraphCanvas circleCanvas = circles.canvas();
    drawDotGraph(circleCanvas, '3');
    p = circles.pointAt(2);
    EXPECT_EQ(circles.litInRow(p.y, p.x - 10, p.x + 10), 2 * 4 + 1) << "radius 3 + 1, filled";
    EXPECT_EQ(circles.pixel(p.x, p.y), 1);
}

// A half width of 1 gives 1 + 1 + 1 = 3 pixels across and 0 gives a single one. The value -1 draws
// no stick at all, only a mark of three rows below the zero line.
TEST(StickGraphTest, SticksReachTheZeroLineAndHalfWidthMinusOneOnlyMarksTheAxis) {
    struct Case {
        int halfWidth;
        int across;
    };
    for (const Case c : {Case{1, 3}, Case{0, 1}, Case{-1, 0}}) {
        test::TypesRig rig;
        rig.options.xLabelPosition = 1;
        rig.fill(0, {40, 80});
        GraphCanvas canvas = rig.canvas();
        drawStickGraph(canvas, c.halfWidth);
        const pc::Point p = rig.pointAt(2);
        SCOPED_TRACE(c.halfWidth);
        // The stick is measured twice, 5 rows under its point and 1 row above the zero line at
        // 163, which shows that it runs all the way down.
        EXPECT_EQ(rig.litInRow(p.y + 5, p.x - 5, p.x + 5), c.across);
        EXPECT_EQ(rig.litInRow(162, p.x - 5, p.x + 5), c.across);
        // Only the tick-only form marks the X axis below the graph, down to bottom + 3.
        EXPECT_EQ(rig.litInColumn(p.x, 164, 166), c.halfWidth < 0 ? 3 : 0);
    }
}

TEST(StepGraphTest, EachPointIsAPitchWideWithARiserFromTheOneBefore) {
    test::TypesRig rig;
    rig.fill(0, {30, 60, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90});
    GraphCanvas canvas = rig.canvas();
    drawStepGraph(canvas);
    // The widths below rest on this spacing: a step reaches 4 x 3 = 12 pixels to either side of
    // its point, 25 with the point itself.
    ASSERT_EQ(rig.drawing.pointSpacing, 3);
    const pc::Point first = rig.pointAt(1);
    const pc::Point second = rig.pointAt(2);
    EXPECT_EQ(rig.litInRow(first.y, first.x - 12, first.x + 12), 25) << "x - 4 x 3 ... x + 12";
    // The riser stands where the two steps meet, 12 pixels right of point 1, and covers the rows
    // of both values.
    EXPECT_EQ(rig.litInColumn(first.x + 12, second.y, first.y), first.y - second.y + 1);
}

// Two points get such a wide spacing that their steps would run past the graph on both sides.
// Columns 69 and 631 are the edges, and nothing may be lit outside them.
TEST(StepGraphTest, AWideStepStopsAtTheGraphsEdges) {
    test::TypesRig rig;
    rig.fill(0, {30, 60});
    GraphCanvas canvas = rig.canvas();
    drawStepGraph(canvas);
    ASSERT_EQ(rig.drawing.pointSpacing, 35) << "140 pixels either side of each point";
    const pc::Point first = rig.pointAt(1);
    EXPECT_EQ(rig.litInRow(first.y, 0, 68), 0);
    EXPECT_EQ(rig.pixel(69, first.y), 1);
    EXPECT_EQ(rig.litInRow(rig.pointAt(2).y, 632, 639), 0);
}

TEST(AreaGraphTest, TheAreaUnderTheLineIsFilledAndTheRestCleared) {
    test::TypesRig rig;
    rig.fill(0, {40, 80, 40});
    GraphCanvas canvas = rig.canvas();
    drawAreaGraph(canvas);
    // The middle point is the peak, so 10 rows below it lies inside the area and 10 rows above it
    // lies outside.
    const pc::Point middle = rig.pointAt(2);
    EXPECT_EQ(rig.pixel(middle.x, middle.y + 10), 1) << "under the line";
    EXPECT_EQ(rig.pixel(middle.x, middle.y - 10), 0) << "over it";
    EXPECT_EQ(rig.pixel(rig.pointAt(3).x + 20, 100), 0) << "beyond the last point";
}

TEST(LayeredAreaTest, EachBandIsFilledInTheColourBeforeItsLayers) {
    test::TypesRig rig(pc::ScreenMode::kCga320);
    rig.state.maxColour = 2;
    // Level series make each band a plain rectangle, so one pixel halfway between its two edges
    // shows its colour.
    rig.fill(0, {80, 80, 80, 80});
    rig.fill(1, {40, 40, 40, 40});
    GraphCanvas canvas = rig.canvas();
    drawLayeredArea(canvas, 2, true);
    const pc::Point top = rig.pointAt(2);
    const int lower = PointMap(canvas, 1).rowOf(40);
    // Layer 1 is drawn in colour 3: the band over it takes 2.  The colour then wraps to 0
    // for layered areas, and the band under the last layer takes the colour before 0, 3.
    EXPECT_EQ(rig.pixel(top.x, (top.y + lower) / 2), 2);
    EXPECT_EQ(rig.pixel(top.x, (lower + 163) / 2), 3);
    EXPECT_EQ(rig.pixel(top.x, top.y - 5), 0) << "nothing over the top layer, no zero line shown";
    EXPECT_EQ(rig.state.maxColour, 1) << "the next series shows";
}

// With Y memory 0, memory 1 holds the lows and the memory for the closes is left empty, so no
// closes may appear. With Y memory 1 the memories 1, 2 and 3 hold highs, lows and closes.
TEST(HighLowTest, TheClosesComeFromTheMemoryTwoAboveTheYMemory) {
    struct Case {
        int yMemory;
        bool closes;
    };
    // Y memory 1: the closes are memory 3, whatever memory 2 holds.
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        test::TypesRig rig;
        rig.options.yMemory = c.yMemory;
        rig.fill(c.yMemory, {60, 70});
        rig.fill(c.yMemory + 1, {20, 30});
        if (c.yMemory == 1) rig.fill(3, {40, 50});
        GraphCanvas canvas = rig.canvas();
        drawHighLowGraph(canvas, false);
        const pc::Point high = rig.pointAt(1);
        SCOPED_TRACE(c.yMemory);
        EXPECT_EQ(rig.pixel(high.x, high.y), 1) << "the high";
        EXPECT_EQ(rig.litInRow((high.y + 140) / 2, high.x - 3, high.x + 3), 3) << "the bar";
        // Without closes the row of value 0 is looked at, because an empty memory read as closes
        // of 0 would leave its marks there.
        const int closeRow = PointMap(canvas, c.yMemory).rowOf(c.closes ? 40 : 0);
        // A close is marked across the bar, 4 pixels to either side: 4 + 1 + 4 = 9.
        EXPECT_EQ(rig.litInRow(closeRow, high.x - 5, high.x + 5), c.closes ? 9 : 0);
    }
}

TEST(ReferenceLineTest, TheYLineAndTheMeanLieAcrossAndTheXLineRisesToItsPoint) {
    test::TypesRig rig;
    rig.fill(0, {20, 40, 60});
    GraphCanvas canvas = rig.canvas();
    drawLineGraph(canvas);
    const PointMap map(canvas, 0);
    drawYLine(canvas, 50);
    EXPECT_EQ(rig.litInRow(map.rowOf(50), 70, 630), 630 - 70 + 1);
    // The value 500 only lies off the scale, but the row for 1e30 does not fit an int, and
    // converting such a number is undefined in C++. The range has to be checked before the
    // conversion.
    for (const double far : {500.0, 1e30, -1e30}) drawYLine(canvas, far);
    EXPECT_EQ(rig.litInRow(19, 0, 639), 0) << "off the graph: nothing, above";
    EXPECT_EQ(rig.litInRow(163, 70, 630), 0) << "or below";

    // The mean of 20, 40 and 60 is 40, so its line must lie in the row of that value.
    ASSERT_TRUE(meanLineRow(canvas));
    EXPECT_EQ(*meanLineRow(canvas), map.rowOf(40));

    // The X line starts at the point's own row and runs down to 163, both included, and not over
    // the full height of the graph.
    ASSERT_TRUE(drawXLine(canvas, 2));
    const pc::Point p = rig.pointAt(2);
    EXPECT_EQ(rig.litInColumn(p.x, p.y, 163), 163 - p.y + 1);
}

TEST(SeriesEndTest, TheFirstSeriesNarrowsTheGraphToItsDataOnce) {
    test::TypesRig rig;
    rig.fill(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    GraphCanvas canvas = rig.canvas();
    drawLineGraph(canvas);
    // Spacing 5: the last point at 535, in text column 67; the edge moves to 8 x 71 - 1.
    EXPECT_EQ(rig.drawing.pointSpacing, 5);
    EXPECT_EQ(rig.frame.layout.rightPixel, 567);
    EXPECT_EQ(rig.frame.layout.rightFrameColumn, 70);
    rig.options.yMemory = 1;
    rig.fill(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    // At spacing 5 the points are 40 pixels apart, so the 14th point would lie at 535 + 2 x 40 =
    // 615, beyond the edge at 567. The edge still stays, because series already drawn rely on the
    // same frame.
    drawLineGraph(canvas);
    EXPECT_EQ(rig.frame.layout.rightPixel, 567) << "only once";
}

// X starts at -2 and goes up by 1, so point 3 is where X is 0. An axis must fill its column from
// top to bottom, while the column of point 2 holds nothing but its dot.
TEST(SeriesEndTest, SeriesDataGetAnAxisWhereXIsZero) {
    test::TypesRig rig;
    rig.fill(0, {5, 5, 5, 5, 5});
    rig.state.bank.memories[0].monthOrLowX = -2;
    rig.state.hiResColour = 1;
    GraphCanvas canvas = rig.canvas();
    drawDotGraph(canvas, '1');
    const int x = rig.pointAt(3).x;
    EXPECT_EQ(rig.litInColumn(x, rig.frame.layout.topPixel, 163),
              163 - rig.frame.layout.topPixel + 1);
    EXPECT_EQ(rig.litInColumn(rig.pointAt(2).x, 20, 163), 1) << "only the dot";
}

// A logarithm exists only for values above 0, so 0 and -5 are put on the bottom row instead. Rows
// count downwards, so the larger value 10 has the smaller row number.
TEST(PointPositionTest, NonPositiveValuesOnALogScaleSitOnTheBottomEdge) {
    test::TypesRig rig;
    rig.fill(0, {1, 10, 100});
    rig.frame.ySettings.logarithmic = true;
    GraphCanvas canvas = rig.canvas();
    drawLineGraph(canvas);
    const PointMap map(canvas, 0);
    EXPECT_EQ(map.rowOf(0), 163);
    EXPECT_EQ(map.rowOf(-5), 163);
    EXPECT_LT(map.rowOf(10), map.rowOf(1));
}

TEST(PointPositionTest, EveryOneOf1024PointsKeepsItsPlace) {
    test::TypesRig rig;
    DataMemory& y = rig.state.bank.memories[0];
    DataMemory& x = rig.state.bank.memories[1];
    // Points count from 1, so the loop must include kMaxPoints itself. The X values equal the
    // point numbers, which makes the place of each point easy to work out.
    for (int i = 1; i <= kMaxPoints; ++i) {
        y.values[static_cast<std::size_t>(i)] = static_cast<Single>(i % 7);
        x.values[static_cast<std::size_t>(i)] = static_cast<Single>(i);
    }
    y.count = x.count = kMaxPoints;
    rig.state.dataType = -1;
    rig.state.settingNumbers[number_setting::kXMemory] = 1;
    rig.state.pointCount = kMaxPoints;
    GraphCanvas canvas = rig.canvas();
    drawLineGraph(canvas);
    // X 1 ... 1024 on a scale of 6 steps of 200: the last point 1023 x 80 / 200 right of
    // the left edge.
    EXPECT_EQ(rig.drawing.points[kMaxPoints].left, 69 + 409);
    // Neighbours are only 80 / 200 = 0.4 pixels apart and may share a column. Over 24 points the
    // distance is 9.6 pixels, so the two places must differ.
    EXPECT_LT(rig.drawing.points[kMaxPoints - 24].left, rig.drawing.points[kMaxPoints].left);
}

// The share is the place of a Z value between the lowest and the highest: 0, 0.5 and 1 for 0, 5
// and 10. A share of 0.5 gives (50 + 50) x 80 / 240 = 33.
TEST(BubbleTest, BubblesGrowWithZFromABaseSizeThatAConstantZKeeps) {
    test::TypesRig rig;
    rig.state.panOffset = 0;
    rig.fill(2, {0, 5, 10});
    rig.options.zMemory = 2;
    BubbleScale scale = bubbleScaleOf(rig.canvas());
    // (2 x share x 50 + 50) x 80 / (3 x 80): 17, 33 and 50.
    EXPECT_EQ(bubbleRadius(scale, 1), 17);
    EXPECT_EQ(bubbleRadius(scale, 2), 33);
    EXPECT_EQ(bubbleRadius(scale, 3), 50);
    EXPECT_EQ(bubbleRadius(scale, 4), 7) << "beyond the Z memory";
    // With a constant Z the highest and lowest are equal, and a share would be 0 / 0. Such points
    // take the size of share 0, which is 17. The scale is made again, since it was worked out from
    // the earlier values.
    rig.fill(2, {4, 4, 4});
    scale = bubbleScaleOf(rig.canvas());
    EXPECT_EQ(bubbleRadius(scale, 2), 17) << "the base size";
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The rightmost lit pixel of row `y`, or -1.
int lastLit(const test::TypesRig& rig, int y) {
    // The search runs inwards from the last column of a 640-pixel screen, so in a row through a
    // bar the first lit pixel is the bar's right end.
    for (int x = 639; x >= 0; --x)
        if (rig.pixel(x, y) != 0) return x;
    return -1;
}

// Grouped, the first two bars are the two memories at point 1, ending at 10 and 5. Stacked, each
// point has one bar, ending at 10 + 5 = 15 and 20 + 5 = 25.
TEST(HorizontalBarsTest, BarsRunAcrossFromZeroGroupedUnderEachOtherOrStackedEndToEnd) {
    struct Case {
        BarChart::Kind kind;
        double firstEnd;  // the value the first row's top bar ends at
        double nextEnd;   // and the next bar down: the group's second, or the next point's
    };
    for (const Case c :
         {Case{BarChart::Kind::kGrouped, 10, 5}, Case{BarChart::Kind::kStacked, 15, 25}}) {
        test::TypesRig rig;
        rig.fill(0, {10, 20});
        rig.fill(1, {5, 5});
        // The bars are solid, so that a dark pixel just right of the zero line means a gap between
        // bars and not a gap in a hatch.
        rig.drawing.fillStyle = 9;
        rig.drawing.autoAdvance = false;
        chooseColumnForm(rig.drawing, 'A');
        GraphCanvas canvas = rig.canvas();
        drawHorizontalBars(canvas, {.kind = c.kind, .count = 2});
        SCOPED_TRACE(static_cast<int>(c.kind));
        const int top = rig.frame.layout.topPixel + 3;
        const int zero = static_cast<int>(std::lround(xPositionOf(canvas, 0)));
        EXPECT_EQ(rig.pixel(zero - 1, top + 1), 0) << "nothing left of X = 0";
        EXPECT_NEAR(lastLit(rig, top + 1), xPositionOf(canvas, c.firstEnd), 1);
        // The two loops walk down just right of X = 0: the first leaves the top bar, the second
        // crosses the dark gap. After them y is the first row of the next bar, and the row below
        // it is measured.
        int y = top + 1;
        while (rig.pixel(zero + 1, y) != 0) ++y;
        while (y < 163 && rig.pixel(zero + 1, y) == 0) ++y;
        EXPECT_NEAR(lastLit(rig, y + 1), xPositionOf(canvas, c.nextEnd), 1);
    }
}

}  // namespace
}  // namespace kv
