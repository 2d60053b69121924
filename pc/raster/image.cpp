#include "pc/raster/image.h"

#include "pc/core/dos_error.h"

namespace kv::pc {

namespace {

// The packed bytes of an image, as captures lay them out after the two header words.
class PackedRows {
public:
    PackedRows(ScreenMode mode, int width)
        : ega_(mode == ScreenMode::kEga640),
          bitsPerPixel_(ega_ ? 1 : geometryOf(mode).bitsPerPixel),
          planeCount_(ega_ ? 4 : 1),
          planeRowBytes_((width * bitsPerPixel_ + 7) / 8) {}

    std::size_t rowBytes() const { return static_cast<std::size_t>(planeRowBytes_) * planeCount_; }

    // Where pixel x of a row keeps its bits for `plane`: byte index within the row and shift.
    std::size_t byteOf(int x, int plane) const {
        return static_cast<std::size_t>(plane) * planeRowBytes_ +
               static_cast<std::size_t>(x * bitsPerPixel_ / 8);
    }
    int shiftOf(int x) const { return 8 - bitsPerPixel_ * (x % (8 / bitsPerPixel_) + 1); }

    // The bits of `colour` that belong to `plane`, and back.
    int bitsFor(int colour, int plane) const {
        return ega_ ? (colour >> plane) & 1 : colour & ((1 << bitsPerPixel_) - 1);
    }
    int colourFrom(int bits, int plane) const { return ega_ ? bits << plane : bits; }
    int planes() const { return planeCount_; }
    int mask() const { return (1 << bitsPerPixel_) - 1; }

private:
    bool ega_;
    int bitsPerPixel_;
    int planeCount_;
    int planeRowBytes_;
};

std::uint8_t byteOfWords(std::span<const std::int16_t> words, std::size_t index) {
    const std::size_t word = 2 + index / 2;
    if (word >= words.size()) return 0;
    const auto value = static_cast<std::uint16_t>(words[word]);
    return static_cast<std::uint8_t>(index % 2 == 0 ? value & 0xFF : value >> 8);
}

std::int16_t wordAt(std::span<const std::int16_t> words, std::size_t index) {
    return index < words.size() ? words[index] : std::int16_t{0};
}

}  // namespace

Image::Image(ScreenMode mode, int width, int height)
    : mode_(mode),
      width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, 0) {}

std::vector<std::int16_t> Image::toWords() const {
    const PackedRows layout(mode_, width_);
    std::vector<std::uint8_t> bytes(layout.rowBytes() * height_, 0);
    for (int y = 0; y < height_; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * layout.rowBytes();
        for (int x = 0; x < width_; ++x)
            for (int plane = 0; plane < layout.planes(); ++plane)
                bytes[row + layout.byteOf(x, plane)] |=
                    static_cast<std::uint8_t>(layout.bitsFor(at(x, y), plane) << layout.shiftOf(x));
    }

    const bool ega = mode_ == ScreenMode::kEga640;
    std::vector<std::int16_t> words;
    words.reserve(2 + (bytes.size() + 1) / 2);
    words.push_back(
        static_cast<std::int16_t>(ega ? width_ : width_ * geometryOf(mode_).bitsPerPixel));
    words.push_back(static_cast<std::int16_t>(height_));
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const std::uint16_t high = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        words.push_back(static_cast<std::int16_t>(bytes[i] | (high << 8)));
    }
    return words;
}

Image Image::fromWords(ScreenMode mode, std::span<const std::int16_t> words) {
    const ModeGeometry& geometry = geometryOf(mode);
    const bool ega = mode == ScreenMode::kEga640;
    const int widthWord = wordAt(words, 0);
    const int height = wordAt(words, 1);
    const int width = ega ? widthWord : widthWord / geometry.bitsPerPixel;
    if (widthWord < 0 || height < 0 || width > geometry.width || height > geometry.height)
        raise(err::kIllegalFunctionCall, "Image::fromWords");

    Image image(mode, width, height);
    const PackedRows layout(mode, width);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * layout.rowBytes();
        for (int x = 0; x < width; ++x) {
            int colour = 0;
            for (int plane = 0; plane < layout.planes(); ++plane) {
                const int bits =
                    (byteOfWords(words, row + layout.byteOf(x, plane)) >> layout.shiftOf(x)) &
                    layout.mask();
                colour |= layout.colourFrom(bits, plane);
            }
            image.set(x, y, colour);
        }
    }
    return image;
}

}  // namespace kv::pc
