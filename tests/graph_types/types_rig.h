#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "graph/types/drawing_state.h"
#include "graph/types/point_position.h"
#include "tests/support/pixel_grid.h"
#include "tests/support/scripted_machine.h"

namespace kv::test {

// A bare graph on one screen for drawing series into: no frame, grid or labels, so
// that only what a series draws shows (and the zero line where a test asks for it).  Memories
// are filled as Series data from X 1 in steps of 1 unless a test says otherwise.
struct TypesRig {
    explicit TypesRig(pc::ScreenMode mode = pc::ScreenMode::kCga640)
        : rig(mode), state(*rig.state), frame(newGraphFrame(state)) {
        frame.layout.frame = FrameType::kNone;
        frame.layout.grid = GridType::kNone;
        options.xLabelPosition = 0;
        options.yLabels = false;
    }

    void fill(int memory, std::initializer_list<Single> values, Single dataType = 0) {
        DataMemory& m = state.bank.memories[static_cast<std::size_t>(memory)];
        std::copy(values.begin(), values.end(), m.values.begin() + 1);
        m.count = static_cast<Single>(values.size());
        m.monthOrLowX = 1;
        m.yearOrXStep = 1;
        m.dataType = dataType;
        state.dataType = dataType;
        if (memory == options.yMemory) state.pointCount = m.count;
    }

    GraphCanvas canvas() { return {rig.machine, state, frame, drawing, options}; }
    const pc::Display& display() const { return rig.machine.display; }
    int pixel(int x, int y) const { return display().pixel(x, y); }
    // The lit pixels of row `y` between x0 and x1.
    int litInRow(int y, int x0, int x1) const {
        int lit = 0;
        for (int x = x0; x <= x1; ++x) lit += pixel(x, y) != 0;
        return lit;
    }
    int litInColumn(int x, int y0, int y1) const {
        int lit = 0;
        for (int y = y0; y <= y1; ++y) lit += pixel(x, y) != 0;
        return lit;
    }
    // Where point `i` of the Y memory stands on the graph as it is set up.
    pc::Point pointAt(int i) {
        const GraphCanvas c = canvas();
        const PointMap map(c, options.yMemory);
        const DataMemory& y = state.bank.memories[static_cast<std::size_t>(options.yMemory)];
        return {*map.xOf(i), map.rowOf(y.values[static_cast<std::size_t>(i)])};
    }

    ScriptedMachine rig;
    SharedState& state;
    GraphFrame frame;
    GraphDrawing drawing;
    SeriesOptions options;
};

}  // namespace kv::test
