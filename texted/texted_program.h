#pragma once

#include <string_view>

#include "pc/machine/machine.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"

namespace kv {

inline constexpr std::string_view kTextEditorProgramName = "KVTEXTED";

// The origin code the editor leaves for the program it returns to.
inline constexpr int kFromTextEditor = 12;

// The text and macro editor: edits the text or macro file of the request ("C" a new one,
// "E" the current one, read at once) and starts the program that asked for it again.
void runTextEditorProgram(pc::Machine& machine, SharedState& state, ProgramHost& host);

// The program the editor returns to for an origin code: 1 the drawing program, 9 and 11 the
// plotter drivers, any other the graphing program.
std::string_view callerOf(int originCode);

}  // namespace kv
