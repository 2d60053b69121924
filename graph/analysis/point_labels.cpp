/*
 * Maps a point to its label slot, point 1 to the first point label, without checking the range.
 */
#include "graph/analysis/memory_operations.h"

namespace kv {

std::string& labelOfPoint(DataMemoryBank& bank, int point) {
    return bank.labels[static_cast<std::size_t>(point + label::kFirstPointLabel - 1)];
}

bool pointsCarryLabels(const DataMemoryBank& bank) {
    const std::string& first = bank.labels[label::kFirstPointLabel];
    return !first.empty() && first != " ";
}

}  // namespace kv
