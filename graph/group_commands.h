#pragma once

#include "graph/graph_session.h"

namespace kv {

// The command groups of the main prompt.  Each shows its menu line, reads the command letter
// and asks that command's questions; an unknown letter is ignored, with the keys typed ahead
// thrown away.
void runAlterGroup(GraphSession& graph);
void runDrawGroup(GraphSession& graph);
void runFileGroup(GraphSession& graph);
void runGraphGroup(GraphSession& graph);
void runMemoryGroup(GraphSession& graph);
void runStatisticsGroup(GraphSession& graph);
void runPrintGroup(GraphSession& graph);

// Graph L: the line sub-menu.
void runLineMenu(GraphSession& graph);

// Draw X or Y (also Graph L X, Y): a vertical line at an X position chosen with the cursor, or
// a horizontal one at a typed Y value.
void drawReferenceLine(GraphSession& graph, char key);

// File L (also Memory L and File I G): asks the name titled "[Load]" and loads the data file;
// the memories then hold what was saved.
void loadDataCommand(GraphSession& graph);
// File S (and the quit with changed memories): asks the name titled "[Save]" and saves the
// memories into that data file.
void saveDataCommand(GraphSession& graph);

}  // namespace kv
