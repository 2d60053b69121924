#pragma once

#include <optional>

#include "graph/types/drawing_state.h"

namespace kv {

// Maps the points of one memory to pixels on the graph area as it is set up.
class PointMap {
public:
    PointMap(const GraphCanvas& canvas, int memory);

    // The row of a value: on the linear scale counted in divisions up from the bottom edge,
    // 0 on the zero line; on a log scale by decades, where a value of 0 or below, which the
    // scale cannot show, sits on the bottom edge.  Always inside the graph.
    int rowOf(double value) const;
    // The x of point `i` (1-based), or nothing when the point is not drawn: before the pan,
    // beyond the right edge, or left of the first place a point can take.
    std::optional<int> xOf(int i) const;

    int zeroRow() const { return zeroRow_; }
    int topRow() const { return topRow_; }
    int firstPoint() const { return pan_ + 1; }

private:
    // The x of point `i` wherever it falls.
    double rawXOf(int i) const;

    const GraphCanvas& canvas_;
    const DataMemory& memory_;
    const DataMemory& xMemory_;
    int pan_ = 0;
    int offset_ = 0;
    bool other_ = false;
    int zeroRow_ = 0;
    int topRow_ = 0;
};

// The row of the zero line of the graph as it is set up.
int zeroRowOf(const GraphCanvas& canvas);

}  // namespace kv
