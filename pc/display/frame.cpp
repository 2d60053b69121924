#include "pc/display/display.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kv::pc {

namespace {

// The three foreground colours of the 320x200 palettes; the intensity bit adds 8 to each.
constexpr int kCga320Palettes[2][3] = {{2, 4, 6}, {3, 5, 7}};

}  // namespace

// The eight pixel bytes a plane byte spreads to (1 bit a pixel), or the four (2 bits), with
// the leftmost pixel first in memory: a row is decoded a byte at a time, with no per-pixel
// arithmetic.
struct SpreadTables {
    std::array<std::uint64_t, 256> oneBit{};
    std::array<std::uint32_t, 256> twoBits{};
    SpreadTables() {
        for (int value = 0; value < 256; ++value) {
            std::array<std::uint8_t, 8> eight{};
            for (int k = 0; k < 8; ++k)
                eight[k] = static_cast<std::uint8_t>((value >> (7 - k)) & 1);
            std::memcpy(&oneBit[value], eight.data(), 8);
            std::array<std::uint8_t, 4> four{};
            for (int k = 0; k < 4; ++k)
                four[k] = static_cast<std::uint8_t>((value >> (6 - 2 * k)) & 3);
            std::memcpy(&twoBits[value], four.data(), 4);
        }
    }
};

namespace {

const SpreadTables& spreadTables() {
    static const SpreadTables tables;
    return tables;
}

}  // namespace

void Display::readPage(int page, std::uint8_t* colours) const {
    const SpreadTables& tables = spreadTables();
    const MemoryLayout& memory = layout();
    const int perByte = memory.pixelsPerByte();
    const std::uint32_t pageStart = static_cast<std::uint32_t>(page) * memory.pageBytes;
    const int bytes = width() / perByte;  // every mode's width is whole bytes
    for (int y = 0; y < height(); ++y) {
        std::uint8_t* row = colours + static_cast<std::size_t>(y) * width();
        const std::uint32_t line = pageStart + memory.lineOffset(y);
        for (int i = 0; i < bytes; ++i) {
            if (perByte == 8) {
                std::uint64_t pixels = 0;
                for (int plane = 0; plane < memory.planes; ++plane)
                    pixels |= tables.oneBit[memory_[plane * memory.planeBytes + line + i]] << plane;
                std::memcpy(row + i * 8, &pixels, 8);
            } else {
                const std::uint32_t pixels = tables.twoBits[memory_[line + i]];
                std::memcpy(row + i * 4, &pixels, 4);
            }
        }
    }
}

std::vector<std::uint8_t> Display::activePageColours() const {
    std::vector<std::uint8_t> colours(static_cast<std::size_t>(width()) * height());
    readPage(activePage_, colours.data());
    return colours;
}

void Display::activePageOtherThan(int colour, std::span<std::uint64_t> other) const {
    const int words = bitRowWords(width());
    std::ranges::fill(other, 0);
    const auto mark = [&](int y, int x) {
        other[static_cast<std::size_t>(y) * words + x / 64] |= std::uint64_t{1} << (x % 64);
    };
    const MemoryLayout& memory = layout();
    if (memory.pixelsPerByte() != 8) {
        const std::vector<std::uint8_t> colours = activePageColours();
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (colours[static_cast<std::size_t>(y) * width() + x] != colour) mark(y, x);
        return;
    }
    // One bit a pixel in every plane: eight pixels are told apart at once.
    static constexpr std::array<std::uint8_t, 256> kReversed = [] {
        std::array<std::uint8_t, 256> reversed{};
        for (int value = 0; value < 256; ++value)
            for (int bit = 0; bit < 8; ++bit)
                if ((value >> bit) & 1) reversed[value] |= static_cast<std::uint8_t>(0x80 >> bit);
        return reversed;
    }();
    // A plane's byte agrees with the colour where it equals the colour's bit in that plane
    // spread over the byte, that is where it is 0 after an exclusive or with it.
    std::array<const std::uint8_t*, 4> planes{};
    std::array<std::uint8_t, 4> colourBits{};
    for (int plane = 0; plane < memory.planes; ++plane) {
        planes[plane] = memory_.data() + plane * memory.planeBytes + activePageStart();
        colourBits[plane] = ((colour >> plane) & 1) != 0 ? 0xFF : 0;
    }
    const int bytes = width() / 8;
    for (int y = 0; y < height(); ++y) {
        std::uint64_t* row = other.data() + static_cast<std::size_t>(y) * words;
        const std::uint32_t line = memory.lineOffset(y);
        for (int i = 0; i < bytes; ++i) {
            std::uint8_t differs = 0;
            for (int plane = 0; plane < memory.planes; ++plane)
                differs |= planes[plane][line + i] ^ colourBits[plane];
            // The leftmost pixel is a byte's high bit on the screen but the low bit here.
            row[i / 8] |= std::uint64_t{kReversed[differs]} << (i % 8 * 8);
        }
    }
}

IndexedFrame Display::frame() const {
    IndexedFrame frame;
    frame.width = width();
    frame.height = height();
    frame.colours = geometry().maxColour + 1;
    frame.indices.resize(static_cast<std::size_t>(frame.width) * frame.height);
    readPage(visualPage_, frame.indices.data());

    switch (mode_) {
        case ScreenMode::kCga320: {
            frame.palette[0] = cgaColour(colourSelect_.colour());
            const int bright = colourSelect_.intensity() ? 8 : 0;
            for (int i = 0; i < 3; ++i)
                frame.palette[i + 1] =
                    cgaColour(kCga320Palettes[colourSelect_.palette()][i] + bright);
            break;
        }
        case ScreenMode::kCga640:
            frame.palette[0] = cgaColour(0);
            frame.palette[1] = cgaColour(colourSelect_.colour());
            break;
        case ScreenMode::kEga640:
            for (int i = 0; i < 16; ++i) frame.palette[i] = egaColour(egaPalette_[i]);
            break;
    }
    return frame;
}

}  // namespace kv::pc
