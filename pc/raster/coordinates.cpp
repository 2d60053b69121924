#include "pc/raster/coordinates.h"

#include <cmath>
#include <limits>

namespace kv::pc {

int toPixel(double coordinate) {
    // Far-off coordinates only ever clip; pinning them keeps the conversion defined while
    // leaving room for the arithmetic that follows (a radius added to a centre, say).
    constexpr double kLimit = std::numeric_limits<int>::max() / 4;
    if (std::isnan(coordinate)) return 0;
    // The default rounding mode is round-half-to-even, which is what the old platform used.
    const double rounded = std::nearbyint(coordinate);
    if (rounded > kLimit) return static_cast<int>(kLimit);
    if (rounded < -kLimit) return static_cast<int>(-kLimit);
    return static_cast<int>(rounded);
}

}  // namespace kv::pc
