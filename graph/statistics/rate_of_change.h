#pragma once

#include "shared/shared_state.h"

namespace kv {

enum class ChangeForm { kActual, kPercent };

// Each point becomes the change to the next one (in percent of itself, 0 where it is 0), cut
// to three decimals; the change is dated at the later period, so the memory loses its last
// point and starts one period later, and the shift counter grows by 1.  Refused (false,
// nothing changed) with fewer than two points.
bool rateOfChange(DataMemory& memory, Single dataType, ChangeForm form);

}  // namespace kv
