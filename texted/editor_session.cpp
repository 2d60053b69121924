/*
 * Prepares a run of the editor, prints its text and asks how to go on after an error. The
 * constructor takes the file name and type from the shared state; start() must follow before
 * editing, as it fills the date used by the status line and the print header and draws the first
 * screen.
 */
#include "texted/editor_session.h"

#include "pc/devices/clock.h"
#include "shared/program/statistics_date.h"
#include "texted/editor_colours.h"
#include "texted/editor_messages.h"
#include "texted/printer_setup.h"

namespace kv {

namespace {

namespace ts = text_setting;

// Must stay equal to the literal that editsMacro() compares with.
constexpr std::string_view kMacroExtension = "KVM";
constexpr std::string_view kTextExtension = "KVT";

}  // namespace

EditorSession::EditorSession(pc::Machine& machine, SharedState& state, ProgramInput& input)
    : machine_(machine), state_(state), input_(input) {
    // A setting other than the macro extension means a text. This comes before the file name,
    // since editsMacro() reads extension_.
    extension_ = state.settingTexts[ts::kEditorExtension] == kMacroExtension ? kMacroExtension
                                                                             : kTextExtension;
    fileName_ = editsMacro() ? state.settingTexts[ts::kLastMacroName] : state.dataFileName;
}

std::string EditorSession::message(int number) const {
    return tableEntry(state_.editorMessages, number);
}

void EditorSession::start() {
    // Taken once, so a run past midnight keeps its starting date, while the time is read afresh at
    // each use.
    dateText_ =
        statisticsDateText(pc::dateText(machine_.now()), state_.settingTexts[ts::kDateStyle]);
    // The editor wants 80 columns: the 320-dot screen gives way to the 640-dot one.
    if (machine_.display.mode() == pc::ScreenMode::kCga320) {
        machine_.display.setMode(pc::ScreenMode::kCga640);
    }
    if (isEga(state_)) {
        machine_.display.setEgaColours(editor_colour::kText, editor_colour::kBackground);
    }
    // The function keys are the editor's own commands while it runs.
    for (int key = 1; key <= 10; ++key) machine_.keyboard.setFunctionKey(key, "");
    redraw();
}

bool EditorSession::leaveAfterError() {
    machine_.text.hideKeyLine();
    machine_.text.clear();
    machine_.text.writeRow(1, "[R]estart or Exit editor: ");
    // The prompt is 26 characters long, so the answer stands in column 27.
    machine_.text.locate(1, 27);
    const pc::Key key = input_.dialogueKey();
    // Saving is offered after E alone; a cancelled or failed save gives false and leads back to
    // the text.
    if ((key.code == 'E' || key.code == 'e') && offerToSave()) return true;
    return false;
}

void EditorSession::print() {
    const std::optional<std::string> setup = askPrinterSetup(machine_, input_);
    // Esc on the set-up screen ends here, before anything goes to the printer.
    if (!setup) return;
    const PrintJob job{
        "File: " + fileName_ + " Date: " + dateText_ + " Time: " + pc::timeText(machine_.now()),
        *setup};
    for (const std::string& line : printJobLines(job, text_)) machine_.printer.write(line);
    machine_.printer.close();
}

}  // namespace kv
