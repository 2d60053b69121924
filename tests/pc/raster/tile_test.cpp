/*
 * Checks how pattern bytes become rows of eight colours in each screen mode, how those rows repeat
 * across the screen and which byte counts are accepted.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/raster/tile.h"

namespace kv::pc {
namespace {

using Row = std::array<std::uint8_t, 8>;

TEST(Tile, BytesOfEachMode) {
    struct Case {
        ScreenMode mode;
        std::vector<std::uint8_t> bytes;
        std::vector<Row> rows;
    };
    // In the first ega row, plane 0 is 0xFF and gives each pixel 1, plane 1 is 0x0F and adds 2 to
    // the last four, and plane 3 is 0x80 and adds 8 to the first: 9, 1, 1, 1, 3, 3, 3, 3.
    const std::vector<Case> cases{
        // Four 2-bit pixels a byte, repeated to fill the row.
        {ScreenMode::kCga320,
         {0b11100100, 0x55},
         {{3, 2, 1, 0, 3, 2, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1}}},
        {ScreenMode::kCga640, {0b10100001}, {{1, 0, 1, 0, 0, 0, 0, 1}}},
        // Four plane bytes a row; plane bytes missing at the end count as 0.
        {ScreenMode::kEga640,
         {0xFF, 0x0F, 0x00, 0x80, 0x01},
         {{9, 1, 1, 1, 3, 3, 3, 3}, {0, 0, 0, 0, 0, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        const Tile tile = Tile::fromBytes(c.mode, c.bytes);
        EXPECT_EQ(tile.rows, c.rows) << static_cast<int>(c.mode);
    }
}

TEST(Tile, ColourAtRepeatsOverTheScreen) {
    // Three rows, not a power of two, so the row must come from a true remainder and not from
    // masking bits.
    const Tile tile{
        {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 9, 9, 9, 9, 9, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 11}}};
    EXPECT_EQ(tile.colourAt(0, 0), 1);
    EXPECT_EQ(tile.colourAt(9, 3), 2);
    EXPECT_EQ(tile.colourAt(15, 4), 10);
    EXPECT_EQ(tile.colourAt(23, 8), 11);
    // Wraps to column 7 of row 2. The C++ remainder of -1 is -1, which would index before the
    // start if used as it is.
    EXPECT_EQ(tile.colourAt(-1, -1), 11);
}

TEST(Tile, EmptyOrTooLongIsIllegal) {
    struct Case {
        ScreenMode mode;
        std::size_t bytes;
        bool legal;
    };
    // With four plane bytes a row, 32 bytes make eight rows in the EGA mode and a 33rd would begin
    // a ninth.
    for (const Case& c :
         {Case{ScreenMode::kCga320, 0, false}, Case{ScreenMode::kCga320, 8, true},
          Case{ScreenMode::kCga640, 9, false}, Case{ScreenMode::kEga640, 32, true},
          Case{ScreenMode::kEga640, 33, false}, Case{ScreenMode::kEga640, 0, false}}) {
        const std::vector<std::uint8_t> bytes(c.bytes, 0xAA);
        if (c.legal) {
            EXPECT_NO_THROW((void)Tile::fromBytes(c.mode, bytes));
        } else {
            EXPECT_THROW((void)Tile::fromBytes(c.mode, bytes), DosError) << c.bytes;
        }
    }
}

}  // namespace
}  // namespace kv::pc
