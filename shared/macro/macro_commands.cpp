#include "shared/macro/macro_commands.h"

#include <algorithm>
#include <cmath>

#include "shared/macro/macro_pause.h"
#include "shared/macro/macro_playback.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

namespace ns = number_setting;

constexpr char kControlR = 18;

void waitSeconds(pc::Machine& machine, const MacroDialogue& dialogue, std::string_view answer) {
    const double seconds = answer.empty() ? 1 : valueOfText(answer);
    dialogue.showPrompt("");
    if (seconds > 0) machine.wait(seconds);
}

// While playing, the next answer is the delay; while recording, the delay is recorded and not
// made; otherwise the key switches the step display.
void timeDelay(pc::Machine& machine, SharedState& s, const MacroDialogue& dialogue) {
    if (macroPlays(s)) {
        if (const std::optional<std::string> answer = dialogue.line()) {
            waitSeconds(machine, dialogue, *answer);
        }
    } else if (macroRecording(s)) {
        dialogue.showPrompt("Time delay:");
        dialogue.line();
    } else {
        Single& stepDisplay = s.settingNumbers[ns::kMacroStepDisplay];
        stepDisplay = stepDisplay == 1 ? 0 : 1;
        clearStepRow(machine);
    }
}

// The next key read is the one after the position jumped to; a position outside the text is
// taken as its nearer end, so a jump past the end ends the macro.
void jumpTo(SharedState& s, std::string_view answer) {
    const double limit = static_cast<double>(s.macroText.size());
    s.macroPosition = static_cast<int>(std::lround(std::clamp(valueOfText(answer), 0.0, limit)));
}

void jump(SharedState& s, const MacroDialogue& dialogue) {
    if (macroRecording(s)) {
        dialogue.showPrompt("Jump to instr.[1]:");
        dialogue.line();
    } else if (macroPlays(s)) {
        if (const std::optional<std::string> answer = dialogue.line()) jumpTo(s, *answer);
    }
}

void askForPrompt(const MacroDialogue& dialogue) {
    dialogue.showPrompt("Enter prompt:");
    dialogue.line();
}

void comment(const SharedState& s, const MacroDialogue& dialogue) {
    if (!macroRecording(s)) return;
    dialogue.showPrompt("Comment:");
    dialogue.line();
}

void pause(pc::Machine& machine, SharedState& s, const MacroDialogue& dialogue) {
    if (!macroPlays(s)) dialogue.showPrompt("");
    if (pauseAtMark(machine, s)) dialogue.resetGraph();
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

void showRecording(pc::Machine& machine, SharedState& s, const MacroDialogue& dialogue) {
    if (!macroRecording(s)) return;
    // The key that asked for the view is no part of the macro.
    if (!s.macroText.empty() && s.macroText.back() == kControlR) s.macroText.pop_back();
    pc::TextScreen& text = machine.text;
    text.clear();
    text.print("Macro entered so far:");
    text.newLine();
    printLines(text, s.macroText);
    if (text.cursorColumn() != 1) text.newLine();
    text.print("(Press <Ent>)");
    machine.readKey();
    dialogue.restoreScreen();
}

}  // namespace

bool runMacroKey(pc::Machine& machine, SharedState& state, const MacroDialogue& dialogue,
                 char key) {
    switch (key) {
        case 'R': toggleRecording(machine, state, dialogue); return true;
        case 'T': timeDelay(machine, state, dialogue); return true;
        case 'J': jump(state, dialogue); return true;
        case '}': askForPrompt(dialogue); return true;
        case '!': comment(state, dialogue); return true;
        case '*': pause(machine, state, dialogue); return true;
        case kControlR: showRecording(machine, state, dialogue); return true;
        default: return false;
    }
}

}  // namespace kv
