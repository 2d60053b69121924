#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "pc/raster/coordinates.h"

namespace kv::pc {

// An axis-parallel ellipse on the pixel grid: a pixel belongs to it when its centre lies in
// the ellipse grown by half a pixel, which gives the shapes of the classic midpoint
// algorithm.  The shape is described row by row, so that only the rows on the screen cost
// anything, however large the radii.
struct EllipseShape {
    Point centre;
    std::int64_t radiusX = 0;
    std::int64_t radiusY = 0;

    // How far the ellipse reaches either side of the centre on row dy (|dy| <= radiusY).
    std::int64_t halfWidth(std::int64_t dy) const;
};

namespace detail {

// Calls visit(dy) for the rows of the shape that fall on a screen `height` rows high.
template <class Visit>
void forEachVisibleRow(const EllipseShape& shape, int height, Visit&& visit) {
    const std::int64_t top = std::max<std::int64_t>(-shape.radiusY, -std::int64_t{shape.centre.y});
    const std::int64_t bottom =
        std::min<std::int64_t>(shape.radiusY, std::int64_t{height} - 1 - shape.centre.y);
    for (std::int64_t dy = top; dy <= bottom; ++dy) visit(dy);
}

// Calls visit(x) for x in [x1, x2] clipped to a screen `width` pixels wide.
template <class Visit>
void forEachVisibleColumn(std::int64_t x1, std::int64_t x2, int width, Visit&& visit) {
    for (std::int64_t x = std::max<std::int64_t>(x1, 0); x <= std::min<std::int64_t>(x2, width - 1);
         ++x)
        visit(static_cast<int>(x));
}

}  // namespace detail

// Calls visit(point) for the outline pixels of `shape` on a width x height screen: on each
// row the pixels from where the next row (away from the centre) ends to where this one
// ends, so the outline is closed and one pixel thick.
template <class Visit>
void forEachOutlinePoint(const EllipseShape& shape, int width, int height, Visit&& visit) {
    detail::forEachVisibleRow(shape, height, [&](std::int64_t dy) {
        const std::int64_t row = std::llabs(dy);
        const std::int64_t outer = shape.halfWidth(row);
        const std::int64_t next = row == shape.radiusY ? -1 : shape.halfWidth(row + 1);
        const std::int64_t inner = std::min(next + 1, outer);  // at least the end pixel
        const int y = static_cast<int>(shape.centre.y + dy);
        auto plot = [&](int x) { visit(Point{x, y}); };
        const std::int64_t cx = shape.centre.x;
        detail::forEachVisibleColumn(cx + inner, cx + outer, width, plot);
        // The left half, without the centre column when the right half already has it.
        detail::forEachVisibleColumn(cx - outer, cx - std::max<std::int64_t>(inner, 1), width,
                                     plot);
    });
}

// Calls visit(y, x1, x2) for each row of the filled ellipse on the screen, clipped.
template <class Visit>
void forEachFilledRow(const EllipseShape& shape, int width, int height, Visit&& visit) {
    detail::forEachVisibleRow(shape, height, [&](std::int64_t dy) {
        const std::int64_t reach = shape.halfWidth(std::llabs(dy));
        const std::int64_t x1 = std::max<std::int64_t>(shape.centre.x - reach, 0);
        const std::int64_t x2 = std::min<std::int64_t>(shape.centre.x + reach, width - 1);
        if (x1 <= x2)
            visit(static_cast<int>(shape.centre.y + dy), static_cast<int>(x1),
                  static_cast<int>(x2));
    });
}

}  // namespace kv::pc
