#include "graph/analysis/memory_operations.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "shared/data/bank_access.h"

namespace kv {
namespace {

struct Range {
    int low;
    int high;
};

// Partition-exchange around the middle point.  The larger part waits on the stack and the
// loop goes on with the smaller, so the stack never holds more than log2(1024) ranges.
template <typename SwapPoints>
void partitionSort(const DataMemory& key, Range whole, SwapPoints swapPoints) {
    const auto at = [&key](int i) { return key.values[static_cast<std::size_t>(i)]; };
    std::vector<Range> waiting;
    Range range = whole;
    while (true) {
        if (range.low >= range.high) {
            if (waiting.empty()) return;
            range = waiting.back();
            waiting.pop_back();
            continue;
        }
        const Single pivot = at(range.low + (range.high - range.low) / 2);
        int i = range.low;
        int j = range.high;
        while (i <= j) {
            while (at(i) < pivot) ++i;
            while (at(j) > pivot) --j;
            if (i <= j) swapPoints(i++, j--);
        }
        Range left{range.low, j};
        Range right{i, range.high};
        if (left.high - left.low > right.high - right.low) std::swap(left, right);
        waiting.push_back(right);
        range = left;
    }
}

}  // namespace

void sortMemories(DataMemoryBank& bank, std::optional<int> memory, int yMemory,
                  const PointWindow& window) {
    const int keyMemory = memory.value_or(yMemory);
    const DataMemory& key = bank.memories[static_cast<std::size_t>(keyMemory)];
    const int first = std::clamp(window.pan, 0, kMaxPoints) + 1;
    int last = pointsOf(key);
    if (window.zoomWidth > 0) last = std::min(last, first - 1 + window.zoomWidth);
    const int from = memory.value_or(0);
    const int to = memory.value_or(11);
    const bool labels = last <= kLabelledPoints;
    const auto swapIn = [&bank](int m, int i, int j) {
        auto& values = bank.memories[static_cast<std::size_t>(m)].values;
        std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
    };
    partitionSort(key, {first, last}, [&](int i, int j) {
        for (int m = from; m <= to; ++m) swapIn(m, i, j);
        // The partition counts on the key moving with the points, whichever memory it is.
        if (keyMemory < from || keyMemory > to) swapIn(keyMemory, i, j);
        if (labels) std::swap(labelOfPoint(bank, i), labelOfPoint(bank, j));
    });
}

}  // namespace kv
