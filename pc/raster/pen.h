#pragma once

#include <cstdint>

#include "pc/display/display.h"
#include "pc/raster/coordinates.h"

namespace kv::pc {

// How outlines are written: the generators (lines, boxes, ellipses) decide which pixels,
// the pen decides whether a step shows through the style mask and puts the colour there.
class Pen {
public:
    Pen(Display& display, int colour, std::uint16_t style = 0xFFFF)
        : display_(display), colour_(colour), style_(style) {}

    // Bit 15 of the style is step 0, bit 14 step 1, and so on round again after 16.
    void plot(Point point, std::int64_t step) const {
        if ((style_ >> (15 - step % 16)) & 1) display_.setPixel(point.x, point.y, colour_);
    }

private:
    Display& display_;
    int colour_;
    std::uint16_t style_;
};

}  // namespace kv::pc
