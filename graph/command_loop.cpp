#include "graph/command_loop.h"

#include "graph/error_report.h"
#include "graph/graph_input.h"
#include "graph/graph_menus.h"
#include "graph/quit.h"
#include "pc/core/dos_error.h"
#include "pc/input/key.h"
#include "shared/tones.h"

namespace kv {

namespace {

// The main prompt's mark: "T" while the macro step display is on, "R" while a macro is
// recorded, otherwise "*".
char promptMark(const SharedState& s) {
    if (s.settingNumbers[number_setting::kMacroStepDisplay] == 1) return 'T';
    if (s.settingNumbers[number_setting::kMacroRecording] == 1) return 'R';
    return '*';
}

MenuAnswer askMainPrompt(GraphSession& graph) {
    MenuQuestion question;
    question.line1 = std::string(1, promptMark(graph.state)) + graph.state.promptTexts[1];
    question.firstColumn = graph_menu::kMain.first;
    question.lastColumn = graph_menu::kMain.last;
    return graph.menu.ask(question);
}

}  // namespace

void runCommandLoop(GraphSession& graph) {
    for (;;) {
        try {
            if (runOneCommand(graph) == CommandResult::kEndProgram) return;
        } catch (const pc::DosError& error) {
            reportError(graph, error);
        }
    }
}

CommandResult runOneCommand(GraphSession& graph) {
    const MenuAnswer answer = askMainPrompt(graph);
    if (answer.key.empty() || answer.colourKey != 0) return CommandResult::kContinue;
    return runTopKey(graph, answer.key.front());
}

CommandResult runTopKey(GraphSession& graph, char key) {
    switch (key) {
        case 'Q':
        case static_cast<char>(pc::kEsc): return runFunctionCommand(graph, 'Q');
        case '=': {
            const std::string letter = readKey(graph, MenuQuestion{});
            return letter.empty() ? CommandResult::kContinue
                                  : runFunctionCommand(graph, letter.front());
        }
        default: sound(graph.machine, tones::kRefusedKey); return CommandResult::kContinue;
    }
}

CommandResult runFunctionCommand(GraphSession& graph, char letter) {
    switch (letter) {
        case 'Q':
            return quitSequence(graph) ? CommandResult::kEndProgram : CommandResult::kContinue;
        default: return CommandResult::kContinue;
    }
}

}  // namespace kv
