// The window of the data the graph shows (zoom and pan), and text placed over the graph in
// the screen font.
#include <string>
#include <vector>

#include "graph/error_report.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/memory_command.h"
#include "graph/placement/text_placement.h"
#include "graph/placement/view_window.h"
#include "graph/start_question.h"
#include "graph/statistics_display.h"
#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"

namespace kv::graph_action {

namespace {

// The graph shows another window of its data: the statistics cover the new window, and the
// next graph is set up for it.
void showNewWindow(GraphSession& graph) {
    keepStatistics(graph.state, graph.yMemoryNumber());
    graph.frame.setUp = false;
}

std::vector<std::string> linesOf(pc::InputFile file) {
    std::vector<std::string> lines;
    while (!file.atEnd()) lines.push_back(file.readLine());
    return lines;
}

}  // namespace

void zoom(GraphSession& graph) {
    const Single dataType = graph.state.dataType;
    const std::optional<int> width =
        zoomWidthOf(graph.input.askLine(zoomPrompt(dataType)), dataType, pointsOf(graph.yMemory()));
    if (!width) {
        beep(graph);
        return;
    }
    setZoomWidth(graph, *width);
    showNewWindow(graph);
}

void pan(GraphSession& graph) {
    SharedState& s = graph.state;
    const std::string answer = graph.input.askLine(startQuestion(graph, "[Pan]"));
    const DataMemory& y = graph.yMemory();
    const std::optional<int> offset = panOffsetOf(answer, y, s.dataType);
    if (!offset) {
        if (isTimeSeries(s.dataType)) {
            reportInvalidDate(graph);
        } else {
            beep(graph);
        }
        return;
    }
    if (panToStart(answer)) s.bank.info = {y.monthOrLowX, y.yearOrXStep};
    s.panOffset = static_cast<Single>(*offset);
    followPan(graph);
    showNewWindow(graph);
}

void placeTextFile(GraphSession& graph, const std::string& fileName) {
    std::vector<std::string> lines;
    try {
        lines = linesOf(pc::InputFile::open(graph.machine.files.resolve(fileName)));
    } catch (const pc::DosError& error) {
        if (!reportFileNotFound(graph, error, fileName)) throw;
        return;
    }
    placeTextLines(graph.input, lines);
}

void placeTypedText(GraphSession& graph) { kv::placeTypedText(graph.input); }

}  // namespace kv::graph_action
