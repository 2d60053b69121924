#pragma once

#include "pc/machine/machine.h"
#include "shared/shared_state.h"

namespace kv {

// Sets the EGA screen colours of the block: `egaBackground` behind everything and
// `egaForeground` for the text written from now on, as the adapter's colour statement does.
void showEgaScreenColours(pc::Machine& machine, const SharedState& state);

}  // namespace kv
