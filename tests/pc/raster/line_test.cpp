/*
 * Draws lines, boxes and filled boxes in each memory layout and compares the screen with pictures
 * in which '#' is the mode's highest colour. A style is a 16-bit pattern taken from its highest
 * bit down, one bit a step, starting over after 16 steps. The tests pin down where that pattern
 * starts, how it carries on round a box and that clipping does not shift it.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/pc/raster/layouts.h"
#include "tests/support/pixel_grid.h"

namespace kv::pc::testing {
namespace {

template <class Layout>
class Lines : public OnEveryLayout<Layout> {};
TYPED_TEST_SUITE(Lines, AllLayouts, LayoutName);

struct LineCase {
    Point a, b;
    std::vector<std::string> picture;  // from (0, 0)
};

// The line from (1,1) to (9,4) is halfway between rows 2 and 3 at x = 5. Both directions must
// settle that tie on row 3, so rounding cannot depend on the end drawn from.
TYPED_TEST(Lines, SamePixelsWhicheverEndComesFirst) {
    const std::vector<LineCase> cases{
        {{1, 1},
         {9, 4},
         {"...........", ".##........", "...##......", ".....###...", "........##.",
          "..........."}},
        {{2, 0}, {0, 5}, {"..#", "..#", ".#.", ".#.", "#..", "#.."}},
        {{0, 0}, {3, 3}, {"#...", ".#..", "..#.", "...#"}},
        {{1, 2}, {1, 2}, {"...", "...", ".#."}},
    };
    for (const LineCase& c : cases) {
        for (bool backwards : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "(" << c.a.x << "," << c.a.y << ")-(" << c.b.x
                                              << "," << c.b.y << (backwards ? ") backwards" : ")"));
            // Each direction needs a blank screen, or pixels left by the first drawing would hide
            // gaps in the second.
            Display display(TypeParam::kMode);
            Graphics graphics(display);
            const Point from = backwards ? c.b : c.a;
            const Point to = backwards ? c.a : c.b;
            graphics.line(from.x, from.y, to.x, to.y, -1);
            expectPixels(display, 0, 0, c.picture);
            // The last point is the end given second, even though the pixels do not depend on the
            // order.
            EXPECT_EQ(graphics.lastPoint(), to);
        }
    }
}

TYPED_TEST(Lines, StyleStartsAtTheFirstPoint) {
    this->graphics.line(0, 0, 20, 0, -1, 0xF0F0);
    // Drawn leftwards, so the first four style bits light x = 15 to 12 and the last four leave x =
    // 3 to 0 dark.
    this->graphics.line(15, 1, 0, 1, -1, 0xF0F0);
    this->graphics.line(0, 2, 20, 2, -1, 0xC000);
    this->graphics.line(0, 3, 0, 7, -1, 0xA000);
    expectPixels(this->display, 0, 0,
                 {"####....####....####.", "....####....####.....", "##..............##...",
                  "#....................", ".....................", "#....................",
                  ".....................", "....................."});
}

TYPED_TEST(Lines, ZeroBitsOfTheStyleLeaveThePixelAlone) {
    this->graphics.filledBox(0, 0, 9, 0, -1);
    // Steps 0, 2, 4 and so on paint colour 0; the steps between must keep the filled colour, not
    // be painted as background.
    this->graphics.line(0, 0, 9, 0, 0, 0xAAAA);
    expectPixels(this->display, 0, 0, {".#.#.#.#.#"});
}

TYPED_TEST(Lines, ClippedPartsKeepTheStylePhase) {
    // Steps 0 to 3 fall left of the screen, so x = 0 takes style bit 4, which is 0, and x = 4
    // takes bit 8, which is 1.
    this->graphics.line(-4, 0, 11, 0, -1, 0xF0F0);
    const int right = this->display.width() - 1;
    this->graphics.line(right + 2, 1, right - 9, 1, -1, 0xF0F0);  // steps 0, 1 off screen
    expectPixels(this->display, 0, 0, {"....####...."});
    expectPixels(this->display, right - 9, 1, {"####....##"});
    this->graphics.line(-1000, -1000, 1000, 1000, -1);
    expectPixels(this->display, 0, 0, {"#...####...", ".#..", "..#."});
}

TYPED_TEST(Lines, FarEndsOnlyCostTheVisiblePart) {
    // The ends are 4,000,000,000 steps apart, more than a signed 32-bit int holds and far too many
    // to walk one by one.
    this->graphics.line(-2e9, 5, 2e9, 5, -1);
    for (int x = 0; x < this->display.width(); ++x)
        ASSERT_EQ(this->display.pixel(x, 5), this->maxColour());
    EXPECT_EQ(this->display.pixel(0, 4), 0);
}

TYPED_TEST(Lines, BoxStyleRunsOnRoundTheEdgesFromTheFirstCorner) {
    this->graphics.box(0, 0, 3, 2, -1);
    // The outline has 10 pixels with each corner counted once, so going round either way lights
    // every second one, starting with (5,0).
    this->graphics.box(5, 0, 8, 2, -1, 0xAAAA);
    // Here the first corner is the lower right one, so (13,2) is lit and (10,2), three steps on,
    // is not.
    this->graphics.box(13, 2, 10, 0, -1, 0xAAAA);
    expectPixels(this->display, 0, 0, {"####.#.#...#.#", "#..#....#.#...", "####.#.#...#.#"});
    EXPECT_EQ(this->graphics.lastPoint(), (Point{10, 0}));
}

TYPED_TEST(Lines, FlatBoxesAreLinesWithOneStylePass) {
    // A second pass back along the same row would continue the style at another phase and fill
    // some of the gaps.
    this->graphics.box(0, 0, 9, 0, -1, 0xCCCC);
    this->graphics.box(0, 2, 0, 5, -1, 0xA000);
    expectPixels(
        this->display, 0, 0,
        {"##..##..##", "..........", "#.........", "..........", "#.........", ".........."});
}

TYPED_TEST(Lines, FilledBoxClipsAtTheEdges) {
    // The corners come in reverse order, and only columns 0 to 2 of rows 0 and 1 are on the
    // screen.
    this->graphics.filledBox(2, 1, -5, -5, -1);
    const int right = this->display.width() - 1;
    const int bottom = this->display.height() - 1;
    this->graphics.filledBox(right - 1, bottom, right + 7, bottom + 3, -1);
    expectPixels(this->display, 0, 0, {"###.", "###.", "...."});
    expectPixels(this->display, right - 2, bottom - 1, {"...", ".##"});
}

}  // namespace
}  // namespace kv::pc::testing
