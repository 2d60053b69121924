#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "pc/raster/coordinates.h"

namespace kv::pc {

namespace detail {

// Rounds num / den to the nearest integer, halves upwards; den > 0.
inline std::int64_t roundedQuotient(std::int64_t num, std::int64_t den) {
    const std::int64_t twice = 2 * num + den;
    const std::int64_t quotient = twice / (2 * den);
    return (twice % (2 * den) < 0) ? quotient - 1 : quotient;
}

}  // namespace detail

// Calls visit(point, step) for every point of the line from `from` to `to` that lies on a
// width x height screen; `step` counts the line's points from `from` (0) to `to`, including
// those clipped away, so a style pattern keeps its phase at the edge.
//
// The points are worked out from the end with the smaller coordinate on the line's long
// axis, whichever end comes first, so a line drawn backwards lights the same pixels; only
// the order of the visit (and so the steps) follows the caller's ends.
template <class Visit>
void forEachLinePoint(Point from, Point to, int width, int height, Visit&& visit) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    auto major = [xMajor](Point p) -> std::int64_t { return xMajor ? p.x : p.y; };
    auto minor = [xMajor](Point p) -> std::int64_t { return xMajor ? p.y : p.x; };

    const bool forward = major(from) <= major(to);
    const Point start = forward ? from : to;
    const Point end = forward ? to : from;
    const std::int64_t majorStart = major(start);
    const std::int64_t length = major(end) - majorStart;
    const std::int64_t rise = minor(end) - minor(start);
    const std::int64_t majorLimit = xMajor ? width : height;
    const std::int64_t minorLimit = xMajor ? height : width;

    const std::int64_t first = std::max<std::int64_t>(majorStart, 0);
    const std::int64_t last = std::min<std::int64_t>(major(end), majorLimit - 1);
    for (std::int64_t i = 0; i <= last - first; ++i) {
        const std::int64_t m = forward ? first + i : last - i;
        const std::int64_t n =
            minor(start) +
            (length == 0 ? 0 : detail::roundedQuotient((m - majorStart) * rise, length));
        if (n < 0 || n >= minorLimit) continue;
        const Point point = xMajor ? Point{static_cast<int>(m), static_cast<int>(n)}
                                   : Point{static_cast<int>(n), static_cast<int>(m)};
        visit(point, std::llabs(m - major(from)));
    }
}

}  // namespace kv::pc
