#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "pc/raster/image.h"
#include "tests/pc/raster/layouts.h"
#include "tests/support/pixel_grid.h"

namespace kv::pc::testing {
namespace {

constexpr int kOddWidths[] = {1, 4, 7, 8, 9, 15, 33};

// The same checks on every layout's memory, with the layout's numbers written out by hand in
// its traits, so that a slip in the one description shows as bytes in the wrong place.
template <class Layout>
class EveryLayout : public OnEveryLayout<Layout> {
protected:
    // Where scan line y starts, from the traits alone.
    static std::uint32_t lineStart(int y) {
        if (Layout::kOddLines == 0) return static_cast<std::uint32_t>(y) * 80;
        return static_cast<std::uint32_t>(y & 1) * Layout::kOddLines +
               static_cast<std::uint32_t>(y >> 1) * 80;
    }
    int patternColour(int x) const { return (x * 5 + 1) % (this->maxColour() + 1); }

    // Every byte of the first page a different value, and a different one in each plane, so
    // that a byte written in the wrong place or a bit lost shows.
    void fillDistinct() {
        std::vector<std::uint8_t> bytes(this->display.layout().pageBytes);
        for (int plane = 0; plane < Layout::kPlanes; ++plane) {
            std::uint8_t next = static_cast<std::uint8_t>(plane * 61 + 13);
            for (std::uint8_t& byte : bytes) byte = next += 7;
            this->display.setMapMask(static_cast<std::uint8_t>(1u << plane));
            this->display.writeBytes(0, bytes);
        }
        this->display.setMapMask(0x0F);
    }
    // The first page, plane after plane.
    std::vector<std::vector<std::uint8_t>> pageBytes() {
        std::vector<std::vector<std::uint8_t>> planes;
        for (int plane = 0; plane < Layout::kPlanes; ++plane) {
            this->display.setReadMapSelect(static_cast<std::uint8_t>(plane));
            planes.emplace_back(this->display.layout().pageBytes);
            this->display.readBytes(0, planes.back());
        }
        this->display.setReadMapSelect(0);
        return planes;
    }
    std::vector<int> linePixels(int y) const {
        std::vector<int> pixels;
        for (int x = 0; x < this->display.width(); ++x) pixels.push_back(this->display.pixel(x, y));
        return pixels;
    }
};
TYPED_TEST_SUITE(EveryLayout, AllLayouts, LayoutName);

TYPED_TEST(EveryLayout, DescribesItsMemory) {
    const MemoryLayout& memory = this->display.layout();
    EXPECT_EQ(memory.planes, TypeParam::kPlanes);
    EXPECT_EQ(memory.pixelsPerByte(), TypeParam::kPixelsPerByte);
    EXPECT_EQ(memory.oddLineOffset, TypeParam::kOddLines);
    EXPECT_EQ(memory.bytesPerLine * memory.pixelsPerByte(), this->display.width());
    EXPECT_EQ(memory.colourBits(), this->display.geometry().bitsPerPixel);
}

TYPED_TEST(EveryLayout, RunsOfOddWidthsChangeOnlyTheirOwnBytes) {
    constexpr int kLeft = 3;
    for (int width : kOddWidths) {
        for (int y : {4, 5}) {
            SCOPED_TRACE(::testing::Message() << "width " << width << ", line " << y);
            this->fillDistinct();
            const auto bytesBefore = this->pageBytes();
            std::vector<std::vector<int>> around;
            for (int line = y - 1; line <= y + 1; ++line) around.push_back(this->linePixels(line));

            for (int x = 0; x < width; ++x)
                this->display.setPixelUnchecked(kLeft + x, y, this->patternColour(x));

            for (int x = 0; x < width; ++x) around[1][kLeft + x] = this->patternColour(x);
            for (int line = y - 1; line <= y + 1; ++line)
                EXPECT_EQ(this->linePixels(line), around[line - y + 1]) << "line " << line;
            const std::uint32_t first = this->lineStart(y) + kLeft / TypeParam::kPixelsPerByte;
            const std::uint32_t last =
                this->lineStart(y) + (kLeft + width - 1) / TypeParam::kPixelsPerByte;
            // Only the run's own bytes may differ: put them back and find the first change.
            auto bytesAfter = this->pageBytes();
            for (int plane = 0; plane < TypeParam::kPlanes; ++plane) {
                std::copy(bytesBefore[plane].begin() + first, bytesBefore[plane].begin() + last + 1,
                          bytesAfter[plane].begin() + first);
                if (bytesAfter[plane] == bytesBefore[plane]) continue;
                const auto changed = std::ranges::mismatch(bytesAfter[plane], bytesBefore[plane]);
                ADD_FAILURE() << "plane " << plane << ", offset "
                              << (changed.in1 - bytesAfter[plane].begin());
            }
        }
    }
}

// The byte-wise span fill and whole-page read agree with the pixel-by-pixel ones, at every
// start and width within a byte and across bytes.
TYPED_TEST(EveryLayout, SpansFillAndPagesReadAsSinglePixelsDo) {
    for (int width : kOddWidths) {
        for (int left : {0, 1, 3, 8, 13}) {
            SCOPED_TRACE(::testing::Message() << "width " << width << ", left " << left);
            this->fillDistinct();
            std::vector<std::vector<int>> expected;
            for (int line = 5; line <= 7; ++line) expected.push_back(this->linePixels(line));
            const int colour = this->maxColour();
            for (int x = left; x < left + width; ++x) expected[1][x] = colour;

            this->display.fillSpanUnchecked(6, left, left + width - 1, colour);

            for (int line = 5; line <= 7; ++line)
                EXPECT_EQ(this->linePixels(line), expected[line - 5]) << "line " << line;
            const std::vector<std::uint8_t> page = this->display.activePageColours();
            for (int line = 5; line <= 7; ++line) {
                const auto row = page.begin() + line * this->display.width();
                EXPECT_EQ(std::vector<int>(row, row + this->display.width()),
                          this->linePixels(line))
                    << "line " << line;
            }
        }
    }
}

// A captured row packs its pixels as the display packs a line, so an image taken from the
// left edge is the line's own bytes, plane by plane, cut to whole bytes.
TYPED_TEST(EveryLayout, ImageRowsPackAsDisplayLinesDo) {
    constexpr int kLine = 5;
    for (int width : kOddWidths) {
        SCOPED_TRACE(::testing::Message() << "width " << width);
        Display display(TypeParam::kMode);
        Graphics graphics(display);
        for (int x = 0; x < width; ++x) display.setPixel(x, kLine, this->patternColour(x));
        const std::vector<std::int16_t> words =
            graphics.capture(0, kLine, width - 1, kLine).toWords();

        const int planeRowBytes =
            (width + TypeParam::kPixelsPerByte - 1) / TypeParam::kPixelsPerByte;
        EXPECT_EQ(words[0], width * 8 / TypeParam::kPixelsPerByte);
        EXPECT_EQ(words.size(), 2 + (TypeParam::kPlanes * planeRowBytes + 1) / 2);
        for (int plane = 0; plane < TypeParam::kPlanes; ++plane) {
            display.setReadMapSelect(static_cast<std::uint8_t>(plane));
            for (int i = 0; i < planeRowBytes; ++i) {
                const auto index = static_cast<std::size_t>(plane * planeRowBytes + i);
                const auto word = static_cast<std::uint16_t>(words[2 + index / 2]);
                const int imageByte = index % 2 == 0 ? word & 0xFF : word >> 8;
                EXPECT_EQ(imageByte, display.readByte(this->lineStart(kLine) + i))
                    << "plane " << plane << ", byte " << i;
            }
        }
    }
}

// Cells of two lines from an even and from an odd line, so that each spans both banks of an
// interleaved layout.
TYPED_TEST(EveryLayout, CellsPaintAndReadInBytes) {
    const int lastCell = this->display.width() - 8;
    for (int left : {0, 8, lastCell}) {
        for (int top : {6, 7}) {
            SCOPED_TRACE(::testing::Message() << "x " << left << ", line " << top);
            this->fillDistinct();
            const std::vector<int> above = this->linePixels(top - 1);
            const std::vector<int> below = this->linePixels(top + 2);
            const int leftNeighbour = this->display.pixel(left - 1, top + 1);
            const int rightNeighbour = this->display.pixel(left + 8, top);

            const std::array<std::uint8_t, 2> first{0b10110001, 0b00000001};
            this->display.paintCellUnchecked(left, top, first, 1);
            expectPixels(this->display, left, top, {"1.11...1", ".......1"});
            const std::array<std::uint8_t, 2> second{0b01001110, 0b10000000};
            this->display.paintCellUnchecked(left, top, second, this->maxColour());
            expectPixels(this->display, left, top, {".#..###.", "#......."});
            std::array<std::uint8_t, 2> read{};
            this->display.readLitCellUnchecked(left, top, read);
            EXPECT_EQ(read, second);

            EXPECT_EQ(this->display.pixel(left - 1, top + 1), leftNeighbour);
            EXPECT_EQ(this->display.pixel(left + 8, top), rightNeighbour);
            EXPECT_EQ(this->linePixels(top - 1), above);
            EXPECT_EQ(this->linePixels(top + 2), below);

            // Any colour but 0 counts as lit, whichever planes or bits it has.
            std::array<std::uint8_t, 2> lit{};
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const int colour = this->patternColour(x + left + 3 * y);
                    this->display.setPixel(left + x, top + y, colour);
                    if (colour != 0) lit[y] |= static_cast<std::uint8_t>(0x80u >> x);
                }
            }
            this->display.readLitCellUnchecked(left, top, read);
            EXPECT_EQ(read, lit);
        }
    }
}

TYPED_TEST(EveryLayout, LineCopiesAndClearsCrossTheBanks) {
    Display& display = this->display;
    auto colourAt = [&](int x, int y) { return (x * 3 + y * 7) % (this->maxColour() + 1); };
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < display.width(); ++x) display.setPixel(x, y, colourAt(x, y));
    std::vector<std::vector<int>> lines;
    for (int y = 0; y < 10; ++y) lines.push_back(this->linePixels(y));

    display.copyLinesUnchecked(3, 0, 5);  // odd lines onto even ones and back
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(this->linePixels(y), lines[y < 5 ? y + 3 : y]) << "line " << y;

    display.clearLinesUnchecked(1, 2);
    EXPECT_EQ(this->linePixels(0), lines[3]);
    EXPECT_EQ(this->linePixels(1), std::vector<int>(display.width(), 0));
    EXPECT_EQ(this->linePixels(2), std::vector<int>(display.width(), 0));
    EXPECT_EQ(this->linePixels(3), lines[6]);
}

}  // namespace
}  // namespace kv::pc::testing
