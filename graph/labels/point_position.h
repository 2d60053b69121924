#pragma once

#include "graph/frame/graph_layout.h"

namespace kv {

// The x pixel of a point of a time series or of Series data, `place` points after the first
// point shown (0 for it): points stand `spacing` text columns apart, the first one spacing +
// 21 pixels right of the left edge.  A point of the memory is at place i - 1 - pan + offset,
// where offset is the number of periods the memory starts after the graph's first period.
inline double pointX(const GraphLayout& layout, int spacing, int place) {
    return layout.leftPixel + 8.0 * spacing * place + spacing + 21;
}

// Whether a point at `x` is drawn: inside the graph and clear of the screen's right end.
inline bool pointFits(const GraphLayout& layout, double screenMaxX, double x) {
    return x <= layout.rightPixel && x <= screenMaxX - 16;
}

}  // namespace kv
