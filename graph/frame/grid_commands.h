#pragma once

#include <cstdint>
#include <optional>

#include "graph/colour/answer_source.h"
#include "graph/frame/graph_area.h"

namespace kv {

// "[Line Pattern] 0 1 2 3 4": the line-style mask of a digit, from dashes to solid (4 and
// above).  Nothing when the question is abandoned with Esc.
std::optional<std::uint16_t> askLinePattern(const AnswerSource& answers);
std::uint16_t linePatternOf(int digit);

// Graph G: dots, lines in a pattern, or no grid; the graph starts anew with the new grid.
void chooseGrid(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                const AnswerSource& answers, GraphKind kind);

// Graph F: the frame's shape; the graph starts anew with the frame redrawn.
void chooseFrameType(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                     const AnswerSource& answers, GraphKind kind);

}  // namespace kv
