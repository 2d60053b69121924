/*
 * Answers a program's questions from a playing macro or from the user. key(), line() and
 * fileName() throw CommandAbandoned when the macro has no item to give or the user presses Esc,
 * while dialogueKey() and dialogueLine() beep and go on with Enter or an empty line when the macro
 * has none. The user's answers are recorded as they are taken; played ones are not recorded here.
 * `pending_` holds the rest of a macro line between dialogue reads, so these use it up before they
 * take another item.
 */
#include "shared/input/program_input.h"

#include <utility>

#include "shared/files/file_selector.h"
#include "shared/files/listing_screen.h"
#include "shared/macro/macro.h"
#include "shared/pictures/picture_copy.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr int kStatusRow = 25;
constexpr std::size_t kMaxNameLength = 64;

// A leading zero byte with one byte after it is an extended key, the second byte being its scan
// code. The text must not be empty, which keyOfItem() sees to.
pc::Key keyOfText(std::string_view text) {
    if (text.size() == 2 && text.front() == '\0') {
        return pc::Key::extended(static_cast<std::uint8_t>(text[1]));
    }
    return pc::Key::character(static_cast<std::uint8_t>(text.front()));
}

pc::Key enterKey() { return pc::Key::character(pc::kEnter); }

}  // namespace

// While the user types a file name, which a macro plays and records as one line, the keys
// the line editor and the file selector read are the user's alone.
class ProgramInput::TypingName {
public:
    explicit TypingName(ProgramInput& input) : input_(input) { input_.typingName_ = true; }
    // Clears the flag on an exception too. It sets false, not the earlier value, so these objects
    // must not be nested.
    ~TypingName() { input_.typingName_ = false; }
    TypingName(const TypingName&) = delete;
    TypingName& operator=(const TypingName&) = delete;

private:
    ProgramInput& input_;
};

ProgramInput::ProgramInput(pc::Machine& machine, SharedState& state, InputScreen screen)
    : machine_(machine),
      state_(state),
      screen_(std::move(screen)),
      menu_(machine, state, screen_.menuHints) {}

// Esc from the user drops the recording but is returned like any other answer, so that
// mainPromptKey() can hand it to its caller and key() can turn it into an exception.
std::string ProgramInput::playedOrAsked(const MenuQuestion& question) {
    if (macroPlays(state_)) {
        const std::optional<MacroItem> item = nextMacroItem(machine_, state_);
        if (!item) throw CommandAbandoned{};
        // An empty answer between ";" marks is Enter too: a key answer is never empty.
        const std::string answer = answerOf(*item, kEnterAnswer);
        return answer.empty() ? std::string(kEnterAnswer) : answer;
    }
    std::string answer = userKey(question);
    if (answer == kEscAnswer) {
        dropRecording(state_);
    } else {
        recordKey(state_, answer);
    }
    return answer;
}

std::string ProgramInput::mainPromptKey(const MenuQuestion& question) {
    const std::string answer = playedOrAsked(question);
    // Commands compare capitals, whoever answered; a scan code is left as it is.
    return answer.size() == 1 ? upperCase(answer) : answer;
}

std::string ProgramInput::key(const MenuQuestion& question) {
    std::string answer = mainPromptKey(question);
    if (answer == kEscAnswer) throw CommandAbandoned{};
    return answer;
}

// `asTyped` reaches only the line editor; a line played by a macro is returned without passing
// through it.
std::string ProgramInput::line(const std::function<pc::Key(pc::Key)>& asTyped) {
    if (macroPlays(state_)) {
        const std::optional<MacroItem> item = nextMacroItem(machine_, state_);
        if (!item) throw CommandAbandoned{};
        return answerOf(*item, "");
    }
    pc::LineEdit edit;
    edit.escEnds = true;
    edit.asTyped = asTyped;
    return recordedOrLeft(userLine(edit));
}

std::string ProgramInput::askKey(std::string_view prompt) {
    showPrompt(prompt);
    return key();
}

std::string ProgramInput::askLine(std::string_view prompt) {
    showPrompt(prompt);
    return line();
}

std::string ProgramInput::fileName(const FileNamePrompt& prompt) {
    showFileNamePrompt(prompt, "");
    // A playing macro gives the name as one line, so neither the editor nor the selector is
    // entered.
    if (macroPlays(state_)) return line();
    std::optional<std::string> name;
    {
        // The selector reads its keys through dialogueKey(), which would otherwise record each
        // arrow key. The flag lasts for this block, and then the finished name is recorded as a
        // single line.
        const TypingName typing(*this);
        name = userFileName(prompt);
    }
    return recordedOrLeft(name);
}

std::string ProgramInput::recordedOrLeft(const std::optional<std::string>& typed) {
    // Only a missing value means the user left; an empty line is an answer and is recorded.
    if (!typed) {
        dropRecording(state_);
        throw CommandAbandoned{};
    }
    recordLine(state_, *typed);
    return *typed;
}

pc::Key ProgramInput::dialogueKey() {
    // The rest of a macro line comes before every other source, or its characters would be mixed
    // with later keys.
    if (!pending_.empty()) {
        const char next = pending_.front();
        pending_.erase(0, 1);
        return pc::Key::character(static_cast<std::uint8_t>(next));
    }
    if (typingName_) return machine_.readKey();
    if (!macroPlays(state_)) {
        const pc::Key key = machine_.readKey();
        recordKey(state_, key.text());
        return key;
    }
    const std::optional<MacroItem> item = nextMacroItem(machine_, state_);
    if (!item) {
        // A dialogue is not abandoned here: it gets Enter, so its loop has a key to act on.
        sound(machine_, tones::kErrorBeep);
        return enterKey();
    }
    return keyOfItem(*item);
}

pc::Key ProgramInput::keyOfItem(const MacroItem& item) {
    const std::string& text = item.text;
    if (item.kind == MacroItem::Kind::kEnter || text.empty()) return enterKey();
    if (item.kind == MacroItem::Kind::kKey) return keyOfText(text);
    // A dialogue reading single keys gets a line one character at a time: "ABC" returns A now and
    // leaves "BC" for the next two reads, with no Enter added after it. Callers come here only
    // with `pending_` empty, so nothing is overwritten.
    pending_ = text.substr(1);
    return pc::Key::character(static_cast<std::uint8_t>(text.front()));
}

std::optional<pc::Key> ProgramInput::pollKey() {
    if (!pending_.empty() || macroPlays(state_)) {
        if (!pending_.empty()) return dialogueKey();
        // With nothing pending, each poll takes an item from the macro. When there is none the
        // poll reports no key, without the beep and the Enter of dialogueKey().
        const std::optional<MacroItem> item = nextMacroItem(machine_, state_);
        if (!item) return std::nullopt;
        return keyOfItem(*item);
    }
    const std::optional<pc::Key> key = machine_.pollKey();
    if (key) recordKey(state_, key->text());
    return key;
}

std::string ProgramInput::dialogueLine() {
    // What is left of a macro line counts as the whole answer: after dialogueKey() took A from
    // "ABC", this returns "BC" and leaves nothing pending.
    if (!pending_.empty()) return std::exchange(pending_, std::string());
    if (!macroPlays(state_)) {
        // Should the edit end with Esc, the dialogue gets an empty line, which is recorded like a
        // typed one.
        const std::string typed = userLine({}).value_or("");
        recordLine(state_, typed);
        return typed;
    }
    const std::optional<MacroItem> item = nextMacroItem(machine_, state_);
    if (!item) {
        sound(machine_, tones::kErrorBeep);
        return "";
    }
    return answerOf(*item, "");
}

// Drops both the keys waiting at the keyboard and the rest of a macro line already begun.
void ProgramInput::discardPending() {
    machine_.keyboard.discard();
    pending_.clear();
}

void ProgramInput::showPrompt(std::string_view text) const {
    if (screen_.showPrompt) return screen_.showPrompt(text);
    showPromptLine(machine_, text);
}

void ProgramInput::showStatus(std::string_view text) const {
    if (screen_.showStatus) return screen_.showStatus(text);
    machine_.text.writeRow(kStatusRow, text);
    machine_.text.locate(kStatusRow, static_cast<int>(text.size()) + 1);
}

void ProgramInput::restoreScreen() const {
    if (screen_.restoreScreen) screen_.restoreScreen();
}

void ProgramInput::reportNotFound(std::string_view file) const {
    // A program's own report replaces all that follows, including the ending of the macro.
    if (screen_.reportNotFound) return screen_.reportNotFound(file);
    endMacroAtError(state_);
    machine_.text.writeRow(1, std::string(file) + " not found. Press <Ent>");
    // Read straight from the machine, so this key is neither taken from a macro nor recorded.
    machine_.readKey();
}

std::string ProgramInput::userKey(const MenuQuestion& question) { return menu_.ask(question).key; }

std::optional<std::string> ProgramInput::userLine(const pc::LineEdit& edit) {
    pc::EditedLine edited = machine_.editLine(edit);
    if (edited.end == pc::EditedLine::End::kEsc) return std::nullopt;
    return std::move(edited.text);
}

std::optional<std::string> ProgramInput::userFileName(const FileNamePrompt& prompt) {
    std::string typed;
    for (;;) {
        const pc::EditedLine edited = machine_.editLine({typed, kMaxNameLength, true, true, {}});
        // Esc in the editor always leaves the prompt, unlike Esc in the selector, which depends on
        // `selectorEscLeaves` below.
        if (edited.end == pc::EditedLine::End::kEsc) return std::nullopt;
        typed = edited.text;
        if (edited.end == pc::EditedLine::End::kEnter) return typed;
        // The listing is drawn over the screen the prompt stands on, which comes back after.
        const PictureCopy picture(machine_.display);
        const FileSelection selection = selectFile(*this, {typed, prompt.extension, prompt.drive});
        picture.restore(machine_.display);
        if (selection.kind == FileSelection::Kind::kFile) return selection.field;
        // The name goes back as typed, not as the number in `selection.field`. Where the prompt
        // takes no memory names, it is shown again instead.
        if (selection.kind == FileSelection::Kind::kMemory && prompt.memoryNames) return typed;
        if (selection.kind == FileSelection::Kind::kLeft && prompt.selectorEscLeaves) {
            return std::nullopt;
        }
        // The next round hands `typed` to the editor again, so the user goes on from the same
        // text.
        showFileNamePrompt(prompt, typed);
    }
}

void ProgramInput::showFileNamePrompt(const FileNamePrompt& prompt,
                                      const std::string& typed) const {
    // A prompt with its own display gets the typed text too, since nothing is printed after it
    // here.
    if (prompt.show) return prompt.show(typed);
    showPrompt(prompt.text);
    if (!typed.empty()) machine_.text.print(typed);
}

void showPromptLine(pc::Machine& machine, std::string_view text) {
    pc::TextScreen& screen = machine.text;
    // Long prompts continue on row 2 in 40 columns, so both rows are blanked there.
    for (int row = 1; row * screen.columns() <= 80; ++row) screen.writeRow(row, {});
    screen.locate(1, 1);
    screen.print(text);
}

// Changes only a to z; digits, signs and bytes above 127 stay as they are, whatever the locale.
std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace kv
