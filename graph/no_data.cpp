/*
 * Guards commands that need data: an empty Y memory brings up a message and a false result.
 */
#include "graph/no_data.h"

#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "pc/text/text_screen.h"

namespace kv {

namespace {

constexpr int kNoDataMessage = 35;

}  // namespace

void showNoData(GraphSession& graph) {
    clearStatusRow(graph);
    beep(graph);
    graph.machine.text.writeRow(pc::TextScreen::kRows, graph.state.promptTexts[kNoDataMessage]);
    // The key itself is ignored; the wait holds the message until the row is restored.
    graph.input.key();
    restoreStatusRow(graph);
    clearPromptLine(graph);
}

bool haveData(GraphSession& graph) {
    if (graph.yMemory().count > 0) return true;
    showNoData(graph);
    return false;
}

}  // namespace kv
