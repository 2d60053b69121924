/*
 * Turns Z values into bubble radii in two steps: bubbleScaleOf takes the value range once, then
 * bubbleRadius places each point's value within it.
 */
#include "graph/types/bubble_sizes.h"

#include <algorithm>
#include <cmath>

#include "graph/types/series_area.h"

namespace kv {

namespace {

constexpr int kSmallestRadius = 2;

}  // namespace

BubbleScale bubbleScaleOf(const GraphCanvas& canvas) {
    BubbleScale scale;
    scale.z = valuesOf(canvas.memory(canvas.options.zMemory));
    scale.textColumns = canvas.state.textColumns;
    const auto pan = static_cast<std::size_t>(std::max(std::lround(canvas.state.panOffset), 0L));
    // A pan at or past the end of the data falls back to the range of the whole memory.
    const std::span<const Single> shown = pan < scale.z.size() ? scale.z.subspan(pan) : scale.z;
    if (shown.empty()) return scale;
    const auto [low, high] = std::minmax_element(shown.begin(), shown.end());
    scale.lowest = std::max(static_cast<double>(*low), 0.0);
    scale.highest = *high;
    return scale;
}

int bubbleRadius(const BubbleScale& scale, int i) {
    const auto count = static_cast<double>(scale.z.size());
    // This also keeps an empty Z memory away from the division by count below.
    if (i < 1 || i > static_cast<int>(scale.z.size())) {
        return static_cast<int>(std::lround(7.0 * scale.textColumns / 80));
    }
    const double range = scale.highest - scale.lowest;
    const double share =
        range > 0 ? (scale.z[static_cast<std::size_t>(i - 1)] - scale.lowest) / range : 0;
    // With 5 points at 80 text columns the lowest value gives 50 / 5 = 10 pixels and the highest
    // (4 * 50 + 50) / 5 = 50.
    const double radius = ((count - 1) * share * 50 + 50) * scale.textColumns / (count * 80);
    return std::max(static_cast<int>(std::lround(radius)), kSmallestRadius);
}

}  // namespace kv
