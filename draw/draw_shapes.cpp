/*
 * Draws the lines, frames and shadows of the tools and does the arithmetic for circles, keeping no
 * state between calls. Thickness comes either from shifted copies of a thin shape or from filled
 * boxes laid along its edges. Sideways thickness is multiplied by f, because pixels are narrower
 * on a 640-pixel screen.
 */
#include "draw/draw_shapes.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr double kAspectStepLimit = 0.6;
constexpr double kSmallStep = 0.1;
constexpr double kLargeStep = 0.3;
constexpr double kLowestAspect = 0.1;

// Draws the shape once in place and then at four diagonal offsets. A size of 2 with f at 2 gives
// offsets of 4 across and 2 down, in each combination of signs; size 0 draws the single shape.
void shiftedCopies(double n, ShapeScale scale, auto&& draw) {
    const double dx = n * scale.f;
    draw(0, 0);
    if (n <= 0) return;
    draw(dx, n);
    draw(-dx, -n);
    draw(dx, -n);
    draw(-dx, n);
}

void drawDotted(pc::Graphics& graphics, int size, double x, double y, double x0, double y0,
                ShapeScale scale, int colour) {
    const int steps = dottedLineSteps(x, y, x0, y0);
    const bool horizontal = y == y0;
    const bool vertical = x == x0;
    const double shiftX = vertical ? size * scale.f : 0;
    const double shiftY = horizontal ? size : 0;
    double fromX = x;
    double fromY = y;
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from the start of the line, so rounding errors do not add up.
        // The division is sound because dottedLineSteps returns at least 1.
        const double toX = std::floor(x + (x0 - x) * i / steps);
        const double toY = std::floor(y + (y0 - y) * i / steps);
        if (i % 2 == 1) {
            if (size == 0) {
                graphics.line(fromX, fromY, toX, toY, colour);
            } else {
                graphics.filledBox(fromX + shiftX, fromY + shiftY, toX, toY, colour);
            }
        }
        fromX = toX;
        fromY = toY;
    }
}

}  // namespace

// Steeper lines get more steps. A horizontal line of 100 pixels has 20 dashes and angle 0, giving
// 11 steps; a vertical one has an angle near 1.56, giving 18. A zero width becomes 1 to avoid
// dividing by zero.
int dottedLineSteps(double x, double y, double x0, double y0) {
    const double length = std::hypot(x - x0, y - y0);
    const double dashes = std::floor(length / 5);
    double w = std::round(x - x0);
    if (w == 0) w = 1;
    const double a = std::fabs(std::atan(std::fabs(y - y0) / w));
    return static_cast<int>(std::floor((dashes + a * dashes / 2) / 2)) + 1;
}

bool drawToolLine(pc::Graphics& graphics, LineType type, int size, double x, double y, double x0,
                  double y0, ShapeScale scale, int colour) {
    if (type == LineType::kDotted) {
        drawDotted(graphics, size, x, y, x0, y0, scale, colour);
        return true;
    }
    if (type == LineType::kLines) {
        shiftedCopies(size, scale, [&](double dx, double dy) {
            graphics.line(x + dx, y + dy, x0 + dx, y0 + dy, colour);
        });
        return true;
    }
    graphics.line(x, y, x0, y0, colour);
    if (size == 0) return true;
    if (y == y0) {
        // The direction of the line picks the side that thickens. With the anchor left of the
        // cursor at y 100, size 3 and k 1, the box covers rows 97 to 100.
        const double side = x0 < x ? -1 : 1;
        graphics.filledBox(x, y + side * size * scale.k, x0, y0, colour);
        return true;
    }
    if (x == x0) {
        const double side = y0 < y ? -1 : 1;
        graphics.filledBox(x + side * size * scale.f, y0, x, y, colour);
        return true;
    }
    return false;
}

void drawFrame(pc::Graphics& graphics, FrameType type, int size, double x, double y, double x0,
               double y0, ShapeScale scale, int colour) {
    if (type == FrameType::kLines) {
        shiftedCopies(size, scale, [&](double dx, double dy) {
            graphics.box(x + dx, y + dy, x0 + dx, y0 + dy, colour);
        });
        return;
    }
    // The sign turns the thickness inward whether the cursor is the top-left or the bottom-right
    // corner. With x 10, x0 50, size 3 and f 2, the side bars cover 10 to 16 and 44 to 50.
    const double t = x <= x0 && y <= y0 ? size : -size;
    graphics.filledBox(x, y, x0, y + t * scale.k, colour);
    graphics.filledBox(x, y0 - t * scale.k, x0, y0, colour);
    graphics.filledBox(x, y, x + t * scale.f, y0, colour);
    graphics.filledBox(x0 - t * scale.f, y, x0, y0, colour);
}

void drawFrameShadow(pc::Graphics& graphics, double x, double y, double x0, double y0,
                     ShapeScale scale, int colour) {
    // The shadow deepens with the frame: a height of 100 with k at 1 gives 3 rows.
    const double down = (y - y0) / 50 + scale.k;
    const double right = 5;
    graphics.line(x, y0 + down, x + right, y0 + down, colour);
    graphics.line(x + right, y0 + down, x + right, y + down, colour);
    graphics.line(x + right, y + down, x0 + right, y + down, colour);
    graphics.line(x0 + right, y + down, x0 + right, y, colour);
    // The fill comes last, since it spreads until it meets this colour. The lines above and the
    // frame's own edges, already on the screen, must close the strip.
    graphics.floodFill(x + 2, y, colour, colour);
}

double circleRadius(double cx, double cy, double x, double y) {
    return std::hypot(cx - x, 1.1 * (cy - y));
}

double nextAspect(double aspect, bool up) {
    // The step depends on the aspect before the change, so up and down do not always cancel: 0.6
    // goes up to 0.7, and 0.7 goes down to 0.4.
    const double step = aspect <= kAspectStepLimit ? kSmallStep : kLargeStep;
    return std::max(kLowestAspect, up ? aspect + step : aspect - step);
}

double startingAspect(int width, int height) {
    // Height is tested first, so a screen of more than 200 lines gets this value whatever its
    // width.
    if (height > 200) return 0.729167;
    return width > 320 ? 0.416666 : 0.8333;
}

}  // namespace kv
