/*
 * Checks what a mode switch keeps and resets, the fixed geometry of each mode, and the change
 * count that tells whether the display was altered. Selecting the current mode again leaves
 * everything alone, while a different mode wipes memory and puts the registers back to that mode's
 * defaults. The tests that look for a reset must therefore pass through another mode first.
 */
#include <gtest/gtest.h>

#include "pc/display/display.h"

namespace kv::pc {
namespace {

TEST(Mode, SelectingTheCurrentModeAgainKeepsThePictureAndRegisters) {
    Display display(ScreenMode::kEga640);
    display.setPixel(10, 10, 7);
    display.setEgaColours(14, 1);
    display.setVisualPage(1);
    display.setMode(ScreenMode::kEga640);
    EXPECT_EQ(display.pixel(10, 10), 7);
    EXPECT_EQ(display.egaForeground(), 14);
    EXPECT_EQ(display.visualPage(), 1);
}

TEST(Mode, AnotherModeClearsMemoryAndResetsRegisters) {
    Display display(ScreenMode::kCga640);
    display.setPixel(10, 10, 1);
    display.setColourSelect(0x04);

    display.setMode(ScreenMode::kCga320);
    EXPECT_EQ(display.pixel(10, 10), 0);
    EXPECT_EQ(display.readByte(5 * 80 + 2), 0);
    EXPECT_EQ(display.colourSelect().value, 0x30);  // palette 1, bright, black background

    display.setMode(ScreenMode::kEga640);
    display.setActivePage(1);
    display.setPixel(1, 1, 5);
    display.setPaletteEntry(5, 40);
    display.setMapMask(1);
    display.setReadMapSelect(3);

    // The detour through a CGA mode is needed: selecting EGA while still in EGA would keep the
    // page, palette and plane registers set above.
    display.setMode(ScreenMode::kCga640);
    EXPECT_EQ(display.colourSelect().value, 0x0F);  // white foreground
    display.setMode(ScreenMode::kEga640);
    EXPECT_EQ(display.activePage(), 0);
    EXPECT_EQ(display.paletteEntry(5), 5);
    EXPECT_EQ(display.mapMask().planes, 0x0F);
    EXPECT_EQ(display.readMapSelect().plane, 0);
    // The switch made page 0 active again, so page 1 has to be selected to see that its pixel is
    // gone too.
    display.setActivePage(1);
    EXPECT_EQ(display.pixel(1, 1), 0);
}

TEST(Mode, GeometryOfEachMode) {
    struct Case {
        ScreenMode mode;
        int width, height, bits, columns, cell, maxColour, pages;
        double aspect;
    };
    // The aspects equal height / width * 4 / 3, for example 350 / 640 * 4 / 3 = 0.7291667. That
    // value is rounded to seven places, hence the tolerance below.
    for (const Case& c : {Case{ScreenMode::kCga320, 320, 200, 2, 40, 8, 3, 1, 5.0 / 6.0},
                          Case{ScreenMode::kCga640, 640, 200, 1, 80, 8, 1, 1, 5.0 / 12.0},
                          Case{ScreenMode::kEga640, 640, 350, 4, 80, 14, 15, 2, 0.7291667}}) {
        const ModeGeometry& g = geometryOf(c.mode);
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, c.height);
        EXPECT_EQ(g.bitsPerPixel, c.bits);
        EXPECT_EQ(g.textColumns, c.columns);
        EXPECT_EQ(g.cellHeight, c.cell);
        EXPECT_EQ(g.maxColour, c.maxColour);
        EXPECT_EQ(g.pages, c.pages);
        EXPECT_NEAR(g.defaultAspect, c.aspect, 1e-6);
    }
}

TEST(Mode, EveryChangeCounts) {
    Display display(ScreenMode::kEga640);
    std::uint64_t seen = display.changeCount();
    // Tells whether the count has grown since the last call, then moves the mark forward, so each
    // check covers just the step before it. The last check, with nothing in between, must be
    // false.
    auto changed = [&] {
        const bool more = display.changeCount() > seen;
        seen = display.changeCount();
        return more;
    };
    display.setPixel(0, 0, 1);
    EXPECT_TRUE(changed());
    display.writeByte(0, 1);
    EXPECT_TRUE(changed());
    display.setVisualPage(1);
    EXPECT_TRUE(changed());
    display.setPaletteEntry(1, 9);
    EXPECT_TRUE(changed());
    display.copyPage(0, 1);
    EXPECT_TRUE(changed());
    display.setMode(ScreenMode::kCga320);
    EXPECT_TRUE(changed());
    display.setColourSelect(0x01);
    EXPECT_TRUE(changed());
    EXPECT_FALSE(changed());
}

}  // namespace
}  // namespace kv::pc
