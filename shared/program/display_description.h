#pragma once

#include "pc/display/display.h"
#include "shared/shared_state.h"

namespace kv {

// Fills the display fields of the block for an adapter and mode, with the colours a first
// start begins with.
void describeDisplay(SharedState& s, pc::ScreenMode screen, bool mono);

}  // namespace kv
