#pragma once

namespace kv::pc {

// Programs compute coordinates as reals; this is the one place they become pixels.  Halves
// round to even, as the old platform's conversion to integer did.
int toPixel(double coordinate);

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace kv::pc
