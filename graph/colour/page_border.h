#pragma once

#include "pc/machine/machine.h"
#include "shared/shared_state.h"

namespace kv {

// Where the graph stands, for a border drawn round the whole page.
struct PageEdges {
    int graphRight = 0;
    int graphTop = 0;
    bool yLabelsRight = false;
};

// Draw B, L: a double line round the page in the series colour; in 640x200 on a CGA-class
// adapter its sides are thickened, because single vertical lines look faint at that width.
void drawPageBorder(pc::Machine& machine, const SharedState& state, const PageEdges& edges);

// Draw B, S or H: a single line round the page with a solid shadow below and to the right.
void drawShadowedPageBorder(pc::Machine& machine, const SharedState& state, const PageEdges& edges);

}  // namespace kv
