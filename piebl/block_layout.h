#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/shared_state.h"

namespace kv {

// The sizes of a three-dimensional block chart, from the block and the screen.
struct BlockLayout {
    bool tall = false;  // the 350-line set
    double v = 1;       // verticalScale
    int k = 2;          // text columns / 40
    double c = 8;       // character height
    int points = 0;     // N, at most 12
    int series = 1;     // L, rows of blocks
    int layers = 0;     // stacked layers, 0 for plain blocks
    int firstMemory = 0;
    int pan = 0;
    double pitch = 0;      // p
    int depth = 0;         // d
    double frameBase = 0;  // Y
    double low = 0;        // the value axis's low end
    double step = 0;       // value per division

    double baseLine(int r) const;  // B(r)
    double startX(int r) const;    // X(r)
    // The height of a block of value `value` in layer `layer`; nothing below the low end.
    // A block never rises above the back wall's top.
    std::optional<int> height(Single value, int layer) const;
    // The height of the six divisions of the back wall.
    int wallHeight() const;
};

BlockLayout blockLayoutOf(const SharedState& state);

// The 24 period labels of the points, by the data type.
std::vector<std::string> periodLabelTable(const SharedState& state);

// The label of the i-th point drawn (from 0): empty outside the table.
std::string blockPointLabel(const std::vector<std::string>& table, const SharedState& state,
                            const BlockLayout& layout, int i);

}  // namespace kv
