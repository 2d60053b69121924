#pragma once

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

#include "pc/display/display.h"

namespace kv::pc {

// How a captured image combines with the screen when it is put back.
enum class PutRule { kReplace, kInvert, kAnd, kOr, kXor };

// A rectangle captured from the screen.  Pixels are kept as colour numbers; toWords() and
// fromWords() give the platform's capture layout (a width and height header, then packed
// rows), which block files store word by word.
//
// Layout of the words, little-endian bytes: word 0 is the width in bits (width * bits per
// pixel) on CGA and the width in pixels on EGA; word 1 the height; then each row, byte
// aligned, left pixel in the high bits; an EGA row is four plane rows in plane order 0-3.
class Image {
public:
    Image() = default;
    // Every pixel in `colour` (0: a blank image).
    Image(ScreenMode mode, int width, int height, int colour = 0);

    ScreenMode mode() const { return mode_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Unchecked: the caller keeps 0 <= x < width, 0 <= y < height.
    int at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    void set(int x, int y, int colour) {
        pixels_[indexOf(x, y)] = static_cast<std::uint8_t>(colour);
    }

    std::vector<std::int16_t> toWords() const;
    // Words missing at the end read as 0; a header that is negative or larger than the
    // screen raises error 5.
    static Image fromWords(ScreenMode mode, std::span<const std::int16_t> words);

private:
    std::size_t indexOf(int x, int y) const {
        assert(x >= 0 && y >= 0 && x < width_ && y < height_);
        return static_cast<std::size_t>(y) * width_ + x;
    }

    ScreenMode mode_ = ScreenMode::kEga640;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace kv::pc
