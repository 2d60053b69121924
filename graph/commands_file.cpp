#include <string>

#include "graph/data_drive.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/group_commands.h"
#include "graph/menu_columns.h"
#include "graph/program_switch.h"
#include "graph/prompt_question.h"

namespace kv {

namespace {

constexpr int kImportPrompt = 47;

// File C: a data file made in the creation dialogue, or a macro or text file made in the text
// editor.  The graph is kept meanwhile and shown again afterwards.
void createFile(GraphSession& graph) {
    aroundFullScreenEdit(graph, [&] {
        const std::string kind = graph.input.key(questionOf("[Create] Data Macro Text-file: "));
        if (kind == "M" || kind == "T") {
            switchForCreate(graph, kind == "M" ? "KVM" : "KVT");
        } else {
            showOnPromptLine(graph, graph.bannerPrefix + "[File Create] ");
            graph_action::createDataFile(graph);
        }
    });
}

// File A and E: a data file, a macro or text file in the text editor, or the statistics list.
void appendOrEdit(GraphSession& graph, bool edit) {
    const std::string title = edit ? "[Edit]  " : "[Append]";
    switch (keyOf(graph.input.key(questionOf(title + " Data Macro Statlist Text ")))) {
        case 'D':
            showOnPromptLine(graph, "[File Append/Edit] ");
            aroundFullScreenEdit(graph, [&] {
                if (edit) {
                    graph_action::editDataFile(graph);
                } else {
                    graph_action::appendToDataFile(graph);
                }
            });
            break;
        case 'M': switchForEdit(graph, "KVM"); break;
        case 'T': switchForEdit(graph, "KVT"); break;
        case 'S': graph_action::statisticsList(graph); break;
        default: break;
    }
}

// File I: G loads a data file as File L does; any other letter names the format the import
// program reads.
void importFile(GraphSession& graph) {
    const char letter = keyOf(graph.input.key(questionOf(graph.state.promptTexts[kImportPrompt])));
    if (letter == 'G') return loadDataCommand(graph);
    if (letter >= 'A' && letter <= 'Z') switchForImport(graph, letter);
}

}  // namespace

void loadDataCommand(GraphSession& graph) {
    graph_action::loadDataFile(graph, askFileName(graph, "[Load]", "KVD"));
}

void saveDataCommand(GraphSession& graph) {
    graph_action::saveDataFile(graph, askFileName(graph, "[Save]", "KVD"));
}

void runFileGroup(GraphSession& graph) {
    const SharedState& s = graph.state;
    graph.memoriesChanged = true;
    const std::string key =
        graph.input.key(menuQuestion(s.promptTexts[6], s.promptTexts[7], graph_menu::kFile));
    switch (keyOf(key)) {
        case 'C': createFile(graph); break;
        case 'A': appendOrEdit(graph, false); break;
        case 'E': appendOrEdit(graph, true); break;
        case 'D': askDefaultDrive(graph); break;
        case 'J':
            graph_action::joinToYMemory(graph, askFileName(graph, "[Join] (or mem)", "KVD"));
            break;
        case '0':
            graph_action::loadYAndXMemories(graph, askFileName(graph, "[Load MEMY/MEMX]", "KVD"));
            break;
        case 'L': loadDataCommand(graph); break;
        case 'M': graph_action::startMacro(graph, std::nullopt); break;
        case 'O':
            graph_action::sortMemories(graph, graph.input.key(memoryListQuestion(s, "All or ")));
            break;
        case 'R': switchForRename(graph); break;
        case 'K': switchForKill(graph); break;
        case 'S': saveDataCommand(graph); break;
        case 'I': importFile(graph); break;
        default: graph.input.discardPending(); break;
    }
}

}  // namespace kv
