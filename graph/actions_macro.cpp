// The macro actions, carried out by the macro library.
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "shared/macro/macro.h"

namespace kv::graph_action {

void startMacro(GraphSession& graph, const std::optional<std::string>& name) {
    runMacro(graph.input, name);
}

void toggleRecording(GraphSession& graph) { runMacroKeyCommand(graph, 'R'); }

void macroPause(GraphSession& graph) { runMacroKeyCommand(graph, '*'); }

}  // namespace kv::graph_action
