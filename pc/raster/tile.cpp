#include "pc/raster/tile.h"

#include <algorithm>

#include "pc/core/dos_error.h"

namespace kv::pc {

namespace {

constexpr std::size_t kMaxRows = 8;

int positiveModulo(int value, int modulus) {
    const int rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

// One tile row from its bytes, one a plane (bytes missing at the end count as 0): each byte
// packs pixels as display memory does, repeated across 8 pixels when it holds fewer.
std::array<std::uint8_t, 8> rowOf(const MemoryLayout& memory,
                                  std::span<const std::uint8_t> planes) {
    std::array<std::uint8_t, 8> row{};
    for (std::size_t plane = 0; plane < planes.size(); ++plane)
        for (int x = 0; x < 8; ++x) {
            const int bits = (planes[plane] >> memory.shiftOf(x)) & memory.planeMask();
            row[x] |= static_cast<std::uint8_t>(memory.colourOf(bits, static_cast<int>(plane)));
        }
    return row;
}

}  // namespace

Tile Tile::fromBytes(ScreenMode mode, std::span<const std::uint8_t> bytes) {
    const MemoryLayout& memory = geometryOf(mode).memory;
    const auto bytesPerRow = static_cast<std::size_t>(memory.planes);
    const std::size_t rowCount = (bytes.size() + bytesPerRow - 1) / bytesPerRow;
    if (rowCount == 0 || rowCount > kMaxRows) raise(err::kIllegalFunctionCall, "Tile::fromBytes");

    Tile tile;
    for (std::size_t first = 0; first < bytes.size(); first += bytesPerRow)
        tile.rows.push_back(
            rowOf(memory, bytes.subspan(first, std::min(bytesPerRow, bytes.size() - first))));
    return tile;
}

int Tile::colourAt(int x, int y) const {
    return rows[static_cast<std::size_t>(positiveModulo(y, static_cast<int>(rows.size())))]
               [static_cast<std::size_t>(positiveModulo(x, 8))];
}

}  // namespace kv::pc
