#pragma once

#include "graph/graph_session.h"

namespace kv {

// What a command leaves the loop to do.
enum class CommandResult { kContinue, kEndProgram };

// The command loop: the main prompt, then the command its answer names, until the user
// quits.  A run-time error inside a command is reported and the loop goes on with the screen
// kept before the command; Esc at a command's question abandons it.
void runCommandLoop(GraphSession& graph);

// One pass: the status row, the main prompt and the command chosen there.
CommandResult runOneCommand(GraphSession& graph);

// The command of a top-level key, and of a function letter (the key after "=").
CommandResult runTopKey(GraphSession& graph, char key);
CommandResult runFunctionCommand(GraphSession& graph, char letter);

}  // namespace kv
