#include "pc/core/dos_error.h"
#include "shared/macro/macro_commands.h"
#include "shared/macro/macro_file.h"
#include "shared/macro/macro_playback.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

namespace ns = number_setting;
namespace ts = text_setting;

// Recording and playing are never combined: starting or stopping a recording ends playing.
void setRecording(SharedState& s, bool on) {
    stopPlaying(s);
    s.settingNumbers[ns::kMacroRecording] = on ? 1 : 0;
    s.settingNumbers[ns::kMacroStepDisplay] = 0;
}

std::string namePrompt(std::string_view title, const SharedState& s) {
    return std::string(title) + " Name [" + s.settingTexts[ts::kLastMacroName] + "]:";
}

std::optional<MacroFile> askMacroFile(const SharedState& s, const MacroDialogue& dialogue,
                                      std::string_view title) {
    const std::optional<std::string> typed = dialogue.fileName(namePrompt(title, s));
    if (!typed) return std::nullopt;
    return macroFileOf(*typed, s.settingTexts[ts::kLastMacroName], s.dataDrive);
}

// The recording goes on from the text of a macro file, comments and all.  Without a file to
// go on from the recording is dropped, so that saving it can never replace that file with a
// recording that lacks its old text.
void appendToFile(pc::Machine& machine, SharedState& s, const MacroDialogue& dialogue) {
    const std::optional<MacroFile> file = askMacroFile(s, dialogue, "[Append Macro]");
    if (!file) {
        dropRecording(s);
        sound(machine, tones::kErrorBeep);
        return;
    }
    s.settingTexts[ts::kLastMacroName] = file->lastName;
    try {
        s.macroText = loadMacroText(machine.files, file->file, MacroLoad::kAppend);
    } catch (const pc::DosError&) {
        dropRecording(s);
        dialogue.reportNotFound(file->file);
    }
}

MenuQuestion createOrAppend() {
    MenuQuestion question;
    question.line1 = "[Macro] Create or Append:";
    question.firstColumn = 9;
    question.lastColumn = 19;
    return question;
}

void startRecording(pc::Machine& machine, SharedState& s, const MacroDialogue& dialogue) {
    setRecording(s, true);
    const std::optional<std::string> answer = dialogue.key(createOrAppend());
    if (!answer) return;
    // The answer went into the recording, but it is no part of the macro.
    s.macroText.clear();
    if (*answer == "A") appendToFile(machine, s, dialogue);
}

void stopRecording(pc::Machine& machine, SharedState& s, const MacroDialogue& dialogue) {
    setRecording(s, false);
    sound(machine, tones::kLimit);
    const std::optional<MacroFile> file = askMacroFile(s, dialogue, "[Record Macro]");
    if (!file) {
        s.macroText.clear();
        sound(machine, tones::kErrorBeep);
        return;
    }
    s.settingTexts[ts::kLastMacroName] = file->lastName;
    // The R that stopped the recording was recorded with the other keys.
    if (!s.macroText.empty() && s.macroText.back() == 'R') s.macroText.pop_back();
    saveMacroText(machine.files, file->file, s.macroText);
    s.macroText.clear();
}

}  // namespace

void toggleRecording(pc::Machine& machine, SharedState& state, const MacroDialogue& dialogue) {
    if (macroRecording(state)) {
        stopRecording(machine, state, dialogue);
    } else {
        startRecording(machine, state, dialogue);
    }
}

}  // namespace kv
