#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pc/machine/machine.h"
#include "shared/input/program_input.h"
#include "shared/shared_state.h"

namespace kv {

// Keystroke macros.  Everything a macro is lives in the shared state block (the text, the
// read position, the playing flag, and setting numbers 21, 22 and 45), so a macro keeps
// playing when one program of the suite starts another.  See README.md for the text format.
// A program's input (shared/input) plays and records through the functions here.

bool macroPlays(const SharedState& state);
bool macroRecording(const SharedState& state);

// --- Playing --------------------------------------------------------------------------------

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

// An error was reported: a playing macro ends there, as at the end of its text, so that it
// cannot go on with commands that count on what failed (saving a file that did not load).
// A recording goes on.
void endMacroAtError(SharedState& state);

// --- Recording ------------------------------------------------------------------------------

// Appends one key the user gave to the recording (nothing happens when none is recorded).
// Enter is recorded as "0"; the keys that mean something else in a macro ("0" and "~") as
// one-character answers; "!" starts a new line, where it marks a comment.
void recordKey(SharedState& state, std::string_view key);
void recordLine(SharedState& state, std::string_view line);
// Esc while recording: the recording stops and is dropped, no file is written.
void dropRecording(SharedState& state);

// --- The macro keys of the main prompt, and running a macro -----------------------------

// Runs the command of a macro key of the main prompt: R (record on or off), T (time delay,
// or the step display on or off), J (jump), "}" (prompt), "!" (comment), "*" (pause) and
// control-R (show the recording).  Returns false, doing nothing, for any other key.  The
// questions are the program's input; an abandoned answer abandons the command once the
// library has tidied up.  `stepBack` forgets what the program drew since the mark a "-" at
// a pause steps back to.
bool runMacroKey(ProgramInput& input, char key, const std::function<void()>& stepBack = {});

// Runs a macro from its beginning: the one named (the start-up's), or else, when a macro
// plays, the one its next answer names (the playing one is abandoned), or else the one the
// user chooses (File M).  A name may carry a drive; without one it is on `dataDrive`.
void runMacro(ProgramInput& input, std::optional<std::string> name = std::nullopt);

}  // namespace kv
