/*
 * Converts values and point numbers to pixels for one memory. PointMap fixes the pan, the period
 * offset and the zero and top rows when it is built, then reads scales and layout from the canvas
 * on each call. Build it after the graph area is set up, and build a new one when the area or pan
 * changes.
 */
#include "graph/types/point_position.h"

#include <algorithm>
#include <cmath>

#include "graph/labels/point_position.h"
#include "graph/types/x_scale.h"
#include "pc/raster/coordinates.h"

namespace kv {

namespace {

int wholeNumber(Single value) { return static_cast<int>(std::lround(value)); }

// The periods by which a time series starts after the graph's first period.
int periodsAfterGraphStart(const SharedState& state, const DataMemory& memory) {
    if (state.dataType <= 0) return 0;
    const int perYear = wholeNumber(state.dataType);
    // With dataType 12, a graph starting at period 3 of 1990 and a memory starting at period 1 of
    // 1991 give -2 + 12 = 10 periods.
    return wholeNumber(memory.monthOrLowX - state.firstPeriod) +
           wholeNumber(memory.yearOrXStep - state.firstYear) * perYear;
}

}  // namespace

int zeroRowOf(const GraphCanvas& canvas) {
    return pc::toPixel(
        zeroLineRow(canvas.layout(), canvas.units(), canvas.frame.yScale.zeroDivision));
}

// The map holds references to the canvas and its memories, so the canvas must outlive it. offset_
// is worked out from memory_, which has to stay declared before it.
PointMap::PointMap(const GraphCanvas& canvas, int memory)
    : canvas_(canvas),
      memory_(canvas.memory(memory)),
      xMemory_(canvas.memory(
          std::clamp(wholeNumber(canvas.state.settingNumbers[number_setting::kXMemory]), 0,
                     kMemoryCount - 1))),
      pan_(std::max(wholeNumber(canvas.state.panOffset), 0)),
      offset_(periodsAfterGraphStart(canvas.state, memory_)),
      other_(canvas.state.dataType < 0),
      zeroRow_(zeroRowOf(canvas)),
      topRow_(frameTopRow(canvas.layout(), canvas.units())) {}

int PointMap::rowOf(double value) const {
    const GraphLayout& layout = canvas_.layout();
    const GraphFrame& frame = canvas_.frame;
    double row = 0;
    if (frame.yLog) {
        if (value <= 0) return layout.bottomPixel;
        const double lowest = frame.yLog->decadeValue(0);
        row = layout.bottomPixel - std::log10(value / lowest) * frame.yLog->pixelsPerDecade;
    } else if (value == 0) {
        return zeroRow_;
    } else {
        const ValueScale& scale = frame.yScale;
        // With low 0 and step 10, a value of 25 stands 2.5 divisions above the bottom edge.
        row = layout.bottomPixel - (value - scale.low) / scale.step * canvas_.units().division();
    }
    // This check must come before the conversion to a whole pixel, which has no meaningful result
    // for infinity or NaN.
    if (!std::isfinite(row)) return layout.bottomPixel;
    return std::clamp(pc::toPixel(row), topRow_, layout.bottomPixel);
}

double PointMap::rawXOf(int i) const {
    const GraphLayout& layout = canvas_.layout();
    // With pan 3, point 4 is the first shown and takes place 0 plus the period offset.
    if (!other_) return pointX(layout, canvas_.drawing.pointSpacing, i - 1 - pan_ + offset_);
    const double x = xMemory_.values[static_cast<std::size_t>(std::clamp(i, 0, kMaxPoints))];
    const GraphFrame& frame = canvas_.frame;
    if (frame.xLog) {
        if (x <= 0) return layout.leftPixel;
        return layout.leftPixel +
               std::log10(x / frame.xLog->decadeValue(0)) * frame.xLog->pixelsPerDecade;
    }
    return xPositionOf(canvas_, x);
}

std::optional<int> PointMap::xOf(int i) const {
    if (i <= pan_) return std::nullopt;
    const GraphLayout& layout = canvas_.layout();
    const double x = rawXOf(i);
    if (!std::isfinite(x)) return std::nullopt;
    if (!pointFits(layout, canvas_.state.screenMaxX, x)) return std::nullopt;
    // Points placed by number need at least 17 pixels from the left edge. Points with X values
    // from a memory are exempt, so callers can get an x further left.
    if (!other_ && x < layout.leftPixel + 17) return std::nullopt;
    return pc::toPixel(x);
}

}  // namespace kv
