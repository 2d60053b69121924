/*
 * Carries out the function commands, one letter each, through runFunctionCommand. Most hand the
 * session on to the screen, resolution, picture or help code. The commands share the kept screen:
 * a redraw or a drive change saves it, and undo brings it back.
 */
#include "graph/function_commands.h"

#include "graph/command_loop.h"
#include "graph/data_drive.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_program.h"
#include "graph/graph_screen.h"
#include "graph/program_switch.h"
#include "graph/resolution.h"
#include "shared/data/undo_memory.h"
#include "shared/pictures/picture_commands.h"

namespace kv {

namespace {

void changeDefaultDrive(GraphSession& graph) {
    saveScreen(graph);
    askDefaultDrive(graph);
    restoreScreen(graph);
}

}  // namespace

void undoLastCommand(GraphSession& graph) {
    if (graph.resolutionUndo == 1) {
        // Must come before restoreScreen, so that the kept screen returns in the resolution it was
        // kept in.
        changeResolution(graph);
        // The undo is not itself undone by the next one: that would change the resolution
        // under a screen kept in the other one.
        graph.resolutionUndo = 0;
    }
    restoreScreen(graph);
    restoreUndoCopy(graph.state);
}

void redrawScreen(GraphSession& graph) {
    resetGraphState(graph);
    graph.machine.text.clear();
    saveScreen(graph);
    clearGraph(graph);
    // finishStart drops the pending answer and may name a macro to start, so it is left out while
    // a macro plays.
    if (!graph.macroPlays()) finishStart(graph);
}

void stepInformationLevel(GraphSession& graph) {
    Single& level = graph.state.infoLevel;
    // A level of 3 or more wraps to 0, so the level returns to range even from a larger value.
    level = level >= 3 ? 0 : level + 1;
    showKeyLine(graph, level == 1);
}

CommandResult runFunctionCommand(GraphSession& graph, char letter) {
    SharedState& s = graph.state;
    // Set before the letter is looked at, so it holds even for a letter without a command.
    s.settingNumbers[number_setting::kFunctionKeyCommand] = 1;
    switch (letter) {
        case 'U': undoLastCommand(graph); break;
        case 'F': changeDefaultDrive(graph); break;
        case 'M': changeResolution(graph); break;
        case 'H': graph_action::showHelp(graph); break;
        case 'R': redrawScreen(graph); break;
        case 'Q':
            // The one command that can end the program, and only when quitSequence returns true.
            return quitSequence(graph) ? CommandResult::kEndProgram : CommandResult::kContinue;
        case 'K': stepInformationLevel(graph); break;
        case 'B': graph.machine.text.clear(); break;
        case 'L': loadScreenPicture(graph.input, [&graph] { changeResolution(graph); }); break;
        case 'S': saveScreenPicture(graph.input); break;
        default: break;
    }
    return CommandResult::kContinue;
}

}  // namespace kv
