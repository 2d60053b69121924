#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pc/input/key.h"
#include "pc/machine/machine.h"
#include "shared/menu/menu_line.h"
#include "shared/shared_state.h"

namespace kv {

// Thrown when the user answers a command's question with Esc, and when a playing macro ends
// or is stopped while a command waits for its answer: the command is abandoned and the
// program's command loop starts again at its top.  It carries no error; only the loop
// catches it (a command that must tidy up catches it and throws it on).
struct CommandAbandoned {};

struct MacroItem;

inline constexpr std::string_view kEscAnswer = "\x1b";
inline constexpr std::string_view kEnterAnswer = "\r";

// What a program draws around its input.  Each part left empty has the plain form a program
// without screens of its own needs, so a program can ask its user with shared/ alone.
struct InputScreen {
    // Blanks the prompt line and shows `text` from row 1, column 1, the cursor after it.
    // Plain: showPromptLine.
    std::function<void(std::string_view text)> showPrompt;
    // Blanks the status row and shows `text` there.  Plain: row 25, from column 1.
    std::function<void(std::string_view text)> showStatus;
    // Puts back the screen the program kept before the command, after a full-screen view.
    // Plain: nothing is put back.
    std::function<void()> restoreScreen;
    // The program's report of a file that could not be read, where a playing macro ends as
    // at every error report.  Plain: " not found. Press <Ent>" after the name on row 1, until
    // a key comes.
    std::function<void(std::string_view file)> reportNotFound;
    // The menu line's hint for a choice at information level 3 (the program's menu for it).
    // Plain: no hints, the hint line stays blank.
    MenuHints menuHints;
};

// A file-name prompt: an arrow key there opens the file selector over the files with
// `extension` on `drive`.  A file picked there is the answer; Esc in the listing goes back to
// the prompt with the text typed so far, unless `selectorEscLeaves`.
struct FileNamePrompt {
    std::string text;       // shown on the prompt line, the name typed after it
    std::string extension;  // listed by the selector: "KVD", "KVM", ...
    std::string drive;      // the selector lists there: "B:"
    // A memory name typed before the arrow is the answer (the data-file prompts); otherwise
    // the selector offers nothing for it and the prompt asks again.
    bool memoryNames = true;
    // Esc in the listing leaves the command as Esc at the prompt does (the macro prompts),
    // instead of going back to the prompt.
    bool selectorEscLeaves = false;
    // The prompt's own drawing of itself with `typed` after it, in place of the prompt line
    // showing `text` (the picture prompt of two rows).
    std::function<void(const std::string& typed)> show;
};

// The one way a program asks its user.  Every answer comes through here, so that a playing
// macro answers in place of the user and a recording keeps what the user gave (the macro
// state lives in the shared state block, see shared/macro).  Answers of one key are
// upper-cased, Enter is "\r", an extended key its two characters (0 and the scan code).
//
// The Esc rule: at a command's question Esc abandons the command (CommandAbandoned), and a
// recording is dropped.  The main prompt is the one question where Esc is an answer (the
// program quits).  The dialogues that read keys one by one take Esc as an ordinary key.
class ProgramInput {
public:
    ProgramInput(pc::Machine& machine, SharedState& state, InputScreen screen = {});
    virtual ~ProgramInput() = default;
    ProgramInput(const ProgramInput&) = delete;
    ProgramInput& operator=(const ProgramInput&) = delete;

    pc::Machine& machine() const { return machine_; }
    SharedState& state() const { return state_; }
    MenuLine& menu() { return menu_; }

    // --- A command's questions: Esc and the end of a playing macro abandon the command ---

    // Read key: one answer to a menu-line question (none for a prompt the caller has shown).
    std::string key(const MenuQuestion& question = {});
    // The main prompt's read key, where Esc is the answer "\x1b".
    std::string mainPromptKey(const MenuQuestion& question);
    // Read line: a whole answer typed at the cursor, with echo; Esc there abandons too.
    // `asTyped` turns each key the user types into the one the line takes (a question that
    // takes Alt+letter as the letter).
    std::string line(const std::function<pc::Key(pc::Key)>& asTyped = {});
    // The prompt on the cleared prompt line, then one key or a line.
    std::string askKey(std::string_view prompt);
    std::string askLine(std::string_view prompt);
    // The prompt, then a file name: typed, or picked in the file selector behind an arrow
    // key.  A macro plays and records the name as one line.  Esc at the prompt abandons.
    std::string fileName(const FileNamePrompt& prompt);

    // --- The dialogues that read keys one by one (colours, titles, the file selector) ---

    // The next key: the playing macro's (an answer between ";" marks is typed key by key),
    // or the user's, recorded.  At the end of the macro the dialogue gets Enter and a beep
    // instead of being abandoned; Esc is an ordinary key.  While the user types a file name
    // (fileName), which the macro keeps whole, these keys are the user's own and not recorded.
    pc::Key dialogueKey();
    // A line for such a dialogue: the rest of an answer dialogueKey began to type, the
    // macro's next item, or the user's line, recorded, where Esc is ignored as other
    // control keys are.  The end of the macro gives "".
    std::string dialogueLine();
    // The next key of a command loop that polls (the drawing program's, which follows the
    // mouse between keys): the playing macro's next key, or the key the user has typed,
    // recorded; nothing when no key is waiting or the macro has just ended.
    std::optional<pc::Key> pollKey();

    // Discards every key waiting, and the rest of an answer being typed.
    void discardPending();

    // The program's screen around its input (InputScreen).
    void showPrompt(std::string_view text) const;
    void showStatus(std::string_view text) const;
    void restoreScreen() const;
    void reportNotFound(std::string_view file) const;

protected:
    // Where a fresh answer comes from when no macro plays: the user at the keyboard (the
    // menu line, the line editor as `edit` sets it up, the name prompt with the selector).
    // A test's scripted user stands in here; the rules around them stay.  Nothing from a line
    // or a name: the user left it with Esc.
    virtual std::string userKey(const MenuQuestion& question);
    virtual std::optional<std::string> userLine(const pc::LineEdit& edit);
    virtual std::optional<std::string> userFileName(const FileNamePrompt& prompt);

private:
    class TypingName;

    std::string playedOrAsked(const MenuQuestion& question);
    // The first key of a macro item; the rest of an answer is typed by the next calls.
    pc::Key keyOfItem(const MacroItem& item);
    // A line or name the user gave, recorded; nothing (Esc) drops a recording and abandons.
    std::string recordedOrLeft(const std::optional<std::string>& typed);
    void showFileNamePrompt(const FileNamePrompt& prompt, const std::string& typed) const;

    pc::Machine& machine_;
    SharedState& state_;
    InputScreen screen_;
    MenuLine menu_;
    std::string pending_;  // the rest of an answer dialogueKey is typing
    bool typingName_ = false;
};

// Blanks the prompt line (rows 1 and 2 in 40 columns) and shows `text` from row 1, column 1;
// the cursor is left after it, where a line answer is typed.
void showPromptLine(pc::Machine& machine, std::string_view text);

// The key an answer starts with, or 0 for an empty answer (a macro can give one).
inline char keyOf(std::string_view answer) { return answer.empty() ? '\0' : answer.front(); }

// a-z to A-Z; everything else as it is.
std::string upperCase(std::string_view text);

}  // namespace kv
