#pragma once

#include <cstdint>

#include "pc/machine/machine.h"
#include "shared/shared_state.h"

namespace kv {

// The colour keys of the drawing and font programs: an Alt+letter typed while drawing or
// entering text sets the drawing colour (`maxColour`), the plotter pen and, on CGA, the
// palette; on EGA Alt+S and Alt+T step the screen's background and foreground.  `scanCode`
// is the key's scan code; 0 changes nothing.  The current pen and the plotter-output flag are
// the block's plotter fields.
void applyColourKey(pc::Machine& machine, SharedState& state, std::uint8_t scanCode);

// The pen that follows an EGA foreground colour.
int penForForeground(int colour);

}  // namespace kv
