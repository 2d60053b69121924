#include "graph/statistics/memory_statistics.h"

#include <algorithm>
#include <cmath>

#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"

namespace kv {

namespace {
constexpr int kWidestWindow = 72;
// Starting points for the lowest and highest value, beyond any value a user types.
constexpr Single kLowStart = 10000000;
constexpr Single kHighStart = -10000000;
// Means this close to 0 keep their digits; larger ones are cut to two decimals.
constexpr Single kMeanKeptBelow = 0.01F;
// Only a total above this cuts low, high and total to their shown decimals.
constexpr Single kTotalCutAbove = 0.2F;

Single cut(Single value, int decimals) { return static_cast<Single>(cutDecimals(value, decimals)); }

// A window setting as a whole number of points; one outside the table means no window.
int windowPoints(Single setting) {
    return setting >= 0 && setting <= kMaxPoints ? static_cast<int>(setting) : 0;
}

struct Sums {
    Single y = 0;
    Single yy = 0;
    Single x = 0;
    Single xx = 0;
    Single xy = 0;
};
}  // namespace

PointRange statisticsPoints(const DataMemory& memory, StatisticsWindow window) {
    const int count = pointsOf(memory);
    const int pan = std::clamp(window.panOffset, 0, count);
    const bool zoomed = window.zoomWidth >= 1 && window.zoomWidth <= kWidestWindow;
    const int last = zoomed ? std::min(pan + window.zoomWidth, count) : count;
    return {pan + 1, last};
}

MemoryStatistics memoryStatistics(const DataMemory& memory, StatisticsWindow window,
                                  const DataMemory* xValues) {
    const PointRange points = statisticsPoints(memory, window);
    if (points.size() == 0) return {};
    const auto n = static_cast<Single>(points.size());

    MemoryStatistics result{.low = kLowStart, .high = kHighStart};
    Sums sums;
    for (int i = points.first; i <= points.last; ++i) {
        const Single y = memory.values[static_cast<std::size_t>(i)];
        const Single x =
            xValues ? xValues->values[static_cast<std::size_t>(i)] : static_cast<Single>(i);
        if (result.high <= y) result.high = y;
        if (result.low >= y) result.low = y;
        sums.y += y;
        sums.yy += y * y;
        sums.x += x;
        sums.xx += x * x;
        sums.xy += x * y;
    }
    result.total = sums.y;
    result.mean = sums.y / n;
    if (result.mean > kMeanKeptBelow || result.mean < -kMeanKeptBelow)
        result.mean = cut(result.mean, 2);
    const Single meanX = sums.x / n;
    if (result.total > kTotalCutAbove) {
        result.high = cut(result.high, 2);
        result.low = cut(result.low, 3);
        result.total = cut(result.total, 2);
    }
    // The mean was cut before it is squared, so a constant series can come out a hair below
    // zero; no variance is negative.
    const Single variance = std::max(Single{0}, sums.yy / n - result.mean * result.mean);
    result.sDev = cut(std::sqrt(variance), 2);
    if (result.sDev == 0) result.sDev = 1;
    const Single varianceX = sums.xx / n - meanX * meanX;
    Single sDevX = varianceX <= 0 ? 1 : std::sqrt(varianceX);
    if (sDevX == 0) sDevX = 1;
    const Single covariance = sums.xy / n - result.mean * meanX;
    result.xyCor = std::clamp(cut(covariance / (result.sDev * sDevX), 2), Single{-1}, Single{1});
    return result;
}

MemoryStatistics memoryStatistics(const SharedState& state, int memory) {
    const auto& bank = state.bank.memories;
    const int xMemory = memoryNumberIn(state, number_setting::kXMemory);
    const bool xFromMemory = state.dataType <= data_type::kOther && memory != xMemory;
    const StatisticsWindow window{
        .zoomWidth = windowPoints(state.settingNumbers[number_setting::kZoomWindow]),
        .panOffset = windowPoints(state.panOffset)};
    return memoryStatistics(bank[static_cast<std::size_t>(memory)], window,
                            xFromMemory ? &bank[static_cast<std::size_t>(xMemory)] : nullptr);
}

}  // namespace kv
