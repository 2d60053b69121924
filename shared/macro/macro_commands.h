#pragma once

#include "shared/macro/macro.h"

namespace kv {

// Key R of the main prompt: starts a recording (a new one, or one appended to a macro file),
// or stops the one running and saves it under the name the user gives.
void toggleRecording(pc::Machine& machine, SharedState& state, const MacroDialogue& dialogue);

}  // namespace kv
