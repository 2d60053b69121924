/*
 * Draws the lines of a series segment by segment. LineJoiner remembers the last accepted point and
 * passes each pair to drawSegment, which thickens the segment according to its slope. Points must
 * therefore be added in drawing order.
 */
#include "graph/types/line_rules.h"

#include <cmath>
#include <cstdlib>

namespace kv {

namespace {

// Segments whose angle from the vertical exceeds this are thickened up and down.
constexpr double kFlatAngle = 0.8;

// With dx 10 and dy 10 the angle is 0.785, still steep; dx 11 makes it 0.833, flat. The dy == 0
// case also avoids a division by zero.
bool isFlat(pc::Point from, pc::Point to) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    // A horizontal segment counts as an angle of 1 radian.
    const double angle = dy == 0 ? 1.0 : std::atan(static_cast<double>(dx) / dy);
    return angle > kFlatAngle;
}

}  // namespace

void drawSegment(pc::Machine& machine, pc::Point from, pc::Point to, const LineLook& look) {
    pc::Graphics& g = machine.graphics;
    g.line(from.x, from.y, to.x, to.y, look.colour, look.style);
    if (look.thickness <= 1) return;
    const bool flat = isFlat(from, to);
    // Thickness 3 runs the offsets from -2 to 2, giving a line five pixels across.
    for (int offset = -(look.thickness - 1); offset <= look.thickness - 1; ++offset) {
        const int dx = flat ? 0 : offset;
        const int dy = flat ? offset : 0;
        g.line(from.x + dx, from.y + dy, to.x + dx, to.y + dy, look.colour, look.style);
    }
}

LineJoiner::LineJoiner(pc::Machine& machine, LineLook look, ZeroHandling zeros, int zeroRow,
                       int leftEdge)
    : machine_(machine), look_(look), zeros_(zeros), zeroRow_(zeroRow), leftEdge_(leftEdge) {}

void LineJoiner::add(pc::Point point) {
    if (zeros_ != ZeroHandling::kOff && point.y == zeroRow_) {
        if (zeros_ == ZeroHandling::kOmit) previous_.reset();
        return;
    }
    if (!previous_) {
        machine_.graphics.pset(point.x, point.y, look_.colour);
    } else {
        pc::Point from = *previous_;
        // Just x is moved to the edge; y stays, so the slope of a segment entering from the left
        // changes.
        if (from.x < leftEdge_) from.x = leftEdge_;
        drawSegment(machine_, from, point, look_);
    }
    previous_ = point;
}

}  // namespace kv
