#include "pc/raster/tile.h"

#include <algorithm>

#include "pc/core/dos_error.h"

namespace kv::pc {

namespace {

constexpr std::size_t kMaxRows = 8;
constexpr std::size_t kEgaBytesPerRow = 4;

int positiveModulo(int value, int modulus) {
    const int rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

// One row of a CGA tile: the byte's pixels from the high bits, repeated across 8 pixels.
std::array<std::uint8_t, 8> cgaRow(std::uint8_t byte, int bitsPerPixel) {
    const int pixelsPerByte = 8 / bitsPerPixel;
    const int mask = (1 << bitsPerPixel) - 1;
    std::array<std::uint8_t, 8> row{};
    for (int x = 0; x < 8; ++x) {
        const int shift = 8 - bitsPerPixel * (x % pixelsPerByte + 1);
        row[x] = static_cast<std::uint8_t>((byte >> shift) & mask);
    }
    return row;
}

// One row of an EGA tile: a byte per plane, bit 7 the leftmost pixel.  Plane bytes missing at
// the end of the string count as 0.
std::array<std::uint8_t, 8> egaRow(std::span<const std::uint8_t> planes) {
    std::array<std::uint8_t, 8> row{};
    for (std::size_t plane = 0; plane < planes.size(); ++plane)
        for (int x = 0; x < 8; ++x)
            if ((planes[plane] >> (7 - x)) & 1) row[x] |= static_cast<std::uint8_t>(1 << plane);
    return row;
}

}  // namespace

Tile Tile::fromBytes(ScreenMode mode, std::span<const std::uint8_t> bytes) {
    const bool ega = mode == ScreenMode::kEga640;
    const std::size_t bytesPerRow = ega ? kEgaBytesPerRow : 1;
    const std::size_t rowCount = (bytes.size() + bytesPerRow - 1) / bytesPerRow;
    if (rowCount == 0 || rowCount > kMaxRows) raise(err::kIllegalFunctionCall, "Tile::fromBytes");

    Tile tile;
    for (std::size_t r = 0; r < rowCount; ++r) {
        if (ega) {
            const std::size_t first = r * bytesPerRow;
            tile.rows.push_back(
                egaRow(bytes.subspan(first, std::min(bytesPerRow, bytes.size() - first))));
        } else {
            tile.rows.push_back(cgaRow(bytes[r], geometryOf(mode).bitsPerPixel));
        }
    }
    return tile;
}

int Tile::colourAt(int x, int y) const {
    return rows[static_cast<std::size_t>(positiveModulo(y, static_cast<int>(rows.size())))]
               [static_cast<std::size_t>(positiveModulo(x, 8))];
}

}  // namespace kv::pc
