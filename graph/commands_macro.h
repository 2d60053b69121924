#pragma once

#include "graph/graph_session.h"

namespace kv {

// The macro keys of the main prompt: R (recording on or off), T (time delay, or the step
// display on or off), J (jump), "}" (prompt), "!" (comment), "*" (pause) and control-R (the
// recording so far), run by the macro library with the program's own dialogue.  False, doing
// nothing, for any other key.
bool runMacroKeyCommand(GraphSession& graph, char key);

}  // namespace kv
