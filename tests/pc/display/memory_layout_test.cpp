/*
 * Checks where pixels and bytes land in the display's memory in the CGA and EGA modes, by writing
 * through one side (pixels, bytes, page copies) and reading back through the other. Each test
 * builds its own Display, so no picture or register carries over. In the EGA tests the order of
 * calls matters: the map mask steers later byte writes, the read map select steers later byte
 * reads, and the active page steers later pixel calls. Byte offsets count from the start of the
 * segment, whatever page is active.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/display/display.h"

namespace kv::pc {
namespace {

// One pixel to set and the single byte it should change: offset counts from the start of the whole
// CGA buffer, and byte is the full value expected there.
struct CgaCase {
    ScreenMode mode;
    int x, y, colour;
    std::uint32_t offset;
    std::uint8_t byte;
};

// Where single pixels land in the CGA buffer: odd lines in the second 8 KB, 80 bytes a line,
// the leftmost pixel in the high bits.
class CgaLayout : public ::testing::TestWithParam<CgaCase> {};

TEST_P(CgaLayout, PixelLandsInItsByte) {
    const CgaCase& c = GetParam();
    Display display(c.mode);
    display.setPixel(c.x, c.y, c.colour);

    std::vector<std::uint8_t> memory(Display::kCgaBytes);
    display.readBytes(0, memory);
    // Scans the whole buffer, so a pixel that also spills into another byte fails too. ASSERT
    // rather than EXPECT stops at the first wrong byte instead of reporting thousands.
    for (std::uint32_t offset = 0; offset < memory.size(); ++offset)
        ASSERT_EQ(memory[offset], offset == c.offset ? c.byte : 0) << "offset " << offset;
    EXPECT_EQ(display.pixel(c.x, c.y), c.colour);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, CgaLayout,
    ::testing::Values(CgaCase{ScreenMode::kCga640, 0, 0, 1, 0, 0x80},
                      CgaCase{ScreenMode::kCga640, 7, 0, 1, 0, 0x01},
                      CgaCase{ScreenMode::kCga640, 8, 1, 1, 8192 + 1, 0x80},
                      CgaCase{ScreenMode::kCga640, 13, 2, 1, 80 + 1, 0x04},
                      CgaCase{ScreenMode::kCga640, 639, 199, 1, 8192 + 99 * 80 + 79, 0x01},
                      CgaCase{ScreenMode::kCga320, 0, 0, 3, 0, 0xC0},
                      CgaCase{ScreenMode::kCga320, 1, 0, 2, 0, 0x20},
                      CgaCase{ScreenMode::kCga320, 3, 1, 1, 8192, 0x01},
                      CgaCase{ScreenMode::kCga320, 6, 4, 2, 160 + 1, 0x08},
                      CgaCase{ScreenMode::kCga320, 319, 199, 2, 8192 + 99 * 80 + 79, 0x02}));

TEST(CgaLayout, BytesWrittenShowAsPixels) {
    Display display(ScreenMode::kCga320);
    // Row 3 is odd and the second line of its bank, hence 8192 + 80. 0xE4 is 11 10 01 00 in
    // binary, which gives colours 3, 2, 1, 0 from left to right.
    display.writeByte(8192 + 80, 0xE4);  // row 3, pixels 0-3
    EXPECT_EQ(display.pixel(0, 3), 3);
    EXPECT_EQ(display.pixel(1, 3), 2);
    EXPECT_EQ(display.pixel(2, 3), 1);
    EXPECT_EQ(display.pixel(3, 3), 0);
    // Row 2 sits at plain offset 80, so it would light up if the bank offset were dropped.
    EXPECT_EQ(display.pixel(0, 2), 0);
    EXPECT_EQ(display.segment(), 0xB800);
}

TEST(CgaLayout, SettingAPixelKeepsItsNeighbours) {
    Display display(ScreenMode::kCga320);
    display.writeByte(0, 0xFF);
    // Pixel 2 owns bits 3-2 of the byte. Clearing them turns 0xFF into 0xF3, and the 2 left of
    // colour 6 after masking then sets bit 3, giving 0xFB.
    display.setPixel(2, 0, 0);
    EXPECT_EQ(display.readByte(0), 0xF3);
    display.setPixel(2, 0, 6);  // masked to the mode's two bits
    EXPECT_EQ(display.readByte(0), 0xFB);
}

// EGA pixels go into the same bit of the same byte in all four planes, one colour bit each.
TEST(EgaLayout, PixelSetsItsBitInEachPlane) {
    Display display(ScreenMode::kEga640);
    display.setPixel(9, 2, 0b1010);
    // Pixel 9 is the second pixel of byte 1, so its bit is 0x40. Colour 0b1010 has bits 1 and 3
    // set, so planes 1 and 3 hold that bit and planes 0 and 2 stay empty.
    const std::uint32_t offset = 2 * 80 + 1;
    const std::array<std::uint8_t, 4> expected{0x00, 0x40, 0x00, 0x40};
    for (std::uint8_t plane = 0; plane < 4; ++plane) {
        display.setReadMapSelect(plane);
        EXPECT_EQ(display.readByte(offset), expected[plane]) << "plane " << int{plane};
        EXPECT_EQ(display.readByte(offset - 1), 0) << "plane " << int{plane};
    }
    EXPECT_EQ(display.pixel(9, 2), 0b1010);
    EXPECT_EQ(display.segment(), 0xA000);
}

TEST(EgaLayout, MapMaskChoosesThePlanesAByteWriteReaches) {
    Display display(ScreenMode::kEga640);
    // Puts a bit in plane 3 before the mask shuts that plane out. The byte write then reaches
    // planes 0 and 2 alone, so pixel 0 must keep its old bit and read 0b1101, while pixels 1-3
    // read 0b0101.
    display.setPixel(0, 0, 0b1000);
    display.setMapMask(0b0101);
    display.writeByte(0, 0xF0);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(display.pixel(x, 0), x == 0 ? 0b1101 : 0b0101);
    for (int x = 4; x < 8; ++x) EXPECT_EQ(display.pixel(x, 0), 0) << x;
}

TEST(EgaLayout, ReadMapSelectChoosesThePlaneAByteReadReturns) {
    Display display(ScreenMode::kEga640);
    // With colour equal to x, plane n holds bit n of the numbers 0-7: plane 0 alternates, plane 1
    // changes every two pixels, plane 2 every four, and plane 3 stays empty. Row 349 is the last
    // one on the screen.
    for (int x = 0; x < 8; ++x) display.setPixel(x, 349, x);  // colours 0-7
    const std::uint32_t offset = 349 * 80;
    const std::array<std::uint8_t, 4> expected{0b01010101, 0b00110011, 0b00001111, 0};
    for (std::uint8_t plane = 0; plane < 4; ++plane) {
        display.setReadMapSelect(plane);
        std::array<std::uint8_t, 1> bytes{};
        display.readBytes(offset, bytes);
        EXPECT_EQ(bytes[0], expected[plane]) << "plane " << int{plane};
    }
}

TEST(EgaLayout, PagesSitAt0x8000InEveryPlane) {
    Display display(ScreenMode::kEga640);
    display.setActivePage(1);
    // Colour 15 sets the bit in all four planes, so each plane can be checked for 0x80 at page 1's
    // row 1 and for nothing at the same place in page 0.
    display.setPixel(0, 1, 15);
    EXPECT_EQ(display.pixel(0, 1), 15);
    display.setActivePage(0);
    EXPECT_EQ(display.pixel(0, 1), 0);
    for (std::uint8_t plane = 0; plane < 4; ++plane) {
        display.setReadMapSelect(plane);
        EXPECT_EQ(display.readByte(0x8000 + 80), 0x80);
        EXPECT_EQ(display.readByte(80), 0x00);
    }
}

TEST(EgaLayout, CopyPageCopiesEveryPlaneOfThePage) {
    Display display(ScreenMode::kEga640);
    display.setPixel(639, 349, 9);
    display.setMapMask(0b0100);
    // The visible rows end at 350 * 80 = 28000 bytes, but the page runs to 0x7FFF, so a copy of
    // just the picture would lose this byte.
    display.writeByte(0x7FFF, 0xAA);  // past the visible rows, still part of the page
    // The map mask still lets byte writes reach plane 2 alone. Colour 9 lies in planes 0 and 3, so
    // it arrives only if the copy pays no heed to the mask.
    display.copyPage(0, 1);

    display.setActivePage(1);
    EXPECT_EQ(display.pixel(639, 349), 9);
    display.setReadMapSelect(2);
    EXPECT_EQ(display.readByte(0xFFFF), 0xAA);

    display.setPixel(0, 0, 4);
    display.copyPage(1, 0);
    display.setActivePage(0);
    EXPECT_EQ(display.pixel(0, 0), 4);
}

TEST(EgaLayout, ClearEmptiesOnlyTheActivePage) {
    Display display(ScreenMode::kEga640);
    display.setPixel(5, 5, 3);
    // Gives both pages the same pixel, so the one left in page 0 shows that the clear stopped at
    // the page border.
    display.copyPage(0, 1);
    display.setActivePage(1);
    display.clear();
    EXPECT_EQ(display.pixel(5, 5), 0);
    display.setActivePage(0);
    EXPECT_EQ(display.pixel(5, 5), 3);
}

TEST(Pages, PagesTheModeDoesNotHaveAreIllegal) {
    Display ega(ScreenMode::kEga640);
    Display cga(ScreenMode::kCga640);
    // Passes only if the call raises a DosError with the illegal function call number. A call that
    // returns is reported here, and an exception of another type escapes and fails the test.
    auto expectError5 = [](auto call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const DosError& error) {
            EXPECT_EQ(error.number(), err::kIllegalFunctionCall);
        }
    };
    expectError5([&] { ega.setActivePage(2); });
    expectError5([&] { ega.setVisualPage(-1); });
    expectError5([&] { ega.copyPage(0, 2); });
    expectError5([&] { cga.setActivePage(1); });
    expectError5([&] { cga.copyPage(1, 0); });
    // Page 0 copied onto itself is legal even in a mode with a single page.
    EXPECT_NO_THROW(cga.copyPage(0, 0));
}

TEST(ByteAccess, OffsetsWrapInsideTheSegment) {
    Display cga(ScreenMode::kCga640);
    cga.writeByte(Display::kCgaBytes + 3, 0x5A);  // the CGA's 16 KB show twice in its window
    EXPECT_EQ(cga.readByte(3), 0x5A);

    Display ega(ScreenMode::kEga640);
    const std::array<std::uint8_t, 2> bytes{0x11, 0x22};
    // A block write that starts at the last byte of the segment must carry on at offset 0, so the
    // wrap applies to each byte and not just to the start.
    ega.writeBytes(0xFFFF, bytes);
    EXPECT_EQ(ega.readByte(0xFFFF), 0x11);
    EXPECT_EQ(ega.readByte(0), 0x22);
}

TEST(PixelAccess, OutsideTheScreenReadsMinusOneAndIgnoresWrites) {
    for (ScreenMode mode : {ScreenMode::kCga320, ScreenMode::kCga640, ScreenMode::kEga640}) {
        Display display(mode);
        // The change count shows that the writes were dropped without a search through memory.
        // Width and height are themselves the first coordinates outside the screen.
        const std::uint64_t before = display.changeCount();
        display.setPixel(-1, 0, 1);
        display.setPixel(0, display.height(), 1);
        display.setPixel(display.width(), 0, 1);
        EXPECT_EQ(display.changeCount(), before);
        EXPECT_EQ(display.pixel(-1, 0), -1);
        EXPECT_EQ(display.pixel(display.width(), display.height() - 1), -1);
        EXPECT_EQ(display.pixel(0, -1), -1);
    }
}

}  // namespace
}  // namespace kv::pc
