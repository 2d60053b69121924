#pragma once

#include "shared/shared_state.h"

namespace kv {

// Column percentages: every memory 0-11 with points becomes percentages of its own total,
// each cut to two decimals.  A memory whose total is 0 has no percentages and keeps its
// values.
void columnPercentages(DataMemoryBank& bank);

// Row percentages: at every point 1 ... memory 0's count, the values of memories 0-11 that
// hold that point become percentages of their sum there, cut to two decimals.  A point whose
// sum is 0 keeps its values.
void rowPercentages(DataMemoryBank& bank);

}  // namespace kv
