#pragma once

#include "graph/graph_session.h"
#include "graph/types/drawing_state.h"

namespace kv {

// The graph engine's view of the session: the area, the drawing state and the settings a
// series is drawn with.
GraphCanvas canvasOf(GraphSession& graph);

}  // namespace kv
