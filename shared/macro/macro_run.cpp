#include "pc/core/dos_error.h"
#include "shared/macro/macro.h"
#include "shared/macro/macro_file.h"
#include "shared/macro/macro_playback.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

namespace ns = number_setting;
namespace ts = text_setting;

constexpr Single kMacroInfoLevel = 2;
constexpr int kSelectorHintPrompt = 43;

// No macro starts after all: the information level comes back.
void giveUp(SharedState& s) {
    s.macroText.clear();
    s.macroPosition = 0;
    s.macroPlaying = 0;
    s.infoLevel = s.settingNumbers[ns::kSavedInfoLevel];
}

std::string namePrompt(const SharedState& s) {
    return "[Macro] Enter name [" + s.settingTexts[ts::kLastMacroName] + "]:";
}

// The name of the macro to run: given, the playing macro's next answer, or the user's.
std::optional<std::string> macroName(SharedState& s, const MacroDialogue& dialogue, bool chained) {
    if (chained) return dialogue.line();
    dialogue.showStatus(s.promptTexts[kSelectorHintPrompt]);
    return dialogue.fileName(namePrompt(s));
}

}  // namespace

void runMacro(pc::Machine& machine, SharedState& state, const MacroDialogue& dialogue,
              std::optional<std::string> name) {
    if (macroRecording(state)) {
        // Playing would put the macro in the place of the recording, so a macro started while
        // recording is only recorded, as the other macro commands are.
        if (!name) dialogue.fileName(namePrompt(state));
        return;
    }
    // A macro started by another one comes back, at its end, to the level the first kept.
    const bool chained = macroPlays(state);
    if (!chained) {
        state.settingNumbers[ns::kSavedInfoLevel] = state.infoLevel;
        state.infoLevel = kMacroInfoLevel;
    }
    dialogue.showStatus("");
    if (!name) name = macroName(state, dialogue, chained);
    if (!name) {
        // Esc at the file selector is signalled; a playing macro that ended is not.
        if (!chained) sound(machine, tones::kErrorBeep);
        giveUp(state);
        return;
    }
    const std::optional<MacroFile> file =
        macroFileOf(*name, state.settingTexts[ts::kLastMacroName], state.dataDrive);
    if (!file) return giveUp(state);
    state.settingTexts[ts::kLastMacroName] = file->lastName;
    try {
        state.macroText = loadMacroText(machine.files, file->file, MacroLoad::kPlay);
    } catch (const pc::DosError&) {
        giveUp(state);
        dialogue.reportNotFound(file->file);
        return;
    }
    state.macroPosition = 0;
    state.macroPlaying = 1;
}

}  // namespace kv
