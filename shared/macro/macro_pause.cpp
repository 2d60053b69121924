#include "shared/macro/macro_pause.h"

#include <algorithm>
#include <optional>

#include "shared/macro/macro.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr char kMark = '*';
constexpr char kStepBackKey = '-';

// "*" at row 1, column 1, then the user's key; none while recording, where the pause is
// recorded, not made.
std::optional<pc::Key> waitAtPause(pc::Machine& machine, const SharedState& s) {
    machine.text.locate(1, 1);
    machine.text.print(std::string(1, kMark));
    if (macroRecording(s)) return std::nullopt;
    return machine.readKey();
}

bool isEsc(const std::optional<pc::Key>& key) { return key && key->code == pc::kEsc; }

// Esc at a pause: the macro stops where it is, but its text stays.
void stopAtPause(SharedState& s) {
    if (!macroPlays(s)) return;
    stopPlaying(s);
    s.macroPosition = 0;
}

// Back to the "*" before the one just played (the position stands on that one), so that
// playing goes on after it; without one, from the beginning.
void stepBack(SharedState& s) {
    const std::size_t last =
        std::min(static_cast<std::size_t>(std::max(s.macroPosition, 0)), s.macroText.size());
    int marks = 0;
    for (std::size_t position = last; position >= 1; --position) {
        if (s.macroText[position - 1] == kMark && ++marks == 2) {
            s.macroPosition = static_cast<int>(position);
            return;
        }
    }
    s.macroPosition = 0;
}

}  // namespace

bool pauseAtBlank(pc::Machine& machine, SharedState& state) {
    if (!isEsc(waitAtPause(machine, state))) return true;
    stopAtPause(state);
    sound(machine, tones::kRefusedKey);
    return false;
}

bool pauseAtMark(pc::Machine& machine, SharedState& state) {
    const std::optional<pc::Key> key = waitAtPause(machine, state);
    if (key && key->code == kStepBackKey && macroPlays(state)) {
        stepBack(state);
        return true;
    }
    if (isEsc(key)) stopAtPause(state);
    sound(machine, tones::kRefusedKey);
    return false;
}

}  // namespace kv
