#pragma once

#include <string_view>

#include "pc/machine/machine.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"

namespace kv {

inline constexpr std::string_view kFontPrintProgramName = "KVFONTPR";

// The font and print program: carries out the request in `subCommand` ("F" text in a font,
// "P" a screen print) and starts the program that asked for it again.
void runFontPrintProgram(pc::Machine& machine, SharedState& state, ProgramHost& host);

}  // namespace kv
