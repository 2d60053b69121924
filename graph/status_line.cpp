/*
 * Fills the status row with either a line describing the data or a message that there is none.
 * haveData is the gate for commands: it returns at once when the Y memory has points, and
 * otherwise waits in showNoData for a key before it answers false. Both displays clear the row
 * before they write to it.
 */
#include "graph/status_line.h"

#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "pc/text/text_screen.h"

namespace kv {

namespace {

constexpr Single kRandomXValues = -1;

std::string xLabelMark(int position) {
    if (position == 1) return "X";
    if (position == 2) return "x";
    return " ";
}

constexpr int kNoDataMessage = 35;

}  // namespace

std::string statusLineText(const GraphSession& graph) {
    const SharedState& s = graph.state;
    const GraphSettings& g = graph.settings;
    const auto& memories = s.bank.memories;
    std::string line = " " + s.dataDrive;
    line += signedText(memories[static_cast<std::size_t>(graph.yMemoryNumber())].count);
    line += " File:" + s.dataFileName + " " + g.dataTypeLetter + " " + g.valueLabelMark;
    if (g.yLabels == 1) line += "Y";
    line += signedText(static_cast<Single>(graph.yMemoryNumber())) + " ";
    line += xLabelMark(g.xLabelPosition);
    line +=
        s.dataType == kRandomXValues ? signedText(s.settingNumbers[number_setting::kXMemory]) : " ";
    for (std::size_t m = 0; m < 3; ++m) {
        line += " Mem." + std::to_string(m) + ":" + memories[m].title;
    }
    return line;
}

void showStatusLine(GraphSession& graph) {
    clearStatusRow(graph);
    std::string line = statusLineText(graph);
    // The memory titles stand last, so a long line loses those first. The min keeps resize from
    // padding a short line with null characters.
    line.resize(std::min(line.size(), static_cast<std::size_t>(graph.state.textColumns - 1)));
    graph.machine.text.print(line);
    graph_action::colourStatusRow(graph);
}

void showNoData(GraphSession& graph) {
    clearStatusRow(graph);
    beep(graph);
    graph.machine.text.writeRow(pc::TextScreen::kRows, graph.state.promptTexts[kNoDataMessage]);
    // The wait has to come before the row is restored, or the message would vanish at once.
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
