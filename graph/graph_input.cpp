/*
 * Connects the shared input code to the graphing program: graphInputScreen supplies the callbacks
 * it shows things with, and the other functions pass file name questions, macro keys and the mouse
 * start on to it.
 */
#include "graph/graph_input.h"

#include <cmath>

#include "graph/error_report.h"
#include "graph/graph_screen.h"
#include "graph/prompt_question.h"
#include "shared/macro/macro.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr int kFileNamePrompt = 34;

}  // namespace

// The callbacks hold the session by reference, so the session must outlive the returned screen.
InputScreen graphInputScreen(GraphSession& graph) {
    InputScreen screen;
    screen.showPrompt = [&graph](std::string_view text) { showOnPromptLine(graph, text); };
    screen.showStatus = [&graph](std::string_view text) {
        // Cleared first, so that a shorter text leaves no remains of a longer one.
        clearStatusRow(graph);
        graph.machine.text.print(text);
    };
    screen.restoreScreen = [&graph] { restoreScreen(graph); };
    screen.reportNotFound = [&graph](std::string_view file) { showFileNotFound(graph, file); };
    screen.menuHints = [&graph](std::uint8_t letter) { return groupMenuHint(graph.state, letter); };
    return screen;
}

std::string askFileName(GraphSession& graph, std::string_view title, std::string_view extension) {
    return askName(graph, graph.state.promptTexts[kFileNamePrompt] + std::string(title), extension);
}

std::string askName(GraphSession& graph, std::string_view prompt, std::string_view extension) {
    // The data drive is read at each question, so a change of drive counts from the next one.
    return graph.input.fileName(
        {std::string(prompt), std::string(extension), graph.state.dataDrive, true, false, {}});
}

bool runMacroKeyCommand(GraphSession& graph, char key) {
    // The reset is passed as a callback because the macro code gets only the input and the key.
    return runMacroKey(graph.input, key, [&graph] { resetGraphState(graph); });
}

void beep(GraphSession& graph) { sound(graph.machine, tones::kErrorBeep); }

void startMouse(GraphSession& graph) {
    const SharedState& s = graph.state;
    // The row follows the vertical scale: 100 at scale 1, 175 at 1.75.
    graph.input.menu().startMouse({static_cast<int>(std::lround(s.screenMaxX / 2)),
                                   static_cast<int>(std::lround(100 * s.verticalScale)), 0, 0});
}

}  // namespace kv
