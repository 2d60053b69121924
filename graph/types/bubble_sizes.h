#pragma once

#include <span>

#include "graph/types/drawing_state.h"

namespace kv {

// The sizes of bubbles: the Z memory's values from the pan on, with their range.
struct BubbleScale {
    std::span<const Single> z;  // point 1 first
    double lowest = 0;
    double highest = 0;
    int textColumns = 80;
};

BubbleScale bubbleScaleOf(const GraphCanvas& canvas);

// The radius of point `i`'s bubble: growing with its Z value from a base size, which is the
// size of every bubble when all Z values are the same; points the Z memory does not reach
// get a small fixed size.
int bubbleRadius(const BubbleScale& scale, int i);

}  // namespace kv
