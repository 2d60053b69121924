#pragma once

#include <optional>
#include <string>

#include "pc/machine/machine.h"
#include "shared/shared_state.h"

namespace kv {

// One item of a playing macro.
struct MacroItem {
    enum class Kind {
        kKey,     // `text` is one key: a character, upper-cased, or 0 and a scan code
        kEnter,   // "0" or "~"
        kAnswer,  // a whole answer: written between ";" marks, or typed at a "}" prompt
    };
    Kind kind = Kind::kKey;
    std::string text;
};

// The next item of the playing macro, from `macroPosition` on.  Blanks and line breaks are
// passed over; with the step display on, every character read is shown on row 2 for half a
// second.  A "}" asks the user for the answer, with the next item as the prompt.  After the
// item the keyboard is looked at without waiting: Esc stops the macro, a blank pauses it.
// Nothing when the macro has ended (the end of its text, code 26, an answer whose closing
// ";" is missing) or the user stopped it; playing is then off.
std::optional<MacroItem> nextMacroItem(pc::Machine& machine, SharedState& state);

// The item as an answer, where Enter is `enter`.
std::string answerOf(const MacroItem& item, std::string_view enter);

// Blanks the start of row 2, where the step display shows each character read.
void clearStepRow(pc::Machine& machine);

// The macro has ended, or Esc stopped it: playing stops and the text is emptied.
void endMacro(SharedState& state);

// Playing is switched off and the information level comes back to the one kept when the
// macro started.  Nothing happens when no macro plays.
void stopPlaying(SharedState& state);

}  // namespace kv
