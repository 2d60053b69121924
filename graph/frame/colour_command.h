#pragma once

#include "graph/frame/graph_area.h"
#include "shared/input/program_input.h"

namespace kv {

// Alter C: the colour dialogue with the frame's inside colour handed through setting number
// 57; when the frame colour changed, the frame, its inside and the grid are drawn again in it.
void alterColourCommand(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                        ProgramInput& input, GraphKind kind);

}  // namespace kv
