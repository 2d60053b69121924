#pragma once

#include "pc/machine/machine.h"
#include "shared/program/program_host.h"
#include "suite/options.h"

namespace kv {
void startSuite(const Options& options, pc::Machine& machine, const ProgramRegistry& registry);
void registerPrograms(ProgramRegistry& registry);
}  // namespace kv
