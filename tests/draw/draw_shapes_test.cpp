#include "draw/draw_shapes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "draw/block_file.h"
#include "pc/display/display.h"
#include "pc/raster/graphics.h"
#include "tests/pc/files/raises_dos_error.h"
#include "tests/support/pixel_grid.h"

namespace kv {
namespace {

using pc::ScreenMode;

int litPixels(const pc::Display& display) {
    int lit = 0;
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x) lit += display.pixel(x, y) != 0;
    return lit;
}

TEST(DrawShapesTest, LineTypesAndSizes) {
    struct Case {
        LineType type;
        int size;
        double x, y, x0, y0;
        int lit;     // pixels the line lights on a 320x200 screen
        bool taken;  // false: a thick slanted line, thin only
    };
    const Case cases[] = {
        {LineType::kSolid, 0, 10, 50, 20, 60, 11, true},
        {LineType::kLines, 0, 10, 50, 20, 60, 11, true},
        {LineType::kSolid, 2, 10, 50, 20, 50, 33, true},   // horizontal: a bar 3 rows high
        {LineType::kSolid, 2, 10, 50, 10, 60, 33, true},   // vertical: a bar 3 columns wide
        {LineType::kSolid, 2, 10, 50, 20, 60, 11, false},  // slanted: refused
        {LineType::kLines, 1, 10, 50, 20, 50, 37, true},   // five copies, two rows overlap
    };
    for (const Case& c : cases) {
        pc::Display display(ScreenMode::kCga320);
        pc::Graphics graphics(display);
        EXPECT_EQ(drawToolLine(graphics, c.type, c.size, c.x, c.y, c.x0, c.y0, {1, 1}, 3), c.taken);
        EXPECT_EQ(litPixels(display), c.lit) << static_cast<int>(c.type) << " size " << c.size;
    }
}

TEST(DrawShapesTest, DottedLineDashesOnTheOddSteps) {
    EXPECT_EQ(dottedLineSteps(10, 100, 110, 100), 11);
    EXPECT_GT(dottedLineSteps(100, 10, 100, 110), 11);
    pc::Display display(ScreenMode::kCga320);
    pc::Graphics graphics(display);
    drawToolLine(graphics, LineType::kDotted, 0, 10, 100, 110, 100, {1, 1}, 3);
    // Steps of 100/11 pixels from x = 10: dashes 10-19, 28-37, ..., gaps between.
    for (const int x : {10, 15, 19, 28, 37, 46, 101, 110}) EXPECT_EQ(display.pixel(x, 100), 3) << x;
    for (const int x : {23, 41, 59, 96}) EXPECT_EQ(display.pixel(x, 100), 0) << x;
}

TEST(DrawShapesTest, EllipseAspectSteps) {
    double narrow = startingAspect(320, 200);
    EXPECT_DOUBLE_EQ(narrow, 0.8333);
    narrow = nextAspect(narrow, true);
    EXPECT_NEAR(narrow, 1.1333, 1e-9);
    EXPECT_NEAR(nextAspect(narrow, true), 1.4333, 1e-9);
    double wide = startingAspect(640, 200);
    for (const double expected : {0.516666, 0.616666, 0.916666}) {
        wide = nextAspect(wide, true);
        EXPECT_NEAR(wide, expected, 1e-9);
    }
    double low = startingAspect(640, 200);
    for (int i = 0; i < 10; ++i) low = nextAspect(low, false);
    EXPECT_DOUBLE_EQ(low, 0.1);  // never flatter than a tenth
    EXPECT_DOUBLE_EQ(startingAspect(640, 350), 0.729167);
}

TEST(BlockFileTest, HoldsTheWholeImageAndAtLeastTheOldCount) {
    pc::Display display(ScreenMode::kCga640);
    pc::Graphics graphics(display);
    for (int i = 0; i < 101; ++i) graphics.pset(10 + (i % 3), 20 + i, (i % 2));
    graphics.box(50, 50, 150, 100, 1);

    // A 100 x 50 block: the old program's 358 words, the image's 334 first.
    const pc::Image wide = graphics.capture(50, 50, 150, 100);
    const std::string wideText = blockFileText(wide, 100 * 50);
    EXPECT_EQ(std::count(wideText.begin(), wideText.end(), '\n'), 358);

    // A thin 2 x 100 block needs more words than the old count of 15: it keeps them all.
    const pc::Image thin = graphics.capture(10, 20, 12, 120);
    const std::string thinText = blockFileText(thin, 2 * 100);
    EXPECT_EQ(std::count(thinText.begin(), thinText.end(), '\n'),
              static_cast<long>(thin.toWords().size()));
    const pc::Image back = readBlockFile(thinText, ScreenMode::kCga640);
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 101);
    for (int y = 0; y < 101; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(back.at(x, y), thin.at(x, y)) << x << "," << y;
}

TEST(BlockFileTest, RefusesAHeaderItsDataDoesNotFill) {
    // 100 pixels wide and 50 high, with the words of one row only.
    std::string text = "100\r\n50\r\n";
    for (int i = 0; i < 7; ++i) text += "-1\r\n";
    EXPECT_TRUE(pc::raisesDosError(5, [&] { (void)readBlockFile(text, ScreenMode::kCga640); }));
    EXPECT_TRUE(
        pc::raisesDosError(5, [] { (void)readBlockFile("9999\r\n1\r\n", ScreenMode::kCga640); }));
}

}  // namespace
}  // namespace kv
