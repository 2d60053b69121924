/*
 * Checks how colour values become RGB and how a Display turns its registers, palette and pages
 * into an IndexedFrame. The colour tests come first, and the frame tests build on them by stating
 * expected palettes through cgaColour(). A frame is a snapshot: after a change to the display a
 * test calls frame() again to see it. Pixels are written to the active page but frames are taken
 * from the visual page, so the two can differ.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/display/colours.h"
#include "pc/display/display.h"

namespace kv::pc {
namespace {

TEST(Colours, CgaColoursInTheUsualOrder) {
    const std::array<Rgb, 16> expected{{{0, 0, 0},
                                        {0, 0, 170},
                                        {0, 170, 0},
                                        {0, 170, 170},
                                        {170, 0, 0},
                                        {170, 0, 170},
                                        {170, 85, 0},
                                        {170, 170, 170},
                                        {85, 85, 85},
                                        {85, 85, 255},
                                        {85, 255, 85},
                                        {85, 255, 255},
                                        {255, 85, 85},
                                        {255, 85, 255},
                                        {255, 255, 85},
                                        {255, 255, 255}}};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(cgaColour(i), expected[i]) << i;
}

TEST(Colours, EgaValuesAreTwoBitsAGun) {
    // The low three bits add 170 to blue, green and red, and the high three add 85 in the same
    // order: 0b010010 sets both green bits, 170 + 85 = 255.
    EXPECT_EQ(egaColour(0b000001), (Rgb{0, 0, 170}));
    EXPECT_EQ(egaColour(0b001000), (Rgb{0, 0, 85}));
    EXPECT_EQ(egaColour(0b010010), (Rgb{0, 255, 0}));
    EXPECT_EQ(egaColour(0b100000), (Rgb{85, 0, 0}));
    EXPECT_EQ(egaColour(63), (Rgb{255, 255, 255}));

    // Entry 6 is 20, 0b010100: red 170 with green 85, the brown of the CGA set rather than a dark
    // yellow. The bright half starts at 56, 0b111000, which adds 85 to every gun.
    const std::array<int, 16> defaults{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(egaDefaultPaletteEntry(i), defaults[i]) << i;
        EXPECT_EQ(egaColour(defaults[i]), cgaColour(i)) << i;
    }
}

struct SelectCase {
    std::uint8_t value;
    std::array<int, 4> colours;  // CGA colours of indices 0-3
};

// The colour-select register decides all four 320x200 colours: the background from the low
// nibble, the palette from bit 5, brightness from bit 4.
class Cga320Palette : public ::testing::TestWithParam<SelectCase> {};

TEST_P(Cga320Palette, ColourSelectDecidesTheFourColours) {
    Display display(ScreenMode::kCga320);
    // For example 0x3E has low nibble 14 for the background, and bits 4 and 5 both set pick the
    // bright second palette: 11, 13, 15.
    display.setColourSelect(GetParam().value);
    const IndexedFrame frame = display.frame();
    EXPECT_EQ(frame.colours, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(frame.palette[i], cgaColour(GetParam().colours[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Values, Cga320Palette,
    ::testing::Values(SelectCase{0x00, {0, 2, 4, 6}}, SelectCase{0x10, {0, 10, 12, 14}},
                      SelectCase{0x20, {0, 3, 5, 7}}, SelectCase{0x30, {0, 11, 13, 15}},
                      SelectCase{0x21, {1, 3, 5, 7}}, SelectCase{0x1F, {15, 10, 12, 14}},
                      SelectCase{0x3E, {14, 11, 13, 15}}));

TEST(Frame, Cga640ShowsTheSelectedForegroundOnBlack) {
    Display display(ScreenMode::kCga640);
    EXPECT_EQ(display.frame().palette[1], cgaColour(15));
    // In this mode the low nibble sets the foreground, not the background: 0x2E gives 14 for index
    // 1, while index 0 stays black.
    display.setColourSelect(0x2E);
    const IndexedFrame frame = display.frame();
    EXPECT_EQ(frame.colours, 2);
    EXPECT_EQ(frame.palette[0], cgaColour(0));
    EXPECT_EQ(frame.palette[1], cgaColour(14));
}

TEST(Frame, IndicesAreTheVisualPageRowByRow) {
    Display display(ScreenMode::kEga640);
    display.setPixel(3, 0, 9);
    // Drawing moves to page 1 while page 0 is still shown, so the next pixel must not appear in
    // the first frame.
    display.setActivePage(1);
    display.setPixel(1, 2, 12);

    IndexedFrame frame = display.frame();
    ASSERT_EQ(frame.indices.size(), 640u * 350u);
    EXPECT_EQ(frame.indices[3], 9);
    // A pixel's index is y x width + x, here 2 x 640 + 1.
    EXPECT_EQ(frame.indices[2 * 640 + 1], 0);

    // Only the shown page changes; nothing is redrawn, so each page must have kept its own pixel.
    display.setVisualPage(1);
    frame = display.frame();
    EXPECT_EQ(frame.indices[3], 0);
    EXPECT_EQ(frame.indices[2 * 640 + 1], 12);

    Display cga(ScreenMode::kCga320);
    // The last column of the last row is the last index of the frame.
    cga.setPixel(319, 199, 2);
    EXPECT_EQ(cga.frame().indices.back(), 2);
}

TEST(Frame, EgaPaletteAndBackground) {
    Display display(ScreenMode::kEga640);
    IndexedFrame frame = display.frame();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(frame.palette[i], cgaColour(i)) << i;

    display.setPaletteEntry(3, 0b100100);  // red at full
    // The background is stored as palette entry 0, so it takes an EGA value from 0 to 63, while
    // the foreground is an attribute from 0 to 15.
    display.setEgaColours(10, 1);
    frame = display.frame();
    EXPECT_EQ(frame.palette[3], (Rgb{255, 0, 0}));
    EXPECT_EQ(frame.palette[0], (Rgb{0, 0, 170}));  // the background shows through entry 0
    EXPECT_EQ(display.egaForeground(), 10);
    EXPECT_EQ(display.egaBackground(), 1);
    EXPECT_EQ(display.paletteEntry(0), 1);
}

TEST(Frame, PaletteValuesOutOfRangeAreIllegal) {
    Display display(ScreenMode::kEga640);
    // Attributes run from 0 to 15 and values from 0 to 63; each pair breaks one bound and keeps
    // the other number valid.
    for (auto [attribute, value] :
         std::vector<std::pair<int, int>>{{16, 0}, {-1, 0}, {0, 64}, {0, -1}}) {
        EXPECT_THROW(display.setPaletteEntry(attribute, value), DosError);
    }
    EXPECT_THROW(display.setEgaColours(16, 0), DosError);
    EXPECT_THROW(display.setEgaColours(15, 64), DosError);
    // The refused calls that aimed at entry 0 must have left it as it was.
    EXPECT_EQ(display.paletteEntry(0), 0);
}

}  // namespace
}  // namespace kv::pc
