/*
 * Turns real coordinates into pixels and draws points, lines and boxes with them. Outlines go
 * point by point through a Pen, which takes each point's step for the style pattern, while a
 * filled box is clipped first and written unchecked. The drawing calls leave last_ at their final
 * point, even when that lies off the screen.
 */
#include "pc/raster/graphics.h"

#include <algorithm>

#include "pc/raster/line_points.h"
#include "pc/raster/pen.h"

namespace kv::pc {

namespace {

Point pixelOf(double x, double y) { return {toPixel(x), toPixel(y)}; }

}  // namespace

// Kept by reference, so the display must outlive this object.
Graphics::Graphics(Display& display) : display_(display) {}

void Graphics::setLastPoint(double x, double y) { last_ = pixelOf(x, y); }

int Graphics::resolveColour(int colour) const {
    const int maxColour = display_.geometry().maxColour;
    // Bits outside maxColour are dropped, not refused: with a maxColour of 3, colour 6 paints as
    // 2.
    return colour == -1 ? maxColour : colour & maxColour;
}

void Graphics::pset(double x, double y, int colour) {
    last_ = pixelOf(x, y);
    display_.setPixel(last_.x, last_.y, resolveColour(colour));
}

int Graphics::point(double x, double y) const {
    const Point at = pixelOf(x, y);
    return display_.pixel(at.x, at.y);
}

void Graphics::line(double x1, double y1, double x2, double y2, int colour, std::uint16_t style) {
    const Pen pen(display_, resolveColour(colour), style);
    forEachLinePoint(pixelOf(x1, y1), pixelOf(x2, y2), display_.width(), display_.height(),
                     [&](Point p, std::int64_t step) { pen.plot(p, step); });
    last_ = pixelOf(x2, y2);
}

void Graphics::box(double x1, double y1, double x2, double y2, int colour, std::uint16_t style) {
    const Pen pen(display_, resolveColour(colour), style);
    const Point from = pixelOf(x1, y1);
    const Point to = pixelOf(x2, y2);
    last_ = to;
    const int width = display_.width();
    const int height = display_.height();
    if (from.x == to.x || from.y == to.y) {
        // A box without an inside is one line; walking it round would visit pixels twice.
        forEachLinePoint(from, to, width, height,
                         [&](Point p, std::int64_t step) { pen.plot(p, step); });
        return;
    }
    // Round from the first corner along the horizontal edge; each edge leaves its last pixel
    // to the next one, so the pattern runs on without doubling the corners.
    const Point corners[] = {from, {to.x, from.y}, to, {from.x, to.y}, from};
    // Steps of the edges already walked, in 64 bits because the perimeter of a box with pinned
    // corners can exceed int.
    std::int64_t done = 0;
    for (int edge = 0; edge < 4; ++edge) {
        const Point a = corners[edge];
        const Point b = corners[edge + 1];
        // One of the two differences is zero on each edge, so the sum is its signed length. A box
        // from (0, 0) to (3, 2) has edges of 3, 2, 3 and 2 steps, ten pixels in all.
        const std::int64_t length = std::int64_t{b.x} - a.x + b.y - a.y;
        const std::int64_t steps = length < 0 ? -length : length;
        forEachLinePoint(a, b, width, height, [&](Point p, std::int64_t step) {
            if (step < steps) pen.plot(p, done + step);
        });
        done += steps;
    }
}

void Graphics::filledBox(double x1, double y1, double x2, double y2, int colour) {
    const Point a = pixelOf(x1, y1);
    const Point b = pixelOf(x2, y2);
    last_ = b;
    // Clipping here is what allows the unchecked writes below. A box wholly off the left edge, say
    // x from -5 to -2, gives left 0 and right -2, so no column is painted.
    const int left = std::max(std::min(a.x, b.x), 0);
    const int right = std::min(std::max(a.x, b.x), display_.width() - 1);
    const int top = std::max(std::min(a.y, b.y), 0);
    const int bottom = std::min(std::max(a.y, b.y), display_.height() - 1);
    const int paint = resolveColour(colour);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) display_.setPixelUnchecked(x, y, paint);
}

}  // namespace kv::pc
