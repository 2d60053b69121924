#pragma once

#include "pc/machine/machine.h"
#include "shared/shared_state.h"

namespace kv {

// The small box at the left end of the status row that shows the series colour (the
// high-resolution colour on a monochrome monitor).
void drawColourSample(pc::Machine& machine, const SharedState& state);

}  // namespace kv
