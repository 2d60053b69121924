// The statistics of a memory shown in the list over the graph, and the choice of the list's
// lines.
#include <optional>

#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/statistics_display.h"
#include "graph/status_line.h"
#include "shared/data/memory_names.h"

namespace kv::graph_action {

namespace {

constexpr char kRightArrow = '\x1a';
// The answer stands on each line of the list, after its caption.
constexpr int kAnswerOffset = 6;

void showCalculating(GraphSession& graph) {
    if (graph.macroPlays()) return;
    pc::TextScreen& text = graph.machine.text;
    text.locate(1, 1);
    text.print(std::string(39, ' '));
    text.locate(1, 1);
    text.print("Calculating..");
}

bool says(pc::Key key, char letter) {
    return !key.isExtended() && (key.code == letter || key.code == letter - 'A' + 'a');
}

// One Y/N answer a line of the list; false when Esc ended the dialogue.
bool askEachLine(GraphSession& graph, const StatisticsList& list) {
    pc::TextScreen& text = graph.machine.text;
    StatisticsSelection& hidden = graph.state.statisticsHidden;
    for (int line = 0; line < kStatisticsLineCount; ++line) {
        text.locate(list.firstRow + line, list.firstColumn + kAnswerOffset);
        text.print("Y/N:");
        const pc::Key key = graph.input.dialogueKey();
        if (!key.isExtended() && key.code == pc::kEsc) return false;
        const bool hide = says(key, 'N');
        hidden[static_cast<std::size_t>(line)] = hide;
        text.print(hide ? "N" : "Y");
    }
    return true;
}

// Asks for every line of the list whether it is shown, until the user is content with the
// answers.
void selectLines(GraphSession& graph) {
    pc::TextScreen& text = graph.machine.text;
    const int memory = graph.yMemoryNumber();
    for (;;) {
        clearPromptLine(graph);
        text.print(std::string(1, kRightArrow) + "[Edit Stats list] Select [Y] or N:");
        const StatisticsList list = drawStatisticsList(graph, memory, true);
        if (!askEachLine(graph, list)) return;
        text.locate(list.firstRow + kStatisticsLineCount, list.firstColumn);
        text.print("OK?  : Y/N:");
        if (!says(graph.input.dialogueKey(), 'N')) return;
        graph.state.statisticsHidden.fill(false);
    }
}

}  // namespace

void memoryStatistics(GraphSession& graph, const std::string& memory) {
    const std::optional<int> m = askedMemory(memory);
    if (!m) return beep(graph);
    if (graph.state.bank.memories[static_cast<std::size_t>(*m)].count <= 0)
        return showNoData(graph);
    showCalculating(graph);
    keepStatistics(graph.state, *m);
    drawStatisticsList(graph, *m, false);
}

void statisticsList(GraphSession& graph) {
    keepStatistics(graph.state, graph.yMemoryNumber());
    keepScreen(graph);
    selectLines(graph);
    restoreScreen(graph);
    drawStatisticsList(graph, graph.yMemoryNumber(), false);
}

}  // namespace kv::graph_action
