#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pc/input/key.h"
#include "pc/machine/machine.h"
#include "shared/files/dialogue_keys.h"
#include "shared/menu/menu_line.h"
#include "shared/shared_state.h"

namespace kv {

// Keystroke macros.  Everything a macro is lives in the shared state block (the text, the
// read position, the playing flag, and setting numbers 21, 22 and 45), so a macro keeps
// playing when one program of the suite starts another.  See README.md for the text format.

bool macroPlays(const SharedState& state);
bool macroRecording(const SharedState& state);

// --- The two hooks of the graphing program's input ----------------------------------------

// Read key: while a macro plays, its next key; otherwise `ask` puts the question to the user,
// and while recording the answer is appended to the macro.  Enter is "\r", an answer written
// between ";" marks comes whole, "=" and its function letter come as two keys, as the
// function keys type them.  Nothing means the macro has ended or the user stopped it: the
// command is abandoned.  Esc from the user switches recording off without saving (the
// caller abandons the command as for every Esc).
std::optional<std::string> macroAwareKey(pc::Machine& machine, SharedState& state,
                                         const std::function<std::string()>& ask);

// Read line: while a macro plays, its next item (an answer, or one key; Enter is the empty
// answer); otherwise `read` reads the line, appended to a recording as ";" line ";" CR LF.
// Nothing means the macro has ended or the user stopped it, or that `read` gave nothing: the
// user left the line with Esc, which drops a recording as Esc at a key does.
std::optional<std::string> macroAwareLine(pc::Machine& machine, SharedState& state,
                                          const std::function<std::optional<std::string>()>& read);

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

// --- The input of the dialogues that read keys themselves -----------------------------------

// The macro-aware input that the colour dialogue, the titles, the memory editor and the file
// selector share.  The same rules as the hooks above, except that the end of the macro gives
// Enter and a beep instead of abandoning the dialogue, and that Esc is an ordinary key that
// is recorded.  An answer written between ";" marks is typed key by key.
class MacroInput {
public:
    MacroInput(pc::Machine& machine, SharedState& state);

    pc::Key key();
    // `read` reads the line from the keyboard when no macro plays.
    std::string line(const std::function<std::string()>& read);
    // key() for the file dialogues; this object must outlive the source.
    KeySource keys() {
        return [this] { return key(); };
    }

private:
    pc::Key macroEnded();

    pc::Machine& machine_;
    SharedState& state_;
    std::deque<pc::Key> pending_;  // the rest of an answer being typed
};

// --- The macro keys of the main prompt, and running a macro -----------------------------

// What the macro commands need of the program around them.
struct MacroDialogue {
    // The program's read key and read line (built on macroAwareKey and macroAwareLine).  Each
    // gives nothing when the command is abandoned (Esc, or the macro ended).
    std::function<std::optional<std::string>(const MenuQuestion&)> key;
    std::function<std::optional<std::string>()> line;
    // Blanks the prompt line and shows `text` from row 1, column 1, the cursor after it.
    std::function<void(std::string_view text)> showPrompt;
    // Blanks the status row (the function-key line off) and shows `text` there.
    std::function<void(std::string_view text)> showStatus;
    // Shows `prompt` and reads a macro file name, through read line, with the file selector
    // over the ".KVM" files behind the arrow keys.  Nothing when the user left it with Esc.
    std::function<std::optional<std::string>(std::string_view prompt)> fileName;
    // Puts back the graph the command loop kept before the command, after the full-screen
    // view of the recording.
    std::function<void()> restoreScreen;
    // Forgets the graph engine's state, as a step back replays from an earlier mark.
    std::function<void()> resetGraph;
    // The file-not-found report for a macro file that could not be read.
    std::function<void(std::string_view file)> reportNotFound;
};

// Runs the command of a macro key of the main prompt: R (record on or off), T (time delay,
// or the step display on or off), J (jump), "}" (prompt), "!" (comment), "*" (pause) and
// control-R (show the recording).  Returns false, doing nothing, for any other key.
bool runMacroKey(pc::Machine& machine, SharedState& state, const MacroDialogue& dialogue, char key);

// Runs a macro from its beginning: the one named (the start-up's), or else, when a macro
// plays, the one its next answer names (the playing one is abandoned), or else the one the
// user chooses (File M).  A name may carry a drive; without one it is on `dataDrive`.
void runMacro(pc::Machine& machine, SharedState& state, const MacroDialogue& dialogue,
              std::optional<std::string> name = std::nullopt);

}  // namespace kv
