#pragma once

#include <string_view>

#include "pc/machine/machine.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"

namespace kv {

inline constexpr std::string_view kPlotterSetupName = "KVPLOT";
inline constexpr std::string_view kDefaultPlotFile = "PLOT.KVG";

// What a run starts with, so that switching plotter output on is all a user needs to plot:
// the plot file, six pens, paper code 0, no rotation, a plotter of kind "G".
void setPlotterDefaults(SharedState& state);

// Plotter output on from the start of the run, into `plotFile`.
void switchPlotterOn(SharedState& state, std::string_view plotFile);

// The plotter set-up (Draw P): asks on the menu line whether charts go to the plotter too,
// the plot file, the pens, the paper and the rotation, and starts the graphing program again.
// Esc leaves every setting as it was.
void runPlotterSetup(pc::Machine& machine, SharedState& state, ProgramHost& host);

}  // namespace kv
