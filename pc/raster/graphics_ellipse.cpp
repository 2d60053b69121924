#include <cmath>

#include "pc/core/dos_error.h"
#include "pc/raster/ellipse_shape.h"
#include "pc/raster/graphics.h"
#include "pc/raster/line_points.h"
#include "pc/raster/pen.h"

namespace kv::pc {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
// Callers add up parts of a turn (the wedges of a pie); a sum a hair past a full turn is
// still a full turn, not an error.
constexpr double kAngleSlack = 1e-6;

EllipseShape shapeOf(double cx, double cy, double radius, double aspect) {
    if (!(radius >= 0) || !(aspect >= 0)) raise(err::kIllegalFunctionCall, "Graphics::ellipse");
    const double radiusX = aspect <= 1 ? radius : radius / aspect;
    const double radiusY = aspect <= 1 ? radius * aspect : radius;
    return {{toPixel(cx), toPixel(cy)}, toPixel(radiusX), toPixel(radiusY)};
}

// One end of an arc: its size is the angle where the arc ends, a minus sign asks for the
// radius to the centre there as well.
struct ArcEnd {
    double angle;
    bool radius;
};

ArcEnd arcEnd(double value) {
    if (!(std::fabs(value) <= kFullTurn + kAngleSlack))
        raise(err::kIllegalFunctionCall, "Graphics::ellipse");
    return {std::fmin(std::fabs(value), kFullTurn), value < 0};
}

// The angle on the ellipse (as in x = rx cos t, y = -ry sin t) of an outline pixel, in
// [0, 2 pi).  A zero radius counts as one so that flat ellipses keep their directions.
double angleOf(const EllipseShape& shape, Point p) {
    const double rx = static_cast<double>(std::max<std::int64_t>(shape.radiusX, 1));
    const double ry = static_cast<double>(std::max<std::int64_t>(shape.radiusY, 1));
    const double t = std::atan2(-(p.y - shape.centre.y) * rx, (p.x - shape.centre.x) * ry);
    return t < 0 ? t + kFullTurn : t;
}

bool withinArc(double t, double start, double end) {
    return start <= end ? start <= t && t <= end : t >= start || t <= end;
}

Point pointAt(const EllipseShape& shape, double angle) {
    return {shape.centre.x + toPixel(static_cast<double>(shape.radiusX) * std::cos(angle)),
            shape.centre.y - toPixel(static_cast<double>(shape.radiusY) * std::sin(angle))};
}

}  // namespace

void Graphics::ellipse(double cx, double cy, double radius, int colour,
                       std::optional<double> aspect, double start, double end) {
    const EllipseShape shape =
        shapeOf(cx, cy, radius, aspect.value_or(display_.geometry().defaultAspect));
    const ArcEnd from = arcEnd(start);
    const ArcEnd to = arcEnd(end);
    const Pen pen(display_, resolveColour(colour));
    const int width = display_.width();
    const int height = display_.height();

    forEachOutlinePoint(shape, width, height, [&](Point p) {
        if (withinArc(angleOf(shape, p), from.angle, to.angle)) pen.plot(p, 0);
    });
    for (const ArcEnd& arc : {from, to}) {
        if (!arc.radius) continue;
        forEachLinePoint(shape.centre, pointAt(shape, arc.angle), width, height,
                         [&](Point p, std::int64_t step) { pen.plot(p, step); });
    }
    last_ = shape.centre;
}

void Graphics::filledEllipse(double cx, double cy, double radius, int colour,
                             std::optional<double> aspect) {
    const EllipseShape shape =
        shapeOf(cx, cy, radius, aspect.value_or(display_.geometry().defaultAspect));
    const int paint = resolveColour(colour);
    forEachFilledRow(shape, display_.width(), display_.height(), [&](int y, int x1, int x2) {
        for (int x = x1; x <= x2; ++x) display_.setPixelUnchecked(x, y, paint);
    });
    last_ = shape.centre;
}

}  // namespace kv::pc
