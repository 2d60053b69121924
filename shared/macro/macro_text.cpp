// Playing and recording the macro text.
#include "shared/macro/macro.h"

#include "shared/macro/macro_pause.h"
#include "shared/program/tones.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

namespace ns = number_setting;

constexpr char kEndOfFile = 26;
constexpr char kAnswerMark = ';';
constexpr char kPromptMark = '}';
constexpr double kStepSeconds = 0.5;
constexpr int kStepRow = 2;
constexpr int kStepWidth = 15;
constexpr std::string_view kLineEnd = "\r\n";

char upperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The character after the one read last, moving the position onto it.
std::optional<char> takeNext(SharedState& s) {
    if (s.macroPosition < 0) s.macroPosition = 0;
    if (static_cast<std::size_t>(s.macroPosition) >= s.macroText.size()) return std::nullopt;
    return s.macroText[static_cast<std::size_t>(s.macroPosition++)];
}

void showStep(pc::Machine& machine, int position, std::optional<char> c) {
    clearStepRow(machine);
    pc::TextScreen& text = machine.text;
    // A line break or other control code would be drawn as a glyph; a blank says "nothing".
    const char shown = c && static_cast<unsigned char>(*c) >= ' ' ? *c : ' ';
    text.print(signedText(static_cast<Single>(position)) + " " + shown);
    machine.wait(kStepSeconds);
}

// The answer after an opening ";", up to the closing one, on which the position is left.
// Without a closing ";" the macro is cut short, and nothing of it is used.
std::optional<std::string> takeAnswer(SharedState& s) {
    const std::size_t start = static_cast<std::size_t>(s.macroPosition);
    const std::size_t close = s.macroText.find(kAnswerMark, start);
    if (close == std::string::npos) return std::nullopt;
    s.macroPosition = static_cast<int>(close + 1);
    return s.macroText.substr(start, close - start);
}

// The user's answer to a "}" prompt, typed at the keyboard after the prompt text.  Esc there
// stops the macro, as Esc typed while it plays does.
std::optional<MacroItem> askUser(pc::Machine& machine, SharedState& s, const MacroItem& prompt) {
    pc::TextScreen& text = machine.text;
    text.locate(1, 1);
    text.print(std::string(static_cast<std::size_t>(text.columns()), ' '));
    text.locate(1, 1);
    text.print(answerOf(prompt, ""));
    sound(machine, tones::kAcknowledge);
    pc::LineEdit edit;
    edit.escEnds = true;
    pc::EditedLine answer = machine.editLine(edit);
    if (answer.end == pc::EditedLine::End::kEsc) {
        endMacro(s);
        return std::nullopt;
    }
    return MacroItem{MacroItem::Kind::kAnswer, std::move(answer.text)};
}

// The keyboard is looked at between two items: Esc stops the macro, a blank pauses it.
// Returns false when the macro has stopped.
bool userLetsMacroGoOn(pc::Machine& machine, SharedState& s) {
    const std::optional<pc::Key> key = machine.pollBreakKey();
    if (!key || key->isExtended()) return true;
    if (key->code == pc::kEsc) {
        endMacro(s);
        return false;
    }
    if (key->code == ' ') return pauseAtBlank(machine, s);
    return true;
}

// The item that starts with `key` (upper-cased), or nothing when the text ends inside it.
std::optional<MacroItem> itemAt(SharedState& s, char key) {
    if (key == '0' || key == '~') return MacroItem{MacroItem::Kind::kEnter, ""};
    if (key == kAnswerMark) {
        std::optional<std::string> answer = takeAnswer(s);
        if (!answer) return std::nullopt;
        return MacroItem{MacroItem::Kind::kAnswer, std::move(*answer)};
    }
    if (key == '\0') {
        // An extended key was recorded as its two bytes; the scan code is taken as it is.
        const std::optional<char> scan = takeNext(s);
        if (!scan) return std::nullopt;
        return MacroItem{MacroItem::Kind::kKey, std::string{'\0', *scan}};
    }
    return MacroItem{MacroItem::Kind::kKey, std::string(1, key)};
}

// One item, after which the keyboard has been looked at.  A "}" is a prompt only where `prompts` is
// true: the item after it is its text, never another prompt, so a run of "}" cannot nest.
std::optional<MacroItem> readItem(pc::Machine& machine, SharedState& s, bool prompts) {
    for (;;) {
        const std::optional<char> c = takeNext(s);
        if (s.settingNumbers[ns::kMacroStepDisplay] == 1) showStep(machine, s.macroPosition, c);
        if (!c || *c == kEndOfFile) break;
        if (*c == kPromptMark && prompts) {
            // The prompt's own item has looked at the keyboard; the user's answer does not.
            const std::optional<MacroItem> prompt = readItem(machine, s, false);
            if (!prompt) return std::nullopt;
            return askUser(machine, s, *prompt);
        }
        const char key = upperCase(*c);
        if (key == ' ' || key == '\r' || key == '\n') continue;
        std::optional<MacroItem> item = itemAt(s, key);
        if (!item) break;
        if (!userLetsMacroGoOn(machine, s)) return std::nullopt;
        return item;
    }
    endMacro(s);
    return std::nullopt;
}

}  // namespace

bool macroPlays(const SharedState& state) { return state.macroPlaying == 1; }

bool macroRecording(const SharedState& state) {
    return state.settingNumbers[ns::kMacroRecording] == 1;
}

std::optional<MacroItem> nextMacroItem(pc::Machine& machine, SharedState& state) {
    return readItem(machine, state, true);
}

void clearStepRow(pc::Machine& machine) {
    pc::TextScreen& text = machine.text;
    text.locate(kStepRow, 1);
    text.print(std::string(kStepWidth, ' '));
    text.locate(kStepRow, 1);
}

std::string answerOf(const MacroItem& item, std::string_view enter) {
    if (item.kind == MacroItem::Kind::kEnter) return std::string(enter);
    return item.text;
}

void endMacro(SharedState& state) {
    stopPlaying(state);
    state.macroText.clear();
    state.macroPosition = 0;
}

void endMacroAtError(SharedState& state) {
    if (macroPlays(state)) endMacro(state);
}

void stopPlaying(SharedState& state) {
    if (!macroPlays(state)) return;
    state.macroPlaying = 0;
    state.infoLevel = state.settingNumbers[ns::kSavedInfoLevel];
}

void recordKey(SharedState& state, std::string_view key) {
    if (!macroRecording(state)) return;
    std::string& text = state.macroText;
    if (key == "\r") {
        text += '0';
    } else if (key == "0" || key == "~") {
        // Played back, these two mean Enter; as an answer they are the key itself.
        text += ';' + std::string(key) + ';';
    } else {
        // A comment mark starts its line, where loading for playing finds it.
        if (key == "!") text += kLineEnd;
        text += key;
    }
}

void recordLine(SharedState& state, std::string_view line) {
    if (!macroRecording(state)) return;
    state.macroText += ';' + std::string(line) + ';' + std::string(kLineEnd);
}

void dropRecording(SharedState& state) {
    if (!macroRecording(state)) return;
    state.settingNumbers[ns::kMacroRecording] = 0;
    state.macroText.clear();
}

}  // namespace kv
