/*
 * Checks circles, ellipses, arcs and their filled forms on each of the display layouts. Small
 * shapes are compared pixel by pixel with drawn patterns, larger ones by how far they reach from
 * the centre. Radius and aspect together give the two half-axes, and a pair of angles picks an
 * arc. A colour of -1 stands for the mode's highest colour.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "pc/core/dos_error.h"
#include "tests/pc/raster/layouts.h"
#include "tests/support/pixel_grid.h"

namespace kv::pc::testing {
namespace {

constexpr double kPi = std::numbers::pi;

template <class Layout>
class Ellipses : public OnEveryLayout<Layout> {
protected:
    // How far a shape reaches from (cx, cy) along its row and its column.
    Point reach(int cx, int cy) const {
        // Looks one pixel ahead, so the result is the number of lit pixels beyond the centre, to
        // the right and downwards only. It needs a filled shape; inside an outline it would stop
        // at once.
        Point extent{};
        while (this->display.pixel(cx + extent.x + 1, cy) > 0) ++extent.x;
        while (this->display.pixel(cx, cy + extent.y + 1) > 0) ++extent.y;
        return extent;
    }
};
TYPED_TEST_SUITE(Ellipses, AllLayouts, LayoutName);

TYPED_TEST(Ellipses, CircleOutlineAndFillCoverTheSameShape) {
    this->graphics.ellipse(5, 5, 3, -1, 1.0);
    expectPixels(this->display, 1, 1,
                 {".........", "...###...", "..#...#..", ".#.....#.", ".#.....#.", ".#.....#.",
                  "..#...#..", "...###...", "........."});
    // The centre becomes the last point, not the place where the outline ended.
    EXPECT_EQ(this->graphics.lastPoint(), (Point{5, 5}));

    this->graphics.filledEllipse(15, 5, 3, -1, 1.0);
    expectPixels(this->display, 11, 1,
                 {".........", "...###...", "..#####..", ".#######.", ".#######.", ".#######.",
                  "..#####..", "...###...", "........."});
}

TYPED_TEST(Ellipses, DefaultAspectIsTheModes) {
    // A radius of 12 stays horizontal; the vertical one is 12 times the aspect, rounded.
    const int radiusY = TypeParam::kMode == ScreenMode::kCga320   ? 10  // 5/6
                        : TypeParam::kMode == ScreenMode::kCga640 ? 5   // 5/12
                                                                  : 9;  // 0.729
    this->graphics.filledEllipse(100, 50, 12, -1);
    EXPECT_EQ(this->reach(100, 50), (Point{12, radiusY}));
    this->graphics.ellipse(200, 50, 12, -1);
    // An outline has no lit centre to measure from, so its top is checked directly: the pixel at
    // radiusY is lit and the one above it is not.
    EXPECT_EQ(this->display.pixel(200, 50 - radiusY), this->maxColour());
    EXPECT_EQ(this->display.pixel(200, 50 - radiusY - 1), 0);
}

TYPED_TEST(Ellipses, AspectAboveOneMakesTheRadiusVertical) {
    // With an aspect of 2 the 8 is the vertical radius and the horizontal one is 8 / 2 = 4. With
    // 0.5 the 8 stays horizontal and the vertical one is 8 * 0.5 = 4.
    this->graphics.filledEllipse(50, 50, 8, -1, 2.0);
    EXPECT_EQ(this->reach(50, 50), (Point{4, 8}));
    this->graphics.filledEllipse(100, 50, 8, -1, 0.5);
    EXPECT_EQ(this->reach(100, 50), (Point{8, 4}));
    this->graphics.filledEllipse(150, 50, 8, -1, 0.0);  // flat: one row
    EXPECT_EQ(this->reach(150, 50), (Point{8, 0}));
}

TYPED_TEST(Ellipses, NegativeAnglesDrawTheRadiusToo) {
    // The minus signs only ask for lines to the centre; the arc itself runs from a quarter turn,
    // at the top, to a half turn, at the left.
    this->graphics.ellipse(10, 10, 5, -1, 1.0, -kPi / 2, -kPi);
    expectPixels(this->display, 5, 5,
                 {"...###.....", "..#..#.....", ".#...#.....", "#....#.....", "#....#.....",
                  "######.....", "...........", "..........."});
}

TYPED_TEST(Ellipses, ArcsRunCounterClockwiseAndMayWrapRound) {
    // The extra 0.1 carries the end a little past the vertical, so that the pixel on the axis does
    // not hang on rounding.
    this->graphics.ellipse(10, 10, 5, -1, 1.0, 0, kPi / 2 + 0.1);
    // The start angle is larger than the end angle, so the arc runs from the bottom through 0 on
    // the right and up to the top.
    this->graphics.ellipse(22, 10, 5, -1, 1.0, 3 * kPi / 2 - 0.1, kPi / 2 + 0.1);
    expectPixels(this->display, 5, 5,
                 {".....###.........###...", "........#...........#..", ".........#...........#.",
                  "..........#...........#", "..........#...........#", "..........#...........#",
                  "......................#", "......................#", ".....................#.",
                  "....................#..", ".................###..."});
}

TYPED_TEST(Ellipses, BadArgumentsAreIllegalFunctionCalls) {
    // The unary plus turns each lambda into a plain function pointer, which gives the list one
    // element type. The first two pass angles of 7 and -6.5, beyond a full turn of about 6.283;
    // the others pass a negative radius and a negative aspect.
    for (auto draw : {+[](Graphics& g) { g.ellipse(50, 50, 5, -1, 1.0, 0, 7); },
                      +[](Graphics& g) { g.ellipse(50, 50, 5, -1, 1.0, -6.5, 1); },
                      +[](Graphics& g) { g.ellipse(50, 50, -5, -1); },
                      +[](Graphics& g) { g.filledEllipse(50, 50, 5, -1, -1.0); }}) {
        try {
            draw(this->graphics);
            ADD_FAILURE() << "no error";
        } catch (const DosError& error) {
            EXPECT_EQ(error.number(), err::kIllegalFunctionCall);
        }
    }
    // Sums of wedge angles come to a hair over a full turn; that is still a full turn.
    EXPECT_NO_THROW(this->graphics.ellipse(50, 50, 5, -1, 1.0, 0.5, 2 * kPi + 1e-9));
}

TYPED_TEST(Ellipses, HugeShapesClipAndCostOnlyTheirVisibleRows) {
    // The centre lies far off to the left, and only the right end of the circle reaches the
    // screen, at -1000 + 1010 = 10.
    this->graphics.ellipse(-1000, 50, 1010, -1, 1.0);
    EXPECT_EQ(this->display.pixel(10, 50), this->maxColour());
    EXPECT_EQ(this->display.pixel(11, 50), 0);
    // The circle covers the whole screen, so opposite corners must be lit. Walking through all of
    // its two billion rows would bring the test to a crawl.
    this->graphics.filledEllipse(100, 100, 1e9, -1, 1.0);
    EXPECT_EQ(this->display.pixel(0, 0), this->maxColour());
    EXPECT_EQ(this->display.pixel(this->display.width() - 1, this->display.height() - 1),
              this->maxColour());
}

}  // namespace
}  // namespace kv::pc::testing
