#pragma once

#include "graph/types/drawing_state.h"

namespace kv {

// How the columns of a group stand to each other, from the "[Col]" answer: overlapped,
// adjacent, shadowed; other answers keep the spacing as it is.  Shadows go with the
// shadowed form only.
void chooseColumnForm(GraphDrawing& drawing, char form);
// Shadows on from the pattern question: the shadowed spacing with them.
void switchShadowsOn(GraphDrawing& drawing);

// Graph C with a count: `count` memories from the Y memory up, one column each at every
// point, side by side.
void drawColumnGroup(GraphCanvas& canvas, int count);

// Graph C S: `layers` memories from the Y memory up stacked into one column at every point,
// the bottom layer first, on a scale that holds the highest stack.  The stack's base and
// totals are the graph's own: no memory is touched.
void drawStackedColumns(GraphCanvas& canvas, int layers);

}  // namespace kv
