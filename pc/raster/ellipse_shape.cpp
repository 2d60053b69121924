#include "pc/raster/ellipse_shape.h"

#include <cmath>

namespace kv::pc {

std::int64_t EllipseShape::halfWidth(std::int64_t dy) const {
    // With integer radii a pixel centre never lies exactly on the grown ellipse, so the
    // floor below has no ties to get wrong.
    const double grownX = static_cast<double>(radiusX) + 0.5;
    const double grownY = static_cast<double>(radiusY) + 0.5;
    const double share = static_cast<double>(dy) / grownY;
    return static_cast<std::int64_t>(std::floor(grownX * std::sqrt(1.0 - share * share)));
}

}  // namespace kv::pc
