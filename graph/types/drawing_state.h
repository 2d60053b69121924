#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "graph/colour/colour_drawing.h"
#include "graph/frame/graph_area.h"
#include "pc/machine/machine.h"
#include "shared/shared_state.h"

namespace kv {

inline constexpr std::uint16_t kSolidLine = 0xFFFF;
// Groups of columns and layers of areas run up from the Y memory as far as memory "E": the
// undo memory and the work memory are no series.
inline constexpr int kLastSeriesMemory = 11;

// Where the series titles stand (Alter T).
struct TitlePlacement {
    bool shown = true;
    std::optional<int> row;     // titles along this row, with legend samples
    std::optional<int> column;  // the first title's column, when the user gave one
    int widthSum = 0;           // columns the titles along the row already take
};

// The X axis of X values from a memory: its value at the left edge, the value of one step
// (one text-column width of the screen's columns, textColumns pixels), the steps below 0.
struct XScale {
    double low = 0;
    double step = 1;
    int zeroDivision = 0;
    int divisions = 6;
};

// A point as the X labels of a series find it: its x, or the edges of its column.
struct PointEdges {
    int left = 0;
    int right = 0;
};

// The drawing state of the graph engine.  The kind of each series (line, area, columns ...) is no
// state at all but the style the command hands over, so every series starts from a plain line
// unless it says otherwise.
struct GraphDrawing {
    int valueLabelCount = 0;
    int lineThickness = 0;
    // The colour columns and areas are filled with: the series colour as each graph command
    // starts.  The inside of the frame keeps its own colour, SharedState::fillColour.
    int columnFillColour = 0;
    std::uint16_t lineStyle = kSolidLine;
    // Series drawn since the area was set up; places the titles one under the other.
    int seriesCounter = 0;
    // The fill style of columns, which is also the dot style of dot graphs.
    int fillStyle = 0;
    bool autoAdvance = true;
    bool shadow = false;
    double widthFactor = 1;
    // Text columns from one point to the next, worked out when the area is set up.
    int pointSpacing = 1;
    // The right edge moves in to the data once, for the first series after a reset.
    bool mayNarrow = true;
    // The graph is a horizontal bar chart: its titles go under it, along the bottom row.
    bool barChart = false;
    TitlePlacement titles;
    XScale xScale;
    // Where each point of the last series stood, for all 1024 points.
    std::array<PointEdges, kMaxPoints + 1> points{};
    // The text column after the last point drawn.
    int columnAfterLast = 0;
};

// A new graph: the series count, the labels and the legend start afresh and the graph may
// narrow to its data again.  The user's choices of line, fill and title place are kept.
void startNewGraph(GraphDrawing& drawing);

// What a series needs to know of the program's settings.
struct SeriesOptions {
    int xLabelPosition = 1;  // 0 none, 1 on the axis, 2 above the points
    bool yLabels = true;
    bool valueLabels = false;
    bool colourFill = false;  // colour-fill mode instead of hatch patterns
    int zMemory = 2;
    int zoomWindow = 0;
    LabelMarks marks;
    int yMemory = 0;
};

// Everything a series is drawn with: the machine, the block, the graph area and the
// drawing state.
struct GraphCanvas {
    pc::Machine& machine;
    SharedState& state;
    GraphFrame& frame;
    GraphDrawing& drawing;
    SeriesOptions options;

    const GraphLayout& layout() const { return frame.layout; }
    VerticalUnits units() const { return unitsOf(state); }
    int seriesColour() const { return colourNumber(state.maxColour); }
    int drawingColour() const { return colourNumber(state.drawingColour); }
    const DataMemory& memory(int number) const {
        return state.bank.memories[static_cast<std::size_t>(number)];
    }
};

}  // namespace kv
