#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "pc/machine/machine.h"
#include "shared/program/program_host.h"
#include "suite/options.h"

namespace kv {
// The options with the screen the run uses: --screen cga takes the CGA mode the settings
// file in the options' directory keeps, 640x200 when it keeps none.
Options withStoredScreen(Options options);
// Why the run cannot start, as the user is told: "KVDRAW program not found" when the program
// the options start with is not in this build; nothing when it is.
std::optional<std::string> missingFirstProgram(const Options& options,
                                               const ProgramRegistry& registry);
// Starts the run.  A missing first program raises error 53 before anything is written.
void startSuite(const Options& options, pc::Machine& machine, const ProgramRegistry& registry);
void registerPrograms(ProgramRegistry& registry);
// --import: reads the options' source file with the import program's readers, as its dialogue
// does when every question is answered with Enter, and writes the data file.  0 when it is
// written; 1 with the import program's message on `err` when the file is refused or cannot
// be read or written.
int importFromCommandLine(const Options& options, std::ostream& err);
}  // namespace kv
