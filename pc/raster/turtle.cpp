#include <algorithm>
#include <cmath>
#include <numbers>

#include "pc/core/dos_error.h"
#include "pc/raster/graphics.h"
#include "pc/raster/turtle_commands.h"

namespace kv::pc {

namespace {

struct Offset {
    double x;
    double y;
};

// Turns a step counter-clockwise as seen on the screen (whose y grows downwards) and scales
// it.  A unit is scale / 4 pixels, the same across and down: the old command language did not
// correct for the screen's aspect, and the stroke fonts are drawn for square units.
Offset turnAndScale(int x, int y, const TurtleState& state) {
    const double radians = state.angle * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double size = state.scale / 4.0;
    return {(x * c + y * s) * size, (y * c - x * s) * size};
}

// The turtle stays where a 16-bit coordinate reaches; a move beyond is refused, so that no
// string walks the point off into coordinates nothing else can handle.
bool withinReach(double coordinate) {
    return std::abs(coordinate) <= static_cast<double>(kTurtleNumberLimit);
}

}  // namespace

void Graphics::draw(std::string_view commands) {
    double steps = 0;
    for (const TurtleCommand& command : parseTurtleCommands(commands)) {
        switch (command.kind) {
            case TurtleCommand::Kind::kScale: turtle_.scale = command.value; continue;
            case TurtleCommand::Kind::kAngle: turtle_.angle = command.value; continue;
            case TurtleCommand::Kind::kColour: turtle_.colour = command.value; continue;
            case TurtleCommand::Kind::kMoveBy:
            case TurtleCommand::Kind::kMoveTo: break;
        }
        const Point start = last_;
        double x = command.x;
        double y = command.y;
        if (command.kind == TurtleCommand::Kind::kMoveBy) {
            const Offset step = turnAndScale(command.x, command.y, turtle_);
            x = start.x + step.x;
            y = start.y + step.y;
        }
        steps += std::max(std::abs(x - start.x), std::abs(y - start.y));
        if (!withinReach(x) || !withinReach(y) || steps > kTurtleStepBudget) {
            raise(err::kIllegalFunctionCall, "Graphics::draw");
        }
        if (command.penUp) {
            setLastPoint(x, y);
        } else {
            line(start.x, start.y, x, y, turtle_.colour);
        }
        if (command.comeBack) last_ = start;
    }
}

}  // namespace kv::pc
