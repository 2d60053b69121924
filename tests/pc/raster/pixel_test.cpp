/*
 * Sets and reads single pixels in each memory layout, checking how colours are reduced to the
 * mode's range, how fractional coordinates are rounded and what happens outside the screen.
 */
#include <gtest/gtest.h>

#include "tests/pc/raster/layouts.h"
#include "tests/support/pixel_grid.h"

namespace kv::pc::testing {
namespace {

template <class Layout>
class Pixels : public OnEveryLayout<Layout> {};
TYPED_TEST_SUITE(Pixels, AllLayouts, LayoutName);

TYPED_TEST(Pixels, MinusOneIsTheHighestColourAndOthersAreMasked) {
    this->graphics.pset(0, 0, -1);
    // With highest colours 3, 1 and 15 this passes 5, 3 and 17, and each masks to 1.
    this->graphics.pset(1, 0, this->maxColour() + 2);  // only the mode's bits count: colour 1
    expectPixels(this->display, 0, 0, {"#1."});
    EXPECT_EQ(this->graphics.point(0, 0), this->maxColour());
}

TYPED_TEST(Pixels, CoordinatesAreRoundedHalfToEven) {
    // 2.5 goes down to 2 but 3.5 goes up to 4; rounding halves up would give 3 for the first.
    this->graphics.pset(2.5, 0.5, -1);
    this->graphics.pset(3.5, 1.4999, -1);
    expectPixels(this->display, 0, 0, {"..#..", "....#"});
    EXPECT_EQ(this->graphics.lastPoint(), (Point{4, 1}));
    EXPECT_EQ(this->graphics.point(1.5, 0.2), this->maxColour());  // (2, 0)
}

TYPED_TEST(Pixels, OffTheScreenNothingHappensAndPointIsMinusOne) {
    const std::uint64_t before = this->display.changeCount();
    this->graphics.pset(-1, 0, -1);
    this->graphics.pset(this->display.width(), 0, -1);
    EXPECT_EQ(this->display.changeCount(), before);
    // Rounding comes before the bounds check: -0.6 becomes row -1, which is off the screen.
    EXPECT_EQ(this->graphics.point(0, -0.6), -1);
    EXPECT_EQ(this->graphics.point(0, this->display.height()), -1);
}

}  // namespace
}  // namespace kv::pc::testing
