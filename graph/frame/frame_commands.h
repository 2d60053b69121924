#pragma once

#include "graph/frame/graph_area.h"
#include "shared/input/program_input.h"

namespace kv {

// Alter F: moves the frame's top, bottom, left or right edge, shows where they are, or
// restores the default layout.  Answers outside a question's range are ignored (top) or
// clamped (left, right); an edge that would meet or cross the opposite one is refused with
// the error beep and the layout stays as it was.  Every change leaves the area to be set up
// again by the next graph.
void alterFrame(pc::Machine& machine, SharedState& state, GraphFrame& frame, ProgramInput& input);

}  // namespace kv
