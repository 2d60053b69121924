#pragma once

#include "draw/draw_session.h"

namespace kv {

// The main loop: reads a key without waiting, follows the mouse, and handles the key, until
// the program quits or starts another one (ProgramSwitch).
void runMainLoop(DrawSession& draw);

// One key of the main loop: cursor keys, increments, colour keys, the tool's keys, a function
// command after "=", and at the menu a command letter.
void handleMainKey(DrawSession& draw, const pc::Key& key);

// Moves the cursor by (dx, dy) and lets the tool follow.
void moveCursorBy(DrawSession& draw, double dx, double dy);

// Esc or the right button: the tool ends and the menu comes back.
void endTool(DrawSession& draw);

}  // namespace kv
