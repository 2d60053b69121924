// The macro actions, carried out by the macro library.
#include "graph/commands_macro.h"
#include "graph/graph_actions.h"
#include "graph/macro_wiring.h"
#include "shared/macro/macro.h"

namespace kv::graph_action {

void startMacro(GraphSession& graph, const std::optional<std::string>& name) {
    withMacroDialogue(graph, [&](const MacroDialogue& dialogue) {
        runMacro(graph.machine, graph.state, dialogue, name);
    });
}

void toggleRecording(GraphSession& graph) { runMacroKeyCommand(graph, 'R'); }

void macroPause(GraphSession& graph) { runMacroKeyCommand(graph, '*'); }

}  // namespace kv::graph_action
