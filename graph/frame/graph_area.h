#pragma once

#include <optional>
#include <span>

#include "graph/frame/axis_labels.h"
#include "graph/frame/frame_drawing.h"
#include "graph/frame/graph_layout.h"
#include "graph/frame/value_scale.h"
#include "pc/machine/machine.h"

namespace kv {

// The graph area of the graphing program: its layout, the scales the user fixed, and what the
// first series set up.  Nothing of it survives a program switch except through the setting
// tables.
struct GraphFrame {
    GraphLayout layout;
    AxisSettings ySettings;
    AxisSettings xSettings;
    // Set up by the first series; every change of layout, scale, grid or data clears it, and
    // the next series sets the area up again.
    bool setUp = false;
    ValueScale yScale;
    std::optional<LogScale> yLog;
    std::optional<LogScale> xLog;
    int widestLabel = 0;
    int pointsShown = 0;
};

// A new graph's frame: the default layout, automatic scales.
GraphFrame newGraphFrame(const SharedState& state);

// What a graph type hands over when it sets up the area for its first series.
struct GraphAreaRequest {
    std::span<const Single> yValues;  // every point of the series memory
    std::span<const Single> xValues;  // the X memory, for X values from a memory
    GraphKind kind;
    bool blockChart = false;  // the values go to the chart program instead of labels
    bool xLabelsOnAxis = true;
    bool yLabels = true;
    LabelMarks marks;
    int zoomWindow = 0;
};

// Prepares the graph area before the first series: the frame and grid, the value scale, the
// value labels and the zero line.  Once the area is set up, a series added to it keeps its
// scale and only the multiplier note is worked out again.  A log scale that finds no positive
// value is refused with the error beep and the axis drawn linear.  The caller works out the
// X range of X values from a memory afterwards.
void prepareGraphArea(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                      const GraphAreaRequest& request);

// The frame, its inside and the grid, as the layout stands.
void drawFrameAndGrid(pc::Machine& machine, const SharedState& state, const GraphFrame& frame,
                      GraphKind kind);

// Starts an empty graph: the colours of a new graph, the screen cleared and its mode selected
// again, the frame and the grid drawn.  The area is no longer set up.
void clearGraph(pc::Machine& machine, SharedState& state, GraphFrame& frame, GraphKind kind = {});

// Alter B: blanks the graph with its labels and titles, from the left frame column to two
// columns right of the right one.
void blankGraphArea(pc::Machine& machine, const SharedState& state, const GraphLayout& layout);

}  // namespace kv
