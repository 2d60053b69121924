#pragma once

#include "pc/machine/machine.h"
#include "shared/shared_state.h"

namespace kv {

// A blank typed while a macro plays: "*" shows at row 1, column 1 and the macro waits for a
// key.  Esc stops it, keeping its text, and returns false; any other key lets it go on.
bool pauseAtBlank(pc::Machine& machine, SharedState& state);

// The pause of the "*" key at the main prompt, after the caller has cleared the prompt line
// where no macro plays.  While recording the pause is only recorded; otherwise a key is
// awaited.  A "-" there while a macro plays steps it back to its previous "*" mark and
// returns true.  Esc stops the macro as at a blank pause; Esc and any other key sound the
// refusal tone.
bool pauseAtMark(pc::Machine& machine, SharedState& state);

}  // namespace kv
