#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "graph/analysis/memory_operations.h"
#include "graph/graph_session.h"

namespace kv {

// What the memory commands and the transformations of the Y memory share around the
// routines of graph/analysis.

// The points the graph shows: its number of points, the pan, the zoom, its first period.
PointWindow pointWindowOf(const GraphSession& graph);

// The memory a one-key answer names, the undo memory "U" with the others.
std::optional<int> memoryOrUndo(std::string_view answer);

// Works `change` out on a copy of the Y memory.  A change refused (false) beeps and leaves
// everything as it was; a change made keeps the undo copy, takes the Y memory's place and is
// shown.
bool changeYMemory(GraphSession& graph, const std::function<bool(DataMemory&)>& change);

// Before a command rewrites `memory` of the bank: the undo copy when it is the Y memory.
// True when it is.
bool keepUndoCopyFor(GraphSession& graph, int memory);

// The Y memory changed: the graph is drawn anew from it.  The one place a change of the Y
// memory reaches the screen.
void showNewYMemory(GraphSession& graph);

// The zoom width, in the working copy and in the block the statistics read it from.
void setZoomWidth(GraphSession& graph, int width);

// The graph's first period and year: the Y memory's start moved on by the pan.
void followPan(GraphSession& graph);

}  // namespace kv
