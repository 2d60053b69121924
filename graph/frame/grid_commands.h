#pragma once

#include <cstdint>

#include "graph/frame/graph_area.h"
#include "shared/input/program_input.h"

namespace kv {

// "[Line Pattern] 0 1 2 3 4": the line-style mask of a digit, from dashes to solid (4 and
// above).
std::uint16_t askLinePattern(ProgramInput& input);
std::uint16_t linePatternOf(int digit);

// Graph G: dots, lines in a pattern, or no grid; the graph starts anew with the new grid.
void chooseGrid(pc::Machine& machine, SharedState& state, GraphFrame& frame, ProgramInput& input,
                GraphKind kind);

// Graph F: the frame's shape; the graph starts anew with the frame redrawn.
void chooseFrameType(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                     ProgramInput& input, GraphKind kind);

}  // namespace kv
