#pragma once

#include <optional>

#include "graph/colour/colour_drawing.h"
#include "graph/frame/graph_layout.h"
#include "graph/frame/value_scale.h"
#include "pc/machine/machine.h"

namespace kv {

// What a graph's kind changes about its frame and grid.
struct GraphKind {
    bool randomX = false;  // X values from the X memory: no vertical grid of periods
    bool horizontalBars = false;
};

// The edges the colour module draws the frame on.
FrameEdges frameEdgesOf(const GraphLayout& layout, const SharedState& state, bool horizontalBars);

// The lines of the frame in its shape, over whatever the graph already shows.
void drawFrameOutline(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                      bool horizontalBars);

// The frame in its shape.  On EGA a box (with or without shadow) on a colour monitor has its
// inside painted with the frame's inside colour, SharedState::fillColour.
void drawFrame(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
               bool horizontalBars);

// The lines the grid follows: log axes have theirs at the decades.
struct GridAxes {
    GraphKind kind;
    std::optional<LogScale> yLog;
    std::optional<LogScale> xLog;
};

// The grid in the drawing colour: lines in the grid style or dots, across at every division
// and up every `textColumns` pixels, with a tick below the frame at each of the latter.
void drawGrid(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
              const GridAxes& axes);

}  // namespace kv
