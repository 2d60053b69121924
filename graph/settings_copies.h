#pragma once

#include "graph/graph_session.h"

namespace kv {

// The working copies a start takes first of all: X-axis title column and row, left frame
// column, grid type, Y-label side, frame type.  The macro's fields (the last macro name and
// the information level kept while it plays) are used in place, so that a macro playing
// across a switch finds them as it left them.
void takeWorkingCopies(GraphSession& graph);

// The graph settings a start restores: the frame values, the value-label mark, the prompt
// colours, the Z memory, zoom, value labels, the "$" and "%" marks and the engine switches.
void restoreGraphSettings(GraphSession& graph);

// The working copies a data file carries (heading, data-type letter, Z memory, zoom width):
// taken from the tables after a read, put back before a save.
void takeDataSettings(GraphSession& graph);
void saveDataSettings(GraphSession& graph);

// "Save settings": puts the working copies back into the setting tables before a switch or
// a screen print, so the next start of the graphing program finds them.
void saveSettings(GraphSession& graph);

}  // namespace kv
