#pragma once

#include <cassert>
#include <cstdint>

namespace kv::pc {

// Where a pixel's bits sit in display memory: the byte (from the start of a page, the same in
// every plane) and how far the bits lie from the low end of that byte.
struct PixelSpot {
    std::uint32_t offset;
    int shift;
};

// How one display mode keeps its pixels in memory.  Every reader and writer of display bytes
// (the adapter itself, tiles, captured images, text cells, copies of the screen) works from
// this, so the packing is worked out in one place.
//
// A pixel's colour is split over `planes` bit planes, `planeBitsPerPixel` bits in each, the
// lowest colour bits in plane 0.  Within a byte the leftmost pixel has the high bits.  Scan
// lines are `bytesPerLine` apart, except that an interleaved layout keeps the odd lines in a
// second bank `oddLineOffset` bytes on.
struct MemoryLayout {
    int planes;
    int planeBitsPerPixel;
    int bytesPerLine;
    std::uint32_t oddLineOffset;  // 0: lines follow one another
    std::uint32_t pageBytes;      // one display page, in each plane
    std::uint32_t planeBytes;     // all the memory of one plane
    std::uint16_t segment;

    constexpr int pixelsPerByte() const { return 8 / planeBitsPerPixel; }
    constexpr int colourBits() const { return planes * planeBitsPerPixel; }
    constexpr int planeMask() const { return (1 << planeBitsPerPixel) - 1; }
    constexpr bool interleaved() const { return oddLineOffset != 0; }

    // The first byte of scan line y within a page.  These sit on every pixel path, so they do
    // their arithmetic in place rather than through the helpers above.
    constexpr std::uint32_t lineOffset(int y) const {
        assert(y >= 0);
        if (oddLineOffset == 0) return static_cast<std::uint32_t>(y) * bytesPerLine;
        return static_cast<std::uint32_t>(y & 1) * oddLineOffset +
               static_cast<std::uint32_t>(y >> 1) * bytesPerLine;
    }
    // The shift of pixel x's bits within its byte.
    constexpr int shiftOf(int x) const {
        return 8 - planeBitsPerPixel * (x % (8 / planeBitsPerPixel) + 1);
    }
    constexpr PixelSpot spotOf(int x, int y) const {
        const int perByte = 8 / planeBitsPerPixel;
        assert(x >= 0 && x < bytesPerLine * perByte);
        return {lineOffset(y) + static_cast<std::uint32_t>(x / perByte), shiftOf(x)};
    }

    // The bits of `colour` that go into `plane`, and the colour those bits stand for.
    constexpr int planeBitsOf(int colour, int plane) const {
        return (colour >> (plane * planeBitsPerPixel)) & planeMask();
    }
    constexpr int colourOf(int bits, int plane) const {
        return bits << (plane * planeBitsPerPixel);
    }

    // The bytes one plane needs for `pixels` pixels packed from a byte boundary.
    constexpr int bytesFor(int pixels) const { return (pixels * planeBitsPerPixel + 7) / 8; }

    // Eight pixels from a byte boundary, one bit each (high bit leftmost), as the bytes of one
    // plane: lit pixels take `planeBits`, the others 0.  The result is a number of
    // `bytesFor(8)` bytes, the first byte the most significant.
    constexpr std::uint16_t spreadEight(std::uint8_t lit, int planeBits) const {
        if (planeBitsPerPixel == 1) return planeBits != 0 ? std::uint16_t{lit} : std::uint16_t{0};
        std::uint32_t spread = 0;
        for (int x = 0; x < 8; ++x)
            if ((lit >> (7 - x)) & 1)
                spread |= static_cast<std::uint32_t>(planeBits)
                          << (16 - planeBitsPerPixel * (x + 1));
        return static_cast<std::uint16_t>(spread >> (16 - 8 * bytesFor(8)));
    }
    // The reverse: which of those eight pixels have any of their bits set in this plane.
    constexpr std::uint8_t litOfEight(std::uint16_t planeBytes) const {
        if (planeBitsPerPixel == 1) return static_cast<std::uint8_t>(planeBytes);
        const std::uint32_t spread = static_cast<std::uint32_t>(planeBytes)
                                     << (16 - 8 * bytesFor(8));
        std::uint8_t lit = 0;
        for (int x = 0; x < 8; ++x)
            if ((spread >> (16 - planeBitsPerPixel * (x + 1))) & planeMask())
                lit |= static_cast<std::uint8_t>(0x80u >> x);
        return lit;
    }
};

// The CGA keeps one 16 KB buffer at segment 0xB800 with the odd scan lines in its second
// 8 KB: two bits a pixel at 320x200, one at 640x200.
inline constexpr MemoryLayout kCga2BitLayout{1, 2, 80, 8192, 16384, 16384, 0xB800};
inline constexpr MemoryLayout kCga1BitLayout{1, 1, 80, 8192, 16384, 16384, 0xB800};
// The EGA keeps four 64 KB bit planes at segment 0xA000, a page every 32 KB.
inline constexpr MemoryLayout kEgaPlanarLayout{4, 1, 80, 0, 0x8000, 65536, 0xA000};

}  // namespace kv::pc
