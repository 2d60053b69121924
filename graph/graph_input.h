#pragma once

#include "graph/graph_session.h"
#include "shared/input/program_input.h"

namespace kv {

// The graphing program's side of its input (GraphSession::input, shared/input): its prompt
// line, status row, screen keeping and file-not-found report.  The rules (Esc, macros) are
// the shared input's.
InputScreen graphInputScreen(GraphSession& graph);

// "Ask for a file name": prompt-table entry 34 and the command's title ("[Load]") on the
// cleared prompt line, then the name typed, with the file selector over the files with
// `extension` on the data drive behind an arrow key.
std::string askFileName(GraphSession& graph, std::string_view title, std::string_view extension);
// The same with a prompt of the command's own in place of entry 34 and the title.
std::string askName(GraphSession& graph, std::string_view prompt, std::string_view extension);

// The macro keys of the main prompt: R (recording on or off), T (time delay, or the step
// display on or off), J (jump), "}" (prompt), "!" (comment), "*" (pause) and control-R (the
// recording so far), run by the macro library with the program's input.  A step back at a
// pause forgets the graph engine's state.  False, doing nothing, for any other key.
bool runMacroKeyCommand(GraphSession& graph, char key);

// The two-tone beep of a refused answer.
void beep(GraphSession& graph);

// Switches the menu line to the mouse-driven cursor, the pointer in the middle of the screen.
void startMouse(GraphSession& graph);

}  // namespace kv
