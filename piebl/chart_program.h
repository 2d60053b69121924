#pragma once

#include <string_view>

#include "pc/machine/machine.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"

namespace kv {

inline constexpr std::string_view kChartProgramName = "KVPIEBL";

// The chart program: the pie chart or percentage column the graphing program asked for
// (`pictureProgram` 1), drawn on the screen and, with plotter output on, into the plot
// stream; then it starts the graphing program again.
void runChartProgram(pc::Machine& machine, SharedState& state, ProgramHost& host);

}  // namespace kv
