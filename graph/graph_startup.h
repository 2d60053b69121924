#pragma once

#include "graph/graph_session.h"

namespace kv {

// The start of the graphing program, up to its command loop.  Returns false when the block
// was not handed over by the suite (`switchCode` 0): the screen is then cleared and the
// program ends.  An error after the error handler is in place is reported, and the command
// loop follows as after any other error.
bool startGraph(GraphSession& graph);

// The tail of the start, which a redraw of the screen runs again: the working defaults of a
// new start (no answer pending, Y labels on, the grid line style, columns normal), the reset
// of the graph state, the macro a start asks for, the return from a block chart.
void finishStart(GraphSession& graph);

}  // namespace kv
