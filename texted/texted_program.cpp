/*
 * Runs the text editor as one program of a suite: it checks the start, edits until the user leaves
 * and chains back to the caller. The caller's origin code and function keys are copied first,
 * because EditorSession::start() empties the keys and handBack() replaces the code. One
 * EditorSession lives through the whole run, so a trapped DosError is reported and editing resumes
 * on the same text.
 */
#include "texted/texted_program.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "shared/input/program_input.h"
#include "shared/macro/macro.h"
#include "shared/program/error_handler.h"
#include "shared/program/program_start.h"
#include "texted/editor_messages.h"
#include "texted/editor_session.h"

namespace kv {

namespace {

namespace em = editor_message;
namespace ts = text_setting;

constexpr int kFromPlotter = 9;
constexpr int kFromDrawingPlotter = 11;

// The editor's own words for the errors of the printer and the disk.
std::optional<std::string> editorErrorMessage(const pc::DosError& error) {
    const int number = error.number();
    // The named printer errors are tested before the number ranges, so they keep their own wording
    // if a range also covers them.
    switch (number) {
        case pc::err::kDeviceTimeout:
        case pc::err::kDeviceFault:
        case pc::err::kOutOfPaper:
        case pc::err::kDeviceUnavailable: return "Check printer. Press <Ent>";
        default: break;
    }
    // Number 61 gives "Disk error: 61 Press <Ent>". Numbers matched nowhere here return nothing,
    // which means the editor has no wording of its own for them.
    if (number >= 61 && number <= 69)
        return "Disk error: " + std::to_string(number) + " Press <Ent>";
    if (number >= 70 && number <= 76) return "Disk not in or write prot. Press <Ent>";
    return std::nullopt;
}

// Reports a trapped error; the expected ones the handler passes over are reported plainly,
// since nothing here expected them.
void reportTrapped(const ErrorHandler& errors, const pc::DosError& error) {
    // report() returning false means the handler passed the error over, so show() puts it up
    // instead.
    if (!errors.report(error)) errors.show(errorMessage("KVTEXT Err: ", error));
}

// Edits until the user leaves.  After a trapped error the text is kept: the user chooses to
// go on editing it or to leave.
void runEditing(EditorSession& editor, const ErrorHandler& errors, bool loadAtStart) {
    bool load = loadAtStart;
    for (;;) {
        try {
            // The flag is cleared before the load runs, so a load that fails is not tried again on
            // the next round.
            if (std::exchange(load, false)) editor.loadCurrentFile();
            editor.edit();
            return;
        } catch (const pc::DosError& error) {
            reportTrapped(errors, error);
        }
        // Leaving can fail too, for instance when the save it offers meets a disk error. Both
        // catches fall through to the loop, so the user returns to the text instead of losing it.
        try {
            if (editor.leaveAfterError()) return;
        } catch (const CommandAbandoned&) {
        } catch (const pc::DosError& error) {
            reportTrapped(errors, error);
        }
    }
}

// Hands back to the caller, which finds the name of the file edited as its current one.
[[noreturn]] void handBack(pc::Machine& machine, SharedState& state, ProgramHost& host,
                           const EditorSession& editor, int origin,
                           const std::array<std::string, 10>& callerKeys) {
    // The name goes back into the same field the EditorSession constructor took it from.
    if (editor.editsMacro()) {
        state.settingTexts[ts::kLastMacroName] = editor.fileName();
    } else {
        state.dataFileName = editor.fileName();
    }
    for (int key = 1; key <= 10; ++key) {
        machine.keyboard.setFunctionKey(key, callerKeys[static_cast<std::size_t>(key - 1)]);
    }
    machine.text.hideKeyLine();
    state.originCode = kFromTextEditor;
    // Uses the origin saved at the start, since state.originCode now names the editor itself.
    const std::string caller(callerOf(origin));
    machine.text.setColour(-1);
    machine.text.clear();
    machine.text.writeRow(1, tableEntry(state.editorMessages, em::kReturning) + caller);
    try {
        // chain() must not return on success, as this function is [[noreturn]]. If the caller
        // cannot be started, the error is shown on row 1 and KVGRAPH is started instead; a
        // DosError from that second chain is not caught here.
        host.chain(caller);
    } catch (const pc::DosError& error) {
        ErrorReporting reporting;
        reporting.row = 1;
        const ErrorHandler leaving(machine, std::move(reporting));
        leaving.show(errorMessage("TEXTED Error: ", error));
        host.chain("KVGRAPH");
    }
}

}  // namespace

// Codes without a case of their own lead to KVGRAPH, so there is a program to return to for every
// origin.
std::string_view callerOf(int originCode) {
    switch (originCode) {
        case origin_code::kFromDraw: return "KVDRAW";
        case kFromPlotter: return "KVPLOT";
        case kFromDrawingPlotter: return "KVDRAWPL";
        default: return "KVGRAPH";
    }
}

void runTextEditorProgram(pc::Machine& machine, SharedState& state, ProgramHost& host) {
    // Leaves before the function keys, the screen mode or the origin code are changed by the
    // editor.
    if (!startedFromSuite(machine, state, tableEntry(state.editorMessages, em::kNotFromSuite)))
        return;
    const int origin = state.originCode;
    const std::array<std::string, 10> callerKeys = machine.keyboard.functionKeys();

    ProgramInput input(machine, state);
    ErrorReporting reporting;
    reporting.tag = "KVTEXT Err: ";
    reporting.ownMessage = editorErrorMessage;
    // Holds `state` by reference, so the handler must not outlive this call's arguments.
    reporting.beforeReport = [&] { endMacroAtError(state); };
    const ErrorHandler errors(machine, std::move(reporting));

    EditorSession editor(machine, state, input);
    editor.start();
    // The request "E" loads the current file first; other requests start with the blank text.
    runEditing(editor, errors, state.subCommand == "E");
    handBack(machine, state, host, editor, origin, callerKeys);
}

}  // namespace kv
