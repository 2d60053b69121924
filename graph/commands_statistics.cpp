/*
 * Runs the statistics commands on the graph's data: one key picks the command, and a second
 * question settles its variant where it has one. Two-way questions become a flag here, while the
 * smoothing and trend answers go to their actions as typed. Without data the group ends before its
 * menu is shown.
 */
#include <string>

#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/group_commands.h"
#include "graph/menu_columns.h"
#include "graph/prompt_question.h"
#include "graph/status_line.h"

namespace kv {

namespace {

std::string askChoice(GraphSession& graph, std::string prompt) {
    return graph.input.key(questionOf(std::move(prompt)));
}

// Stats A: the running sum of memories, or arithmetic with a data file.
void arithmeticMenu(GraphSession& graph) {
    if (askChoice(graph, "[Arithmetic] File_calcs or Sum_mem.") == "S") {
        // Only S sums memories; every other answer goes on to the file arithmetic.
        return graph_action::sumOfMemories(graph);
    }
    // Kept in a variable so that the operation is asked before the file name; as two arguments of
    // one call the questions could come in either order.
    const std::string operation = graph.input.askKey("[SAF] Enter + - * /: ");
    graph_action::fileArithmetic(graph, operation, askFileName(graph, "[SAF]", "KVD"));
}

// Stats C: a fixed constant, or a season file (file number 0 when none is typed).
void constantMenu(GraphSession& graph) {
    const std::string kind = askChoice(graph, "[Constant] Fixed or Season-adjust: ");
    // A key other than F or S leaves without doing anything.
    if (kind == "F") {
        // Operator and constant are typed as one line and split up by the action, not here.
        graph_action::constantArithmetic(
            graph, graph.input.askLine("[SCF] Enter (+-*/) and constant<Ent>:"));
    } else if (kind == "S") {
        const std::string file = graph.input.askLine("[SCS] Enter season file-number ([0]-9):");
        graph_action::seasonAdjust(graph, file.empty() ? "0" : file);
    }
}

}  // namespace

void runStatisticsGroup(GraphSession& graph) {
    const SharedState& s = graph.state;
    // Set before the data check and the menu, so it is up even when no command runs.
    graph.memoriesChanged = true;
    if (!haveData(graph)) return;
    const std::string key = graph.input.key(
        menuQuestion(s.promptTexts[13], s.promptTexts[14], graph_menu::kStatistics));
    switch (keyOf(key)) {
        case 'A': arithmeticMenu(graph); break;
        case 'C': constantMenu(graph); break;
        case 'I': graph_action::inflation(graph); break;
        // Only D leads; any other answer, Enter included, lags.
        case 'L': graph_action::leadOrLag(graph, askChoice(graph, "lea_D or la_G:") == "D"); break;
        case 'M': graph_action::movingAverage(graph); break;
        case 'P': graph_action::changePeriod(graph); break;
        case 'R':
            // Only P gives percent; any other answer gives the actual change.
            graph_action::rateOfChange(
                graph, askChoice(graph, "[Rate of change] Actual or Percent:") == "P");
            break;
        case 'S':
            graph_action::smooth(graph, askChoice(graph, "[Smooth] Normal Double or Triple:"));
            break;
        case 'T':
            graph_action::trend(graph, askChoice(graph, "[Trend] Normal Exponential or Log.:"));
            break;
        default: graph.input.discardPending(); break;
    }
}

}  // namespace kv
