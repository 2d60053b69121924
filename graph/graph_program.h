#pragma once

#include <string_view>

#include "pc/machine/machine.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"

namespace kv {

inline constexpr std::string_view kGraphProgramName = "KVGRAPH";

// The graphing program: starts from the shared state block, runs its command loop, and ends
// when the user quits (ending the run) or when it hands over to another program.
void runGraphProgram(pc::Machine& machine, SharedState& state, ProgramHost& host);

}  // namespace kv
