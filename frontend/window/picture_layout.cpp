#include "frontend/window/picture_layout.h"

#include <algorithm>

namespace kv::frontend {

namespace {

// What a window manager's title bar and frame take from the desktop, roughly: the window
// must be open before the window manager tells.
constexpr Size kWindowFrame{16, 48};

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// How many screen widths fit across `room` with the 4:3 picture still fitting its height.
int wholeMultiples(Size room, Size screen) {
    return std::min(room.width / screen.width, 4 * room.height / (3 * screen.width));
}

Size pictureOfWidth(int width) { return {width, width * 3 / 4}; }

}  // namespace

PictureLayout layoutPicture(Size window, Size screen) {
    const int multiple = wholeMultiples(window, screen);
    const Size picture = multiple >= 1
                             ? pictureOfWidth(multiple * screen.width)
                             : pictureOfWidth(std::min(window.width, window.height * 4 / 3));
    const Size prescaled{screen.width * std::max(1, ceilDiv(picture.width, screen.width)),
                         screen.height * std::max(1, ceilDiv(picture.height, screen.height))};
    return {{(window.width - picture.width) / 2, (window.height - picture.height) / 2,
             picture.width, picture.height},
            prescaled};
}

StartingWindow startingWindow(Size screen, int asked, Size usable) {
    const bool measured = usable.width > 0 && usable.height > 0;
    const Size room{usable.width - kWindowFrame.width, usable.height - kWindowFrame.height};
    const int fitting = std::max(1, wholeMultiples(room, screen));
    int scale = asked >= 1 ? asked : fitting;
    if (measured) scale = std::min(scale, fitting);
    return {pictureOfWidth(scale * screen.width), scale, asked > scale};
}

Point screenPixelAt(Point window, const Rect& picture, Size screen) {
    if (picture.width <= 0 || picture.height <= 0) return {0, 0};
    const auto along = [](int offset, int pictureLength, int screenLength) {
        const long pixel = static_cast<long>(offset) * screenLength / pictureLength;
        return static_cast<int>(std::clamp(pixel, 0L, static_cast<long>(screenLength - 1)));
    };
    return {along(window.x - picture.x, picture.width, screen.width),
            along(window.y - picture.y, picture.height, screen.height)};
}

Point windowPointOf(Point pixel, const Rect& picture, Size screen) {
    // The first window point whose pixel is `index`: where the pixel's span begins, rounded up.
    const auto along = [](int index, int pictureStart, int pictureLength, int screenLength) {
        const long span = static_cast<long>(index) * pictureLength;
        return pictureStart + static_cast<int>((span + screenLength - 1) / screenLength);
    };
    return {along(pixel.x, picture.x, picture.width, screen.width),
            along(pixel.y, picture.y, picture.height, screen.height)};
}

}  // namespace kv::frontend
