#include "file/file_program.h"

#include <cmath>

#include "file/file_messages.h"
#include "file/file_session.h"
#include "file/file_utilities.h"
#include "file/import_dialogue.h"
#include "file/import_source.h"
#include "shared/input/program_input.h"
#include "shared/macro/macro.h"
#include "shared/program/error_handler.h"
#include "shared/program/program_start.h"

namespace kv {

namespace {

namespace fm = file_message;

// The origin code the import program leaves; the graphing program reads its start from it.
constexpr int kFromFileProgram = 3;

// The plotter driver's set-up starts the program with the screen it drew on.
constexpr int kFromPlotterSetup = 15;
constexpr int kPlotterScreenMaxX = 13;
constexpr int kDialogueColour = 14;

void startDisplay(pc::Machine& machine, SharedState& state) {
    if (state.originCode == kFromPlotterSetup) {
        state.screenMaxX = state.settingNumbers[kPlotterScreenMaxX];
        state.textColumns =
            static_cast<int>(std::lround(state.settingNumbers[number_setting::kTextColumns]));
    }
    if (isEga(state)) machine.text.setColour(kDialogueColour);
    const bool twoHundredLines = state.screenMode == 1 || state.screenMode == 2;
    if (twoHundredLines) state.egaBackground = 0;
}

// Carries out the request.  An error it raises, or a question abandoned after the file
// question, starts it again.
void runRequest(FileSession& session, std::string_view request) {
    if (request == "F") return renameFile(session);
    if (request == "K") return deleteFile(session);
    if (const auto source = sourceOfLetter(request)) return runImport(session, *source);
    session.report(std::string(request) + session.message(fm::kUnknownRequest));
}

// Hands back to the program that asked: the graphing program, or the plotter driver.
[[noreturn]] void handBack(pc::Machine& machine, SharedState& state, ProgramHost& host) {
    const bool fromGraph = state.originCode == origin_code::kFromGraph;
    state.originCode = kFromFileProgram;
    machine.text.clear();
    machine.text.writeRow(1, tableEntry(state.importMessages, fm::kReturning));
    if (fromGraph) {
        state.subCommand.clear();
        host.chain("KVGRAPH");
    }
    state.plotter.buffer.clear();
    host.chain("KVPLOT");
}

}  // namespace

void runFileProgram(pc::Machine& machine, SharedState& state, ProgramHost& host) {
    if (!startedFromSuite(machine, state, tableEntry(state.importMessages, fm::kNotFromSuite)))
        return;

    startDisplay(machine, state);
    ProgramInput input(machine, state);
    ErrorReporting reporting;
    reporting.tag = "KVFILE Err: ";
    reporting.beforeReport = [&] { endMacroAtError(state); };
    reporting.restoreScreen = [&] { machine.text.clear(); };
    const ErrorHandler errors(machine, std::move(reporting));
    FileSession session{machine, state, input, errors};
    for (bool done = false; !done;) {
        errors.runCommand([&] {
            runRequest(session, state.subCommand);
            done = true;
        });
    }
    handBack(machine, state, host);
}

}  // namespace kv
