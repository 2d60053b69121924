#pragma once

#include "graph/graph_session.h"

namespace kv {

// The function command U: undoes the last command.  Right after a change of resolution the
// resolution changes back; the screen kept before the last command comes back; when the undo
// memory holds a copy of the Y memory, its points, title, units and X start go back into it.
void undoLastCommand(GraphSession& graph);

// The function command R (and Memory N after its reset): a new graph on a cleared screen,
// with the working defaults of a start, unless a macro plays.
void redrawScreen(GraphSession& graph);

// The function command K: information level 0, 1, 2, 3 and round again; the function-key
// line shows at level 1 only.
void stepInformationLevel(GraphSession& graph);

}  // namespace kv
