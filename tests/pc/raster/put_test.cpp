/*
 * Captures rectangles of the screen as images and puts them back under each combining rule, in
 * each memory layout. Several tests draw a known pattern, capture it, put it elsewhere and read
 * single pixels, so both halves must agree on position and colour. Rectangles that leave the
 * screen must raise an illegal function call, and a refused put must leave the display's change
 * count as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "pc/core/dos_error.h"
#include "tests/pc/raster/layouts.h"
#include "tests/support/pixel_grid.h"

namespace kv::pc::testing {
namespace {

template <class Layout>
class CaptureAndPut : public OnEveryLayout<Layout> {
protected:
    // A pattern in every colour of the mode, different in each row and column.
    int patternColour(int x, int y) const { return (x * 3 + y * 5 + 1) % (this->maxColour() + 1); }

    // Only a DosError is caught, so another exception type still fails the test. A call that
    // returns normally is recorded as a failure, and the checks after it still run.
    void expectError5(auto call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const DosError& error) {
            EXPECT_EQ(error.number(), err::kIllegalFunctionCall);
        }
    }
};
TYPED_TEST_SUITE(CaptureAndPut, AllLayouts, LayoutName);

TYPED_TEST(CaptureAndPut, EachRuleCombinesImageAndScreen) {
    struct Case {
        PutRule rule;
        std::string_view result;  // screen "..##" combined with image ".#.#"
    };
    // Replace and invert ignore what is on the screen: invert gives "#.#." from the image ".#.#"
    // alone. The other three need both operands, and the four columns cover each pairing of lit
    // and dark.
    for (const Case& c :
         {Case{PutRule::kReplace, ".#.#"}, Case{PutRule::kInvert, "#.#."},
          Case{PutRule::kAnd, "...#"}, Case{PutRule::kOr, ".###"}, Case{PutRule::kXor, ".##."}}) {
        Display display(TypeParam::kMode);
        Graphics graphics(display);
        graphics.pset(1, 0, -1);
        graphics.pset(3, 0, -1);
        const Image image = graphics.capture(0, 0, 3, 0);
        // Builds the screen operand "..##" at x = 9 to 12, with dark pixels at 8 and 13 that the
        // comparison below also covers.
        graphics.filledBox(9, 3, 12, 3, 0);
        graphics.filledBox(11, 3, 12, 3, -1);
        graphics.put(9, 3, image, c.rule);
        expectPixels(display, 8, 3, {"." + std::string(c.result) + "."});
    }
}

TYPED_TEST(CaptureAndPut, OddWidthsCrossByteBoundaries) {
    // Source x = 3 and target x = 11 both lie three pixels into a byte, whether a byte holds four
    // pixels or eight, so rows start inside a byte and the widths vary where they end.
    for (int width : {1, 4, 7, 8, 9, 15, 33}) {
        SCOPED_TRACE(::testing::Message() << "width " << width);
        Display display(TypeParam::kMode);
        Graphics graphics(display);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) graphics.pset(3 + x, 2 + y, this->patternColour(x, y));
        // The trip through words also checks that the padding bits at the end of each row do not
        // turn into pixels.
        const Image image =
            Image::fromWords(TypeParam::kMode, graphics.capture(3, 2, 3 + width - 1, 4).toWords());
        ASSERT_EQ(image.width(), width);
        ASSERT_EQ(image.height(), 3);

        // Padding of the highest colour round the target shows any pixel written too far.
        graphics.filledBox(10, 9, 10 + width + 1, 13, -1);
        graphics.put(11, 10, image, PutRule::kReplace);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(display.pixel(11 + x, 10 + y), this->patternColour(x, y))
                    << x << "," << y;
        // The image covers rows 10 to 12, so the frame round it is rows 9 and 13 and the columns
        // 10 and 11 + width.
        for (int y = 9; y <= 13; ++y) {
            EXPECT_EQ(display.pixel(10, y), this->maxColour());
            EXPECT_EQ(display.pixel(11 + width, y), this->maxColour());
        }
        for (int x = 10; x <= 11 + width; ++x) {
            EXPECT_EQ(display.pixel(x, 9), this->maxColour());
            EXPECT_EQ(display.pixel(x, 13), this->maxColour());
        }
    }
}

TYPED_TEST(CaptureAndPut, CaptureTakesCornersInAnyOrder) {
    this->graphics.pset(5, 6, -1);
    // The upper left corner is (4,5) whatever the order given, so the pixel at (5,6) lands at
    // (1,1) in the image.
    const Image image = this->graphics.capture(6, 7, 4, 5);
    ASSERT_EQ(image.width(), 3);
    ASSERT_EQ(image.height(), 3);
    EXPECT_EQ(image.at(1, 1), this->maxColour());
    EXPECT_EQ(image.at(0, 0), 0);
}

TYPED_TEST(CaptureAndPut, APutThatDoesNotFitChangesNothing) {
    this->graphics.pset(0, 0, -1);
    // The image is 4 by 2, so each of the first three puts below sticks out by a single column or
    // row.
    const Image image = this->graphics.capture(0, 0, 3, 1);
    const int width = this->display.width();
    const int height = this->display.height();
    const std::uint64_t before = this->display.changeCount();
    this->expectError5([&] { this->graphics.put(width - 3, 5, image, PutRule::kReplace); });
    this->expectError5([&] { this->graphics.put(5, height - 1, image, PutRule::kXor); });
    this->expectError5([&] { this->graphics.put(-1, 5, image, PutRule::kOr); });
    // -0.6 rounds to -1, so the image would start above the screen.
    this->expectError5([&] { this->graphics.put(5, -0.6, image, PutRule::kOr); });
    EXPECT_EQ(this->display.changeCount(), before);

    // This is the last position that fits, which shows that the limit is not one pixel too strict.
    this->graphics.put(width - 4, height - 2, image, PutRule::kReplace);
    expectPixels(this->display, width - 5, height - 2, {".#...", "....."});
}

TYPED_TEST(CaptureAndPut, CapturingOffTheScreenIsIllegal) {
    const int width = this->display.width();
    this->expectError5([&] { (void)this->graphics.capture(-1, 0, 3, 3); });
    // Columns run from 0 to width - 1, so width itself is already outside.
    this->expectError5([&] { (void)this->graphics.capture(width - 2, 0, width, 3); });
    this->expectError5([&] { (void)this->graphics.capture(0, 0, 3, this->display.height()); });
}

TEST(CaptureAndPutEga, RulesWorkOnAllFourPlanes) {
    Display display(ScreenMode::kEga640);
    Graphics graphics(display);
    graphics.pset(0, 0, 5);
    const Image image = graphics.capture(0, 0, 0, 0);
    // With image colour 5 and screen colour 3: 5 xor 3 is 6, the four-bit inverse of 5 is 10, 5
    // and 3 is 1, 5 or 3 is 7.
    for (auto [rule, expected] : {std::pair{PutRule::kXor, 6}, std::pair{PutRule::kInvert, 10},
                                  std::pair{PutRule::kAnd, 1}, std::pair{PutRule::kOr, 7}}) {
        // The previous rule changed this pixel, so colour 3 has to be restored each time.
        graphics.pset(1, 0, 3);
        graphics.put(1, 0, image, rule);
        EXPECT_EQ(display.pixel(1, 0), expected);
    }
}

}  // namespace
}  // namespace kv::pc::testing
