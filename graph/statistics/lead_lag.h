#pragma once

#include <optional>

#include "shared/shared_state.h"

namespace kv {

enum class Shift { kLead, kLag };

// The values stay; the memory's start moves `periods` earlier (lead) or later (lag) and its
// title says so.  Returns the change of the shift counter (-periods or +periods); refused
// (empty, nothing changed) for fewer than one period.
std::optional<int> leadOrLag(DataMemory& memory, Single dataType, Shift shift, int periods);

}  // namespace kv
