/*
 * Copies rectangles between the screen and Image objects. Both directions check the whole
 * rectangle first and raise an error if any of it is off the screen, so the pixel loops can use
 * the unchecked calls and a refused put leaves the screen as it was.
 */
#include <algorithm>

#include "pc/core/dos_error.h"
#include "pc/raster/graphics.h"

namespace kv::pc {

namespace {

int combine(PutRule rule, int screen, int image, int mask) {
    switch (rule) {
        case PutRule::kReplace: return image;
        // The complement also sets the bits above the mode's colours, so it needs the mask: 5
        // under mask 15 becomes 10.
        case PutRule::kInvert: return ~image & mask;
        case PutRule::kAnd: return screen & image;
        case PutRule::kOr: return screen | image;
        case PutRule::kXor: return screen ^ image;
    }
    return image;
}

}  // namespace

Image Graphics::capture(double x1, double y1, double x2, double y2) const {
    const Point a{toPixel(x1), toPixel(y1)};
    const Point b{toPixel(x2), toPixel(y2)};
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x, b.x);
    const int bottom = std::max(a.y, b.y);
    if (left < 0 || top < 0 || right >= display_.width() || bottom >= display_.height())
        raise(err::kIllegalFunctionCall, "Graphics::capture");

    // Both corners belong to the rectangle, hence the + 1: equal corners capture a single pixel.
    Image image(display_.mode(), right - left + 1, bottom - top + 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.set(x, y, display_.pixelUnchecked(left + x, top + y));
    return image;
}

void Graphics::put(double x, double y, const Image& image, PutRule rule) {
    const std::int64_t left = toPixel(x);
    const std::int64_t top = toPixel(y);
    // The sums are 64-bit and exclusive ends: on a 640-pixel screen an image 40 wide fits at left
    // 600 but not at 601.
    if (left < 0 || top < 0 || left + image.width() > display_.width() ||
        top + image.height() > display_.height())
        raise(err::kIllegalFunctionCall, "Graphics::put");

    const int mask = display_.geometry().maxColour;
    for (int row = 0; row < image.height(); ++row) {
        const int screenY = static_cast<int>(top) + row;
        for (int column = 0; column < image.width(); ++column) {
            const int screenX = static_cast<int>(left) + column;
            const int screen = display_.pixelUnchecked(screenX, screenY);
            // The image's colour is masked because it may come from a mode with more colours than
            // this one.
            display_.setPixelUnchecked(screenX, screenY,
                                       combine(rule, screen, image.at(column, row) & mask, mask));
        }
    }
}

}  // namespace kv::pc
