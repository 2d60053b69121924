/*
 * Supplies keys and lines from one of two sources: the next item of a playing macro, or the
 * keyboard, whose input also goes into a recording that is on. The two free functions return
 * nothing when the macro ends, so the caller has to handle that. MacroInput always returns a
 * value, so there the end of a macro is a beep and an Enter or an empty line. It also queues the
 * unread tail of an answer, which is used up before either source is asked again.
 */
#include "shared/macro/macro.h"
#include "shared/macro/macro_playback.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr std::string_view kEnterKey = "\r";

pc::Key keyOf(std::string_view text) {
    // Two bytes starting with 0 are an extended key: 0 and 59 give extended code 59. The text must
    // not be empty, as front() is read either way.
    if (text.size() == 2 && text.front() == '\0') {
        return pc::Key::extended(static_cast<std::uint8_t>(text[1]));
    }
    return pc::Key::character(static_cast<std::uint8_t>(text.front()));
}

}  // namespace

std::optional<std::string> macroAwareKey(pc::Machine& machine, SharedState& state,
                                         const std::function<std::string()>& ask) {
    if (macroPlays(state)) {
        const std::optional<MacroItem> item = nextMacroItem(machine, state);
        if (!item) return std::nullopt;
        // An empty answer between ";" marks is Enter too: a key answer is never empty.
        const std::string answer = answerOf(*item, kEnterKey);
        return answer.empty() ? std::string(kEnterKey) : answer;
    }
    std::string key = ask();
    if (key == "\x1b") {
        dropRecording(state);
    } else {
        recordKey(state, key);
    }
    return key;
}

std::optional<std::string> macroAwareLine(pc::Machine& machine, SharedState& state,
                                          const std::function<std::optional<std::string>()>& read) {
    if (macroPlays(state)) {
        const std::optional<MacroItem> item = nextMacroItem(machine, state);
        if (!item) return std::nullopt;
        return answerOf(*item, "");
    }
    std::optional<std::string> line = read();
    // No line drops the whole recording, whereas an empty line is kept and recorded as ";;".
    if (!line) {
        dropRecording(state);
        return std::nullopt;
    }
    recordLine(state, *line);
    return line;
}

MacroInput::MacroInput(pc::Machine& machine, SharedState& state)
    : machine_(machine), state_(state) {}

pc::Key MacroInput::key() {
    // Queued characters come first, even if the macro has stopped since they were queued.
    if (!pending_.empty()) {
        const pc::Key key = pending_.front();
        pending_.pop_front();
        return key;
    }
    if (!macroPlays(state_)) {
        const pc::Key key = machine_.readKey();
        recordKey(state_, key.text());
        return key;
    }
    const std::optional<MacroItem> item = nextMacroItem(machine_, state_);
    if (!item) return macroEnded();
    const std::string& text = item->text;
    // An empty answer (";;") counts as Enter, so front() below always has a character to read.
    if (item->kind == MacroItem::Kind::kEnter || text.empty()) {
        return pc::Key::character(pc::kEnter);
    }
    if (item->kind == MacroItem::Kind::kKey) return keyOf(text);
    // For the answer "AB1", A is returned now while B and 1 wait for later calls; no Enter is
    // added after them.
    for (std::size_t i = 1; i < text.size(); ++i) {
        pending_.push_back(pc::Key::character(static_cast<std::uint8_t>(text[i])));
    }
    return pc::Key::character(static_cast<std::uint8_t>(text.front()));
}

std::string MacroInput::line(const std::function<std::string()>& read) {
    if (!pending_.empty()) {
        // The rest of an answer that key() had begun to type.
        std::string rest;
        for (const pc::Key& key : pending_) rest += static_cast<char>(key.code);
        pending_.clear();
        return rest;
    }
    if (!macroPlays(state_)) {
        std::string typed = read();
        recordLine(state_, typed);
        return typed;
    }
    const std::optional<MacroItem> item = nextMacroItem(machine_, state_);
    if (!item) {
        // Called for its beep alone; the Enter it returns is ignored.
        macroEnded();
        return "";
    }
    return answerOf(*item, "");
}

pc::Key MacroInput::macroEnded() {
    sound(machine_, tones::kErrorBeep);
    return pc::Key::character(pc::kEnter);
}

}  // namespace kv
