// The macro actions.  Until the macro player and recorder are linked in, recording does not
// start and a macro does not run; a pause shows its mark and waits for a key, which is all it
// does without a macro playing.
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"

namespace kv::graph_action {

void startMacro(GraphSession&, const std::string&) {}
void toggleRecording(GraphSession&) {}

void macroPause(GraphSession& graph) {
    if (!graph.macroPlays()) clearPromptLine(graph);
    graph.machine.text.locate(1, 1);
    graph.machine.text.print("*");
    if (!graph.recording()) readAnswer(graph, MenuQuestion{});
}

}  // namespace kv::graph_action
