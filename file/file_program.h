#pragma once

#include <string_view>

#include "pc/machine/machine.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"

namespace kv {

inline constexpr std::string_view kFileProgramName = "KVFILE";

// The import and file program: carries out the one-letter request in `subCommand` (an
// import, rename or delete) and starts the program that asked for it again.
void runFileProgram(pc::Machine& machine, SharedState& state, ProgramHost& host);

}  // namespace kv
