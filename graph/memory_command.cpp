/*
 * Carries changes of the Y memory through to the undo copy, the statistics and the graph. A change
 * is worked out on a copy, the old contents are kept for undo, and then the new ones are stored
 * and shown. The zoom and pan helpers keep the shared state in step with the session.
 */
#include "graph/memory_command.h"

#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/statistics_display.h"
#include "shared/data/memory_names.h"
#include "shared/data/periods.h"
#include "shared/data/undo_memory.h"

namespace kv {

PointWindow pointWindowOf(const GraphSession& graph) {
    const SharedState& s = graph.state;
    return {.points = wholePoints(s.pointCount),
            .pan = wholePoints(s.panOffset),
            .zoomWidth = wholePoints(graph.settings.zoomWindow),
            .firstPeriod = s.firstPeriod,
            .firstYear = s.firstYear};
}

std::optional<int> memoryOrUndo(std::string_view answer) {
    if (answer == memoryName(kUndoMemory)) return kUndoMemory;
    return askedMemory(answer);
}

bool changeYMemory(GraphSession& graph, const std::function<bool(DataMemory&)>& change) {
    DataMemory changed = graph.yMemory();
    if (!change(changed)) {
        beep(graph);
        return false;
    }
    // The undo copy has to be taken before the assignment, or it would hold the changed data.
    keepUndoCopy(graph.state);
    graph.yMemory() = changed;
    showNewYMemory(graph);
    return true;
}

bool keepUndoCopyFor(GraphSession& graph, int memory) {
    if (memory != graph.yMemoryNumber()) return false;
    keepUndoCopy(graph.state);
    return true;
}

void showNewYMemory(GraphSession& graph) {
    keepStatistics(graph.state, graph.yMemoryNumber());
    graph.frame.setUp = false;
    clearGraph(graph);
}

void setZoomWidth(GraphSession& graph, int width) {
    graph.settings.zoomWindow = static_cast<Single>(width);
    graph.state.settingNumbers[number_setting::kZoomWindow] = graph.settings.zoomWindow;
}

void followPan(GraphSession& graph) {
    SharedState& s = graph.state;
    // Starting from a copy of the Y memory leaves its own start alone and makes repeated calls
    // harmless: a pan of 3 applied twice still moves the start by 3, not 6.
    DataMemory start = graph.yMemory();
    moveStart(start, s.dataType, wholePoints(s.panOffset), OtherStart::kMoves);
    s.firstPeriod = start.monthOrLowX;
    s.firstYear = start.yearOrXStep;
}

}  // namespace kv
