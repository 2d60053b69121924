// The memory editor's actions: the grid of graph/editor run on the graph's memories, and the
// graph drawn anew afterwards unless the user asked to keep it.
#include "graph/graph_actions.h"
#include "graph/graph_screen.h"
#include "graph/memory_command.h"

namespace kv::graph_action {

namespace {

void runEditor(GraphSession& graph, editor::EditorOperation operation) {
    SharedState& s = graph.state;
    s.settingNumbers[number_setting::kZMemory] = graph.settings.zMemory;
    editor::EditorLink link{
        graph.machine, s, graph.input, graph.settings.heading, graph.settings.zoomWindow, {}};
    bool redraw = false;
    try {
        redraw = editor::runMemoryEditor(link, graph.editor, operation);
    } catch (const CommandAbandoned&) {
        // Esc in a dialogue before the grid: the data set is not being made after all.
        graph.editor.createMode = false;
        throw;
    }
    graph.settings.zMemory = s.settingNumbers[number_setting::kZMemory];
    graph.settings.dataTypeLetter = s.bank.labels[label::kDataTypeLetter];
    graph.memoriesChanged = true;
    if (!redraw) return;
    s.settingNumbers[number_setting::kEditorRedrew] = 1;
    showNewYMemory(graph);
}

}  // namespace

void createDataFile(GraphSession& graph) { runEditor(graph, editor::EditorOperation::kCreate); }
void appendToDataFile(GraphSession& graph) { runEditor(graph, editor::EditorOperation::kAppend); }
void editDataFile(GraphSession& graph) {
    runEditor(graph, editor::EditorOperation::kEditParameters);
}
void editMemories(GraphSession& graph) { runEditor(graph, editor::EditorOperation::kEdit); }

}  // namespace kv::graph_action
