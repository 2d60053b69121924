#pragma once

#include <functional>
#include <string_view>

#include "draw/draw_session.h"
#include "shared/input/program_input.h"
#include "shared/program/error_handler.h"

namespace kv {

// The drawing program's side of its input: prompts on the rows under its menu, the status on
// row 25, the screen put back from the undo copy after a full-screen view.
InputScreen drawInputScreen(DrawSession& draw);

// What makes the drawing program's error handler its own: "[Error] " reports on row 25 with
// the error beep, "? Printer." for a printer timeout, the disk-or-file report for the disk
// and file errors, and after every report the tools reset and the menu and cursor back.
ErrorReporting drawErrorReporting(DrawSession& draw);

// Runs one command of the main loop under the handler.  A file that is not there (53), which
// the places that expect it report themselves, is reported here as prompt-table entry 44.
void runDrawCommand(DrawSession& draw, const std::function<void()>& command);

// A report of the handler's kind: the error beep, `message` on row 25, a key awaited.
void showDrawReport(DrawSession& draw, std::string_view message);

// The state after a command that did not end as planned: no tool, the menu, the status line
// and the cursor.
void backToMenu(DrawSession& draw);

}  // namespace kv
