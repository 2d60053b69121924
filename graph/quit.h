#pragma once

#include "graph/graph_session.h"

namespace kv {

// The quit sequence: asks "[QUIT] Enter Y to confirm:" (and, with changed memories, whether
// to save them), then clears the screen, ends the run's shared state (`switchCode` 0) and
// writes the settings file.  Returns true when the program is to end, false when the user
// did not confirm.  A failed write of the settings file raises its error with the run still
// going (`switchCode` back at 2), so the next switch is not mistaken for a bare start.
bool quitSequence(GraphSession& graph);

}  // namespace kv
