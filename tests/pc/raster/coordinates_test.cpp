/*
 * Checks the conversion of floating-point coordinates to whole pixels, for exact halves, ordinary
 * fractions, and values no int can hold.
 */
#include <gtest/gtest.h>

#include <limits>

#include "pc/raster/coordinates.h"

namespace kv::pc {
namespace {

TEST(ToPixel, RoundsHalvesToEven) {
    struct Case {
        double coordinate;
        int pixel;
    };
    // 1.5 goes up and 2.5 down, both to 2; 2.4999 and 2.5001 show that only exact halves go by
    // evenness.
    for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2},
                          Case{2.4999, 2}, Case{2.5001, 3}, Case{-3.7, -4}, Case{199.0, 199}})
        EXPECT_EQ(toPixel(c.coordinate), c.pixel) << c.coordinate;
}

TEST(ToPixel, FarCoordinatesStayFarWithoutOverflow) {
    // Converting a double this large straight to int is undefined in C++, so the value has to be
    // limited beforehand.
    EXPECT_GT(toPixel(1e300), 1'000'000);
    EXPECT_LT(toPixel(-1e300), -1'000'000);
    EXPECT_GT(toPixel(std::numeric_limits<double>::infinity()), 1'000'000);
    EXPECT_EQ(toPixel(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace kv::pc
