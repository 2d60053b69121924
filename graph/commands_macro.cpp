#include "graph/commands_macro.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "shared/text_value.h"

namespace kv {

namespace {

constexpr int kStepDisplayWidth = 15;

// Waits the seconds a macro gives as text; an empty text is one second.
void waitSeconds(GraphSession& graph, const std::string& seconds) {
    clearPromptLine(graph);
    graph.machine.wait(seconds.empty() ? 1 : valueOfText(seconds));
}

}  // namespace

void macroJump(GraphSession& graph) {
    std::string answer;
    if (graph.recording()) {
        answer = askLine(graph, "Jump to instr.[1]:");
    } else if (graph.macroPlays()) {
        answer = readLine(graph);
    } else {
        return;
    }
    graph.state.macroPosition = std::max(0, static_cast<int>(std::floor(valueOfText(answer))));
}

void macroTimeDelay(GraphSession& graph) {
    if (graph.macroPlays()) return waitSeconds(graph, readLine(graph));
    if (graph.recording()) {
        askLine(graph, "Time delay:");
        return;
    }
    Single& stepDisplay = graph.state.settingNumbers[number_setting::kMacroStepDisplay];
    stepDisplay = stepDisplay == 1 ? 0 : 1;
    pc::TextScreen& text = graph.machine.text;
    text.locate(2, 1);
    text.print(std::string(kStepDisplayWidth, ' '));
}

void macroPrompt(GraphSession& graph) { askLine(graph, "Enter prompt:"); }

void macroComment(GraphSession& graph) {
    if (graph.recording()) askLine(graph, "Comment:");
}

void showRecordedMacro(GraphSession& graph) {
    if (!graph.recording()) return;
    pc::TextScreen& text = graph.machine.text;
    text.clear();
    text.print("Macro entered so far:");
    text.newLine();
    for (const char c : graph.state.macroText) {
        if (c == '\r') {
            text.newLine();
        } else if (c != '\n') {
            text.print(std::string(1, c));
        }
    }
    text.newLine();
    text.print("(Press <Ent>)");
    // The key that ends the display is not part of the macro, so it is not recorded.
    graph.machine.readKey();
    restoreScreen(graph);
}

}  // namespace kv
