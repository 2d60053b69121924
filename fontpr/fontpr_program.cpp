#include "fontpr/fontpr_program.h"

#include "fontpr/editor/font_editor.h"
#include "fontpr/print/screen_print.h"
#include "fontpr/session/fontpr_session.h"
#include "fontpr/text/text_dialogue.h"
#include "shared/input/program_input.h"
#include "shared/macro/macro.h"
#include "shared/program/error_handler.h"

namespace kv {

namespace {

// After text entry the function keys get the strings the prompt table gives the caller's
// keys 1-4 and 8-10.
void programFunctionKeys(pc::Machine& machine, const SharedState& state) {
    for (const int key : {1, 2, 3, 4, 8, 9, 10}) {
        machine.keyboard.setFunctionKey(key, state.fontPromptTexts[key]);
    }
}

// A request the program does not carry out: the user is told, and the caller starts again.
void reportUnknownRequest(FontPrintSession& session) {
    session.input.showPrompt("[" + session.state.subCommand +
                             "] is no request of KVFONTPR. Press <Ent>");
    session.machine.readKey();
}

void runRequest(FontPrintSession& session) {
    const std::string& request = session.state.subCommand;
    if (request == "F") {
        runTextDialogue(session);
        return programFunctionKeys(session.machine, session.state);
    }
    if (request == "P") return runScreenPrint(session);
    if (request == "E") return runFontEditor(session);
    reportUnknownRequest(session);
}

// Starts the caller again.  A caller that cannot be started is reported, and the graphing
// program is started in its place; when that fails too the run ends.
void handBack(FontPrintSession& session, ProgramHost& host) {
    SharedState& s = session.state;
    const std::string caller = callerProgram(s);
    s.switchCode = switch_code::kNormal;
    s.originCode = font_origin::kReturned;
    s.subCommand.clear();
    s.printRequest.clear();
    // A bitmap font stands in for the adapter's codes 128-255 only while text is written in
    // it; the caller shows its own box and accent characters there.
    session.machine.text.setUserGlyphs(std::nullopt);
    session.input.showPrompt("");
    try {
        host.chain(caller);
    } catch (const pc::DosError& error) {
        if (error.number() != pc::err::kFileNotFound || caller == "KVGRAPH") throw;
        session.input.showPrompt(caller + " program not found. Press <Ent>");
        session.machine.readKey();
        session.input.showPrompt("");
    }
    host.chain("KVGRAPH");
}

}  // namespace

void runFontPrintProgram(pc::Machine& machine, SharedState& state, ProgramHost& host) {
    if (state.switchCode == switch_code::kBare) {
        machine.text.clear();
        return;
    }
    ProgramInput input(machine, state);
    FontPrintSession session{machine, state, input};
    ErrorReporting reporting;
    reporting.tag = "[Error] ";
    reporting.beforeReport = [&] { endMacroAtError(state); };
    const ErrorHandler errors(machine, std::move(reporting));
    errors.runCommand([&] { runRequest(session); });
    handBack(session, host);
}

}  // namespace kv
