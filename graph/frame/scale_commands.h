#pragma once

#include <span>

#include "graph/frame/graph_area.h"
#include "shared/input/program_input.h"

namespace kv {

// What Alter S needs to know of the graph.
struct ScaleRequest {
    std::span<const Single> yValues;
    std::span<const Single> xValues;
    // X values from a memory, or horizontal bars: the X scale can be altered as well.
    bool xScaleOffered = false;
};

enum class ScaleOutcome {
    kDone,
    // The user chose X at the Y scale question: the caller goes on to choose the X memory.
    kChooseXMemory,
};

// Alter S: fixes the low or high end or the increment of a scale for the next graph, keeps a
// scale as it is, or switches the logarithmic or exponential scale on or off.  An increment
// of 0 or below, and a log scale for data with no positive value, are refused with the error
// beep.  Every change leaves the area to be set up again by the next graph.
ScaleOutcome alterScale(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                        ProgramInput& input, const ScaleRequest& request);

}  // namespace kv
