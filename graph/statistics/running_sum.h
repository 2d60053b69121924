#pragma once

#include <string_view>

#include "shared/shared_state.h"

namespace kv {

// From the point after `startOffset` on, each point becomes the sum of itself and the points
// before it from there; the points before stay as they are.  Titled "Sum of ... from " and
// the start as typed.
void runningSum(DataMemory& memory, int startOffset, std::string_view startText);

}  // namespace kv
