#pragma once

#include "pc/machine/machine.h"
#include "shared/program/program_host.h"
#include "suite/options.h"

namespace kv {
// The options with the screen the run uses: --screen cga takes the CGA mode the settings
// file in the options' directory keeps, 640x200 when it keeps none.
Options withStoredScreen(Options options);
void startSuite(const Options& options, pc::Machine& machine, const ProgramRegistry& registry);
void registerPrograms(ProgramRegistry& registry);
}  // namespace kv
