#pragma once

#include <cstdint>
#include <optional>

#include "pc/machine/machine.h"
#include "pc/raster/coordinates.h"

namespace kv {

// How a line series treats points on the zero line.
enum class ZeroHandling { kOff, kJoin, kOmit };

// The look of a line: its colour, style mask and thickness.
struct LineLook {
    int colour = 0;
    std::uint16_t style = 0xFFFF;
    int thickness = 0;
};

// One segment with the line rules: thicker lines are copies of it offset across it, upwards
// and downwards for a flat segment, sideways for a steep one.
void drawSegment(pc::Machine& machine, pc::Point from, pc::Point to, const LineLook& look);

// Joins the points of one series in turn.  The first point is only set as a pixel.  With
// zero handling, points on the zero line are no points of the line: Join bridges them,
// Omit leaves a gap and starts the line again after them.
class LineJoiner {
public:
    LineJoiner(pc::Machine& machine, LineLook look, ZeroHandling zeros, int zeroRow, int leftEdge);

    void add(pc::Point point);

private:
    pc::Machine& machine_;
    LineLook look_;
    ZeroHandling zeros_;
    int zeroRow_;
    int leftEdge_;
    std::optional<pc::Point> previous_;
};

}  // namespace kv
