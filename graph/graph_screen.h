#pragma once

#include <functional>
#include <string_view>

#include "graph/graph_session.h"

namespace kv {

// Selects the display the block describes, with its colour register or screen colours.
void setUpDisplay(GraphSession& graph);
// The 320x200 mode with its colour-select value and palette; selecting it again keeps the
// picture.
void selectNarrowMode(GraphSession& graph);

// Row 1 blank (rows 1 and 2 in 40 columns), cursor at row 1, column 1.
void clearPromptLine(GraphSession& graph);
// Clears the prompt line and shows `text` on it.
void showOnPromptLine(GraphSession& graph, std::string_view text);

// "Clear the status row": the function-key line off and row 25 blanked (not while a macro
// plays, which leaves the row as it is), the cursor at its start.  Restoring the status row
// does the same and then shows the function-key line again at information level 1.
void clearStatusRow(GraphSession& graph);
void restoreStatusRow(GraphSession& graph);

// "Save screen": clears the prompt line (unless a macro plays) and keeps the graph.
void saveScreen(GraphSession& graph);

// Keeps the graph while a text dialogue is shown: on CGA the display memory into the screen
// buffer, as its two 8000-byte halves (the even and the odd scan lines, 8192 bytes apart);
// on EGA display page 0 into page 1.  Restoring clears the screen and copies it back.
void keepScreen(GraphSession& graph);
void restoreScreen(GraphSession& graph);

// Keeps the graph around a full-screen editor: it comes back afterwards unless the editor
// drew the graph anew itself (setting number 31 is then 1).
void aroundFullScreenEdit(GraphSession& graph, const std::function<void()>& edit);

// The function-key line is on exactly when `on` says so.
void showKeyLine(GraphSession& graph, bool on);

// "Clear the graph": the colours of a new graph, the screen cleared, the mode selected again,
// the frame and the grid drawn; the next graph sets the area up anew.
void clearGraph(GraphSession& graph);

// Forgets what the graph engine has set up, so the next graph starts anew.
void resetGraphState(GraphSession& graph);

// What the current data make of the graph's frame and grid.
GraphKind graphKindOf(const GraphSession& graph);

}  // namespace kv
