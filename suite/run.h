#pragma once

#include <functional>
#include <ostream>

#include "pc/machine/machine.h"
#include "suite/options.h"

namespace kv {

// Starts the suite's first program on the machine and returns when it has ended.
using SuiteStart = std::function<void(pc::Machine&)>;

pc::MachineConfig machineConfigOf(const Options& options);

// What ended a run, as the process's exit status.
enum class RunStatus { kEnded = 0, kFault = 1, kTimedOut = 3 };

// Runs the suite on a machine made from the options and shown by `frontEnd`, until the first
// program ends without a successor or the front end ends the run; then writes the final
// screen (--screenshot) and text rows (--text).  Tones go to --tones as they sound.  A fault
// of the program (an error no handler caught) or an output that cannot be written is
// reported on `errors`, and so is a run the front end ended at its time limit (the outputs are
// still written).  The same run serves every front end.
RunStatus runSuite(const Options& options, pc::FrontEnd& frontEnd, const SuiteStart& start,
                   std::ostream& errors);

}  // namespace kv
