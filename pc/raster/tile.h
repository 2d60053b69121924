#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "pc/display/display.h"

namespace kv::pc {

// A fill pattern of 1-8 rows, 8 pixels wide, each pixel a colour number.  Tiles are aligned
// to the screen: pixel (x, y) takes row y mod rows, column x mod 8.
struct Tile {
    std::vector<std::array<std::uint8_t, 8>> rows;

    // From the platform's tile bytes, one byte a pixel row except on EGA: on CGA 320 a byte
    // is 4 pixels of 2 bits (high first), repeated to fill 8; on CGA 640 a byte is 8 pixels;
    // on EGA four bytes (planes 0-3) make one row.  An empty string, or one longer than 8 rows,
    // raises error 5.
    static Tile fromBytes(ScreenMode mode, std::span<const std::uint8_t> bytes);
    int colourAt(int x, int y) const;
};

}  // namespace kv::pc
