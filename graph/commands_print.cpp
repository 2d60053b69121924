#include <string>

#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/group_commands.h"
#include "graph/menu_columns.h"
#include "graph/program_switch.h"
#include "graph/prompt_question.h"
#include "graph/status_line.h"

namespace kv {

void runPrintGroup(GraphSession& graph) {
    const std::string key =
        graph.input.key(menuQuestion(graph.state.promptTexts[12], {}, graph_menu::kPrint));
    // The screen print takes the graph as it stands; every other print shows its dialogue
    // over the graph and puts the graph back afterwards.
    if (key == "S") return switchForScreenPrint(graph);
    if (key == "D" && !haveData(graph)) return;
    saveScreen(graph);
    if (key == "D") {
        graph_action::printDataListing(graph);
    } else {
        graph_action::printDialogue(graph, key);
    }
    restoreScreen(graph);
}

}  // namespace kv
