#pragma once

#include <string>

#include "shared/shared_state.h"

// How the grid shows a value: right-aligned in a cell of ten characters with a fixed number
// of decimals, 0-3 (the formats "##########" to "######.###").
namespace kv::editor {

inline constexpr int kCellWidth = 10;
inline constexpr int kMostDecimals = 3;

// The decimals the values of `memory` are shown with: the more digits its largest value has
// before the point, the fewer after it.
int automaticDecimals(const DataMemory& memory);

// The cell's text of `value` with `decimals` decimals, rounded.  A value too wide for the
// cell is shown with fewer decimals, and one too wide even without them as "%" and as much
// of it as fits, so it is never taken for a smaller one.
std::string cellText(Single value, int decimals);

}  // namespace kv::editor
