#include "graph/graph_program.h"

#include "graph/command_loop.h"
#include "graph/graph_session.h"
#include "graph/graph_startup.h"

namespace kv {

void runGraphProgram(pc::Machine& machine, SharedState& state, ProgramHost& host) {
    GraphSession graph(machine, state, host);
    if (startGraph(graph)) runCommandLoop(graph);
}

}  // namespace kv
