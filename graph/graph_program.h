#pragma once

#include <string_view>

#include "graph/graph_session.h"
#include "pc/machine/machine.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"

// The graphing program's entry and its start from the shared state block.
namespace kv {

inline constexpr std::string_view kGraphProgramName = "KVGRAPH";

// The graphing program: starts from the shared state block, runs its command loop, and ends
// when the user quits (ending the run) or when it hands over to another program.
void runGraphProgram(pc::Machine& machine, SharedState& state, ProgramHost& host);

// The start of the graphing program, up to its command loop.  Returns false when the block
// was not handed over by the suite (`switchCode` 0): the screen is then cleared and the
// program ends.  An error after the error handler is in place is reported, and the command
// loop follows as after any other error.
bool startGraph(GraphSession& graph);

// The tail of the start, which a redraw of the screen runs again: the working defaults of a
// new start (no answer pending, Y labels on, the grid line style, columns normal), the reset
// of the graph state, the macro a start asks for, the return from a block chart.
void finishStart(GraphSession& graph);

}  // namespace kv
