#pragma once

#include <string_view>

#include "pc/machine/machine.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"

namespace kv {

inline constexpr std::string_view kDrawProgramName = "KVDRAW";

// The drawing program: edits the picture on the screen with the cursor keys or the mouse
// until the user quits (the run ends) or starts another program.
void runDrawProgram(pc::Machine& machine, SharedState& state, ProgramHost& host);

}  // namespace kv
