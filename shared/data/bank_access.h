#pragma once

#include "shared/shared_state.h"

namespace kv {

// The points a memory holds, as a whole number 0-1024 whatever its count field says, so no
// count from outside can lead a loop past the table.
int pointsOf(const DataMemory& memory);

// The memory a setting number names (the Y, X or Z memory); memory 0 when the setting names
// none.
DataMemory& memoryNamedBy(SharedState& state, int numberSetting);
const DataMemory& memoryNamedBy(const SharedState& state, int numberSetting);
int memoryNumberIn(const SharedState& state, int numberSetting);

}  // namespace kv
