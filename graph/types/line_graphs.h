#pragma once

#include "graph/types/drawing_state.h"
#include "graph/types/line_rules.h"

namespace kv {

// The graph types drawn as one series of the Y memory each.  A series drawn on a graph that
// is set up joins it in its frame and scale.
void drawLineGraph(GraphCanvas& canvas, ZeroHandling zeros = ZeroHandling::kOff);
void drawStepGraph(GraphCanvas& canvas);
// Sticks `halfWidth` pixels either side of each point; -1 marks the points on the X axis only.
void drawStickGraph(GraphCanvas& canvas, int halfWidth);
// The answer to the dot question: a digit is the dot size ("0" for X values from a memory
// with a Z memory: bubbles sized by it), any other character the symbol drawn at each point.
void drawDotGraph(GraphCanvas& canvas, char symbolOrSize);

}  // namespace kv
