#pragma once

#include <string>
#include <string_view>

#include "graph/graph_session.h"
#include "graph/macro_hooks.h"
#include "shared/menu/menu_line.h"

namespace kv {

// Thrown by readKey when the user answers Esc, and by every reader when a playing macro ends
// or is stopped: the command is abandoned and the command loop starts again at its top.  Like
// ProgramSwitch it carries no error; only the loop catches it.
struct CommandAbandoned {};

// The input primitives.  Every answer a command reads comes through them, so that a playing
// macro answers in place of the user and a recorded one keeps what the user typed (the hooks
// of macro_hooks.h, held in GraphSession::macro).

// One answer to a menu-line question: one character, upper-cased; Enter is "\r", Esc "\x1b",
// an extended key its two characters (0 and the scan code).  While a macro plays the macro
// answers and nothing is shown.  Only the main prompt reads this way, because there Esc quits.
std::string readAnswer(GraphSession& graph, const MenuQuestion& question);

// "Read key": readAnswer for every other question, where Esc abandons the command.
std::string readKey(GraphSession& graph, const MenuQuestion& question);
// One key for a prompt the caller has shown.
std::string readKey(GraphSession& graph);

// "Read line": a whole answer typed at the cursor, with echo.  Esc there abandons the
// command, as at every question.
std::string readLine(GraphSession& graph);
// A line answer that `read` takes from the user, through the macro as readLine's is; `read`
// gives nothing when the user left the line with Esc, which abandons the command.
std::string readLineWith(GraphSession& graph, const MacroHooks::ReadLine& read);

// A prompt on the cleared prompt line, then one key or a line.
std::string askKey(GraphSession& graph, std::string_view prompt);
std::string askLine(GraphSession& graph, std::string_view prompt);

// What Esc in the file selector of a name prompt does.
enum class SelectorEsc {
    kBackToPrompt,   // back to the prompt with the text typed so far
    kLeavesCommand,  // the command is abandoned, as by Esc at the prompt
};

// "Ask for a file name": prompt-table entry 34 and the command's title ("[Load]") on the
// cleared prompt line, then the name typed.  An arrow key there opens the file selector over
// the files with `extension` on the data drive: the file picked (NAME.EXT) is the answer, a
// memory name typed before the arrow comes back as typed, and Esc in the listing goes back to
// the prompt with the text typed so far.
std::string askFileName(GraphSession& graph, std::string_view title, std::string_view extension);
// The same with a prompt of the command's own in place of entry 34 and the title.
std::string askName(GraphSession& graph, std::string_view prompt, std::string_view extension,
                    SelectorEsc selectorEsc = SelectorEsc::kBackToPrompt);

// The key an answer starts with, or 0 for an empty answer (a macro can give one).
inline char keyOf(std::string_view answer) { return answer.empty() ? '\0' : answer.front(); }

// a-z to A-Z; everything else as it is.
std::string upperCase(std::string_view text);

// Discards every key waiting.
void flushKeyboard(GraphSession& graph);

// The two-tone beep of a refused answer.
void beep(GraphSession& graph);

// Switches the menu line to the mouse-driven cursor, the pointer in the middle of the screen.
void startMouse(GraphSession& graph);

}  // namespace kv
