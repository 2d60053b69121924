// The macro commands: the macro keys of the main prompt, recording, and running a macro.
#include <algorithm>
#include <cmath>

#include "pc/core/dos_error.h"
#include "shared/macro/macro.h"
#include "shared/macro/macro_file.h"
#include "shared/macro/macro_pause.h"
#include "shared/program/tones.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

namespace ns = number_setting;
namespace ts = text_setting;

constexpr char kControlR = 18;
constexpr std::string_view kMacroExtension = "KVM";
constexpr Single kMacroInfoLevel = 2;
constexpr int kSelectorHintPrompt = 43;

// The macro file name, at the file-name prompt with the selector over the ".KVM" files.
std::string askMacroName(ProgramInput& input, std::string prompt) {
    const SharedState& s = input.state();
    // Esc in the listing leaves the command, as Esc at the prompt does.
    return input.fileName(
        {std::move(prompt), std::string(kMacroExtension), s.dataDrive, true, true, {}});
}

// Runs `ask`; when it is abandoned, `tidy` runs before the command is abandoned.
template <typename Ask, typename Tidy>
auto tidyingUp(const Ask& ask, const Tidy& tidy) {
    try {
        return ask();
    } catch (const CommandAbandoned&) {
        tidy();
        throw;
    }
}

// Takes the file as the last macro name and its text as the macro's.  A file that cannot be
// read is reported, after `cleanUp`, and false comes back.
template <typename CleanUp>
bool loadMacroFile(ProgramInput& input, const MacroFile& file, MacroLoad load,
                   const CleanUp& cleanUp) {
    SharedState& s = input.state();
    s.settingTexts[ts::kLastMacroName] = file.lastName;
    try {
        s.macroText = loadMacroText(input.machine().files, file.file, load);
        return true;
    } catch (const pc::DosError&) {
        cleanUp();
        input.reportNotFound(file.file);
        return false;
    }
}

// --- Recording ------------------------------------------------------------------------------

// Recording and playing are never combined: starting or stopping a recording ends playing.
void setRecording(SharedState& s, bool on) {
    stopPlaying(s);
    s.settingNumbers[ns::kMacroRecording] = on ? 1 : 0;
    s.settingNumbers[ns::kMacroStepDisplay] = 0;
}

std::string namePrompt(std::string_view title, const SharedState& s) {
    return std::string(title) + " Name [" + s.settingTexts[ts::kLastMacroName] + "]:";
}

// The file named at the prompt; nothing when no name was given at all.  `tidy` runs when the
// prompt is abandoned.
template <typename Tidy>
std::optional<MacroFile> askMacroFile(ProgramInput& input, std::string_view title,
                                      const Tidy& tidy) {
    const SharedState& s = input.state();
    const std::string typed =
        tidyingUp([&] { return askMacroName(input, namePrompt(title, s)); }, tidy);
    return macroFileOf(typed, s.settingTexts[ts::kLastMacroName], s.dataDrive);
}

// The recording goes on from the text of a macro file, comments and all.  Without a file to
// go on from the recording is dropped, so that saving it can never replace that file with a
// recording that lacks its old text.
void appendToFile(ProgramInput& input) {
    pc::Machine& machine = input.machine();
    SharedState& s = input.state();
    const auto noFile = [&] {
        dropRecording(s);
        sound(machine, tones::kErrorBeep);
    };
    const std::optional<MacroFile> file = askMacroFile(input, "[Append Macro]", noFile);
    if (!file) return noFile();
    loadMacroFile(input, *file, MacroLoad::kAppend, [&] { dropRecording(s); });
}

MenuQuestion createOrAppend() {
    MenuQuestion question;
    question.line1 = "[Macro] Create or Append:";
    question.firstColumn = 9;
    question.lastColumn = 19;
    return question;
}

void startRecording(ProgramInput& input) {
    SharedState& s = input.state();
    setRecording(s, true);
    const std::string answer = input.key(createOrAppend());
    // The answer went into the recording, but it is no part of the macro.
    s.macroText.clear();
    if (answer == "A") appendToFile(input);
}

void stopRecording(ProgramInput& input) {
    pc::Machine& machine = input.machine();
    SharedState& s = input.state();
    setRecording(s, false);
    sound(machine, tones::kLimit);
    const auto noFile = [&] {
        s.macroText.clear();
        sound(machine, tones::kErrorBeep);
    };
    const std::optional<MacroFile> file = askMacroFile(input, "[Record Macro]", noFile);
    if (!file) return noFile();
    s.settingTexts[ts::kLastMacroName] = file->lastName;
    // The R that stopped the recording was recorded with the other keys.
    if (!s.macroText.empty() && s.macroText.back() == 'R') s.macroText.pop_back();
    saveMacroText(machine.files, file->file, s.macroText);
    s.macroText.clear();
}

void toggleRecording(ProgramInput& input) {
    if (macroRecording(input.state())) {
        stopRecording(input);
    } else {
        startRecording(input);
    }
}

// --- The other macro keys -------------------------------------------------------------------

void waitSeconds(ProgramInput& input, std::string_view answer) {
    const double seconds = answer.empty() ? 1 : valueOfText(answer);
    input.showPrompt("");
    if (seconds > 0) input.machine().wait(seconds);
}

// While playing, the next answer is the delay; while recording, the delay is recorded and not
// made; otherwise the key switches the step display.
void timeDelay(ProgramInput& input) {
    SharedState& s = input.state();
    if (macroPlays(s)) {
        waitSeconds(input, input.line());
    } else if (macroRecording(s)) {
        input.askLine("Time delay:");
    } else {
        Single& stepDisplay = s.settingNumbers[ns::kMacroStepDisplay];
        stepDisplay = stepDisplay == 1 ? 0 : 1;
        clearStepRow(input.machine());
    }
}

// The next key read is the one after the position jumped to; a position outside the text is
// taken as its nearer end, so a jump past the end ends the macro.
void jumpTo(SharedState& s, std::string_view answer) {
    const double limit = static_cast<double>(s.macroText.size());
    s.macroPosition = static_cast<int>(std::lround(std::clamp(valueOfText(answer), 0.0, limit)));
}

void jump(ProgramInput& input) {
    SharedState& s = input.state();
    if (macroRecording(s)) {
        input.askLine("Jump to instr.[1]:");
    } else if (macroPlays(s)) {
        jumpTo(s, input.line());
    }
}

void comment(ProgramInput& input) {
    if (macroRecording(input.state())) input.askLine("Comment:");
}

void pause(ProgramInput& input, const std::function<void()>& stepBack) {
    SharedState& s = input.state();
    if (!macroPlays(s)) input.showPrompt("");
    if (pauseAtMark(input.machine(), s) && stepBack) stepBack();
}

// Lines end where the text has a carriage return, a line feed, or the two together.
void printLines(pc::TextScreen& text, std::string_view macro) {
    for (std::size_t i = 0; i < macro.size(); ++i) {
        const char c = macro[i];
        if (c == '\r' || c == '\n') {
            text.newLine();
            if (c == '\r' && i + 1 < macro.size() && macro[i + 1] == '\n') ++i;
        } else {
            text.print(std::string_view(&macro[i], 1));
        }
    }
}

void showRecording(ProgramInput& input) {
    SharedState& s = input.state();
    if (!macroRecording(s)) return;
    // The key that asked for the view is no part of the macro.
    if (!s.macroText.empty() && s.macroText.back() == kControlR) s.macroText.pop_back();
    pc::TextScreen& text = input.machine().text;
    text.clear();
    text.print("Macro entered so far:");
    text.newLine();
    printLines(text, s.macroText);
    if (text.cursorColumn() != 1) text.newLine();
    text.print("(Press <Ent>)");
    input.machine().readKey();
    input.restoreScreen();
}

// --- Running a macro ------------------------------------------------------------------------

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

// The name of the macro to run: the playing macro's next answer, or the user's.
std::string macroName(ProgramInput& input, bool chained) {
    const SharedState& s = input.state();
    if (chained) return input.line();
    input.showStatus(s.promptTexts[kSelectorHintPrompt]);
    return askMacroName(input, namePrompt(s));
}

}  // namespace

bool runMacroKey(ProgramInput& input, char key, const std::function<void()>& stepBack) {
    switch (key) {
        case 'R': toggleRecording(input); return true;
        case 'T': timeDelay(input); return true;
        case 'J': jump(input); return true;
        case '}': input.askLine("Enter prompt:"); return true;
        case '!': comment(input); return true;
        case '*': pause(input, stepBack); return true;
        case kControlR: showRecording(input); return true;
        default: return false;
    }
}

void runMacro(ProgramInput& input, std::optional<std::string> name) {
    pc::Machine& machine = input.machine();
    SharedState& state = input.state();
    if (macroRecording(state)) {
        // Playing would put the macro in the place of the recording, so a macro started while
        // recording is only recorded, as the other macro commands are.
        if (!name) askMacroName(input, namePrompt(state));
        return;
    }
    // A macro started by another one comes back, at its end, to the level the first kept.
    const bool chained = macroPlays(state);
    if (!chained) {
        state.settingNumbers[ns::kSavedInfoLevel] = state.infoLevel;
        state.infoLevel = kMacroInfoLevel;
    }
    input.showStatus("");
    if (!name) {
        name = tidyingUp([&] { return macroName(input, chained); },
                         [&] {
                             // Esc at the file selector is signalled; a playing macro that
                             // ended is not.
                             if (!chained) sound(machine, tones::kErrorBeep);
                             giveUp(state);
                         });
    }
    const std::optional<MacroFile> file =
        macroFileOf(*name, state.settingTexts[ts::kLastMacroName], state.dataDrive);
    if (!file) return giveUp(state);
    if (!loadMacroFile(input, *file, MacroLoad::kPlay, [&] { giveUp(state); })) return;
    state.macroPosition = 0;
    state.macroPlaying = 1;
}

}  // namespace kv
