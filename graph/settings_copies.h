#pragma once

#include "graph/graph_session.h"

namespace kv {

// The working copies a start takes first of all: last macro name, X-axis title column and
// row, left frame column, saved information level, grid type, Y-label side, frame type.
void takeWorkingCopies(GraphSession& graph);

// The graph settings a start restores: the frame values, the value-label mark, the prompt
// colours, the Z memory, zoom, value labels, the "$" and "%" marks and the engine switches.
void restoreGraphSettings(GraphSession& graph);

// "Save settings": puts the working copies back into the setting tables before a switch or
// a screen print, so the next start of the graphing program finds them.
void saveSettings(GraphSession& graph);

}  // namespace kv
