#include "graph/command_loop.h"

#include <optional>
#include <string>
#include <utility>

#include "graph/error_report.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/group_commands.h"
#include "graph/menu_columns.h"
#include "graph/resolution.h"
#include "graph/status_line.h"
#include "pc/core/dos_error.h"
#include "pc/input/key.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr char kShowRecording = 18;  // control-R

// The main prompt's mark: "T" while the macro step display is on, "R" while a macro is
// recorded, otherwise "*".
char promptMark(const SharedState& s) {
    if (s.settingNumbers[number_setting::kMacroStepDisplay] == 1) return 'T';
    if (s.settingNumbers[number_setting::kMacroRecording] == 1) return 'R';
    return '*';
}

// The start of every pass: the status row, the per-command state, and in the 320x200 mode
// the mode and its colours selected again, since a command may have left others.
void beginPass(GraphSession& graph) {
    SharedState& s = graph.state;
    if (graph.macroToStart) {
        const std::string name = *graph.macroToStart;
        graph.macroToStart.reset();
        graph_action::startMacro(graph, name);
    }
    if (!graph.macroPlays()) restoreStatusRow(graph);
    if (graph.resolutionUndo > 0) --graph.resolutionUndo;
    graph.pendingAnswer.clear();
    if (s.screenMaxX == 319) selectNarrowMode(graph);
    s.settingNumbers[number_setting::kFunctionKeyCommand] = 0;
    const bool stepDisplay = s.settingNumbers[number_setting::kMacroStepDisplay] == 1;
    if (s.infoLevel == 0 || (graph.macroPlays() && stepDisplay)) showStatusLine(graph);
}

// The main prompt until its answer names a command.  On a CGA-class adapter an Alt+letter
// there sets the series colour at once and the prompt is asked again.
std::string askMainPrompt(GraphSession& graph) {
    for (;;) {
        MenuQuestion question;
        question.line1 = std::string(1, promptMark(graph.state)) + graph.state.promptTexts[1];
        question.firstColumn = graph_menu::kMain.first;
        question.lastColumn = graph_menu::kMain.last;
        const std::string answer = graph.input.mainPromptKey(question);
        if (answer.empty()) continue;
        if (answer.size() == 2 && !isEga(graph.state)) {
            graph_action::applyColourKey(graph, static_cast<std::uint8_t>(answer[1]));
            continue;
        }
        return answer;
    }
}

// What an abandoned command leaves (Esc at its question, or the end of a playing macro): no
// recording, blank prompt and status rows, the function-key line back at information level 1.
void abandonCommand(GraphSession& graph) {
    graph.state.settingNumbers[number_setting::kMacroRecording] = 0;
    clearPromptLine(graph);
    restoreStatusRow(graph);
}

void showVersion(GraphSession& graph) {
    showOnPromptLine(graph, graph.versionText + " <Ent>");
    graph.input.key();
}

}  // namespace

void runCommandLoop(GraphSession& graph) {
    ErrorReporting reporting = graphErrorReporting(graph);
    reporting.abandonCommand = [&graph] { abandonCommand(graph); };
    const ErrorHandler errors(graph.machine, std::move(reporting));
    for (bool ended = false; !ended;) {
        errors.runCommand([&] { ended = runOneCommand(graph) == CommandResult::kEndProgram; });
    }
}

CommandResult runOneCommand(GraphSession& graph) {
    beginPass(graph);
    const std::string answer = askMainPrompt(graph);
    std::optional<char> letter;
    if (answer == "=") letter = keyOf(graph.input.key());
    if (answer != "\r") {
        // An undo must find the screen of the command before it, and a blank or a pause
        // mark is no command, so those keep what was kept.
        if (letter != 'U' && answer != " " && answer != "*") saveScreen(graph);
        if (graph.state.infoLevel == 1) showKeyLine(graph, false);
    }
    return letter ? runFunctionCommand(graph, *letter) : runTopKey(graph, answer.front());
}

CommandResult runTopKey(GraphSession& graph, char key) {
    switch (key) {
        case 'A': runAlterGroup(graph); break;
        case 'D': runDrawGroup(graph); break;
        case 'F': runFileGroup(graph); break;
        case 'G': runGraphGroup(graph); break;
        case 'M': runMemoryGroup(graph); break;
        case 'S': runStatisticsGroup(graph); break;
        case 'P': runPrintGroup(graph); break;
        case 'V': showVersion(graph); break;
        case '*': graph_action::macroPause(graph); break;
        case 'L': selectResolution(graph, false); break;
        case 'H': selectResolution(graph, true); break;
        case 'R': graph_action::toggleRecording(graph); break;
        case 'J':
        case 'T':
        case '}':
        case '!':
        case kShowRecording: runMacroKeyCommand(graph, key); break;
        case 'Q':
        case static_cast<char>(pc::kEsc): return runFunctionCommand(graph, 'Q');
        default: sound(graph.machine, tones::kRefusedKey); break;
    }
    return CommandResult::kContinue;
}

}  // namespace kv
