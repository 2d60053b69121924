#include "shared/data/bank_access.h"

#include <cmath>

namespace kv {

int pointsOf(const DataMemory& memory) {
    const Single count = memory.count;
    if (!(count > 0)) return 0;  // also an undefined count
    if (count >= kMaxPoints) return kMaxPoints;
    return static_cast<int>(std::floor(count));
}

int memoryNumberIn(const SharedState& state, int numberSetting) {
    const Single number = state.settingNumbers[static_cast<std::size_t>(numberSetting)];
    // Rounded as the graphing program rounds it; outside the bank (or undefined) is memory 0.
    if (!(number > -0.5F && number < kMemoryCount - 0.5F)) return 0;
    return static_cast<int>(std::lround(number));
}

DataMemory& memoryNamedBy(SharedState& state, int numberSetting) {
    return state.bank.memories[static_cast<std::size_t>(memoryNumberIn(state, numberSetting))];
}

const DataMemory& memoryNamedBy(const SharedState& state, int numberSetting) {
    return state.bank.memories[static_cast<std::size_t>(memoryNumberIn(state, numberSetting))];
}

}  // namespace kv
