#pragma once

#include "graph/graph_session.h"

namespace kv {

// The function command M: on a CGA-class adapter switches between the 320x200 and the
// 640x200 mode, with the text columns, the right edge of the graph and the series colour of
// the new mode, and redraws the grid; on EGA it only beeps.  Either way an undo in the next
// command changes the resolution back (GraphSession::resolutionUndo).
void changeResolution(GraphSession& graph);

// The top-level keys L and H: the 320x200 (wide false) or the 640x200 mode (wide true) on a
// CGA-class adapter, changed as by M when the screen is in the other one.  EGA ignores them.
void selectResolution(GraphSession& graph, bool wide);

}  // namespace kv
