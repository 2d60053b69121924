/*
 * Converts images between one colour number per pixel and the packed words of a capture.
 * PackedRows says which byte of a row holds a pixel's bits for a plane, and toWords and fromWords
 * both go through it, so writing and reading agree on the layout. Both take the mode's memory
 * layout from geometryOf, so words must be read in a mode with the layout they were written in.
 */
#include "pc/raster/image.h"

#include "pc/core/dos_error.h"

namespace kv::pc {

namespace {

// The packed bytes of an image, as captures lay them out after the two header words: each row
// is one packed row a plane, in plane order, packed as display memory packs a line.
class PackedRows {
public:
    PackedRows(ScreenMode mode, int width)
        : memory_(geometryOf(mode).memory), planeRowBytes_(memory_.bytesFor(width)) {}

    std::size_t rowBytes() const {
        return static_cast<std::size_t>(planeRowBytes_) * memory_.planes;
    }
    // Where pixel x of a row keeps its bits for `plane`: byte index within the row.
    std::size_t byteOf(int x, int plane) const {
        // With 2 bytes a plane row and 8 pixels a byte, pixel 9 of plane 2 is in byte 2 * 2 + 1 =
        // 5.
        return static_cast<std::size_t>(plane) * planeRowBytes_ +
               static_cast<std::size_t>(x / memory_.pixelsPerByte());
    }
    const MemoryLayout& memory() const { return memory_; }

private:
    // Must stay declared before planeRowBytes_, whose initialiser reads it.
    const MemoryLayout& memory_;
    int planeRowBytes_;
};

std::uint8_t byteOfWords(std::span<const std::int16_t> words, std::size_t index) {
    // The index counts from the first byte after the two header words, low byte first: index 3 is
    // the high byte of word 3.
    const std::size_t word = 2 + index / 2;
    if (word >= words.size()) return 0;
    const auto value = static_cast<std::uint16_t>(words[word]);
    return static_cast<std::uint8_t>(index % 2 == 0 ? value & 0xFF : value >> 8);
}

std::int16_t wordAt(std::span<const std::int16_t> words, std::size_t index) {
    return index < words.size() ? words[index] : std::int16_t{0};
}

}  // namespace

Image::Image(ScreenMode mode, int width, int height, int colour)
    : mode_(mode),
      width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, static_cast<std::uint8_t>(colour)) {}

std::vector<std::int16_t> Image::toWords() const {
    const PackedRows layout(mode_, width_);
    const MemoryLayout& memory = layout.memory();
    // Starts at zero because the pixels sharing a byte are ORed in one after another.
    std::vector<std::uint8_t> bytes(layout.rowBytes() * height_, 0);
    for (int y = 0; y < height_; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * layout.rowBytes();
        for (int x = 0; x < width_; ++x)
            for (int plane = 0; plane < memory.planes; ++plane)
                bytes[row + layout.byteOf(x, plane)] |= static_cast<std::uint8_t>(
                    memory.planeBitsOf(at(x, y), plane) << memory.shiftOf(x));
    }

    std::vector<std::int16_t> words;
    words.reserve(2 + (bytes.size() + 1) / 2);
    words.push_back(static_cast<std::int16_t>(width_ * memory.planeBitsPerPixel));
    words.push_back(static_cast<std::int16_t>(height_));
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        // An odd number of bytes leaves the last word half full; its high byte is 0.
        const std::uint16_t high = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        words.push_back(static_cast<std::int16_t>(bytes[i] | (high << 8)));
    }
    return words;
}

Image Image::fromWords(ScreenMode mode, std::span<const std::int16_t> words) {
    const ModeGeometry& geometry = geometryOf(mode);
    const MemoryLayout& memory = geometry.memory;
    const int widthWord = wordAt(words, 0);
    const int height = wordAt(words, 1);
    // Undoes the multiplication in toWords: at 2 bits a pixel, a width word of 20 means 10 pixels.
    const int width = widthWord / memory.planeBitsPerPixel;
    // The sign is tested on the word itself, since -1 / 2 is 0 and would pass as an empty image.
    // The upper limits also bound the allocation below, whatever the header says.
    if (widthWord < 0 || height < 0 || width > geometry.width || height > geometry.height)
        raise(err::kIllegalFunctionCall, "Image::fromWords");

    Image image(mode, width, height);
    const PackedRows layout(mode, width);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * layout.rowBytes();
        for (int x = 0; x < width; ++x) {
            int colour = 0;
            for (int plane = 0; plane < memory.planes; ++plane) {
                const int bits =
                    (byteOfWords(words, row + layout.byteOf(x, plane)) >> memory.shiftOf(x)) &
                    memory.planeMask();
                // Each plane supplies its own share of the colour number, so the shares are ORed
                // together.
                colour |= memory.colourOf(bits, plane);
            }
            image.set(x, y, colour);
        }
    }
    return image;
}

}  // namespace kv::pc
