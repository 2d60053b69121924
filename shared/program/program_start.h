#pragma once

#include <string_view>

#include "pc/machine/machine.h"
#include "shared/shared_state.h"

namespace kv {

// The programs that another program of the suite starts check first that it did: started on
// its own (`switchCode` 0, no start-up component before it) a program shows `notFromSuite`
// on row 1 and ends, and this returns false.  Otherwise true; a first start counts as a
// normal run from then on.
bool startedFromSuite(pc::Machine& machine, SharedState& state, std::string_view notFromSuite);

}  // namespace kv
