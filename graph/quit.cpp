/*
 * Runs the quit dialogue, and on confirmation offers to save changed memories, resets the screen
 * and writes the settings file.
 */
#include "graph/quit.h"

#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "pc/core/dos_error.h"
#include "shared/program/display_description.h"
#include "shared/program/settings_file.h"

namespace kv {

namespace {

std::string askOnPromptLine(GraphSession& graph, std::string_view prompt) {
    showOnPromptLine(graph, prompt);
    return graph.input.key(MenuQuestion{});
}

}  // namespace

bool quitSequence(GraphSession& graph) {
    if (askOnPromptLine(graph, "[QUIT] Enter Y to confirm:") != "Y") {
        clearPromptLine(graph);
        return false;
    }
    // The tests run left to right: unchanged memories skip the question, and "N" skips the save.
    if (graph.memoriesChanged && askOnPromptLine(graph, "Save memory to disk? N or Y:") != "N" &&
        graph.saveMemories) {
        graph.saveMemories(graph);
    }
    SharedState& s = graph.state;
    graph.machine.text.clear();
    graph.machine.display.setMode(screenModeOf(s));
    // Must precede the write, which receives this state; a failure sets kNormal again before
    // rethrowing.
    s.switchCode = switch_code::kBare;
    try {
        writeSettingsFile(graph.machine.files, s);
    } catch (const pc::DosError&) {
        s.switchCode = switch_code::kNormal;
        throw;
    }
    return true;
}

}  // namespace kv
