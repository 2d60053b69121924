#pragma once

#include <optional>

#include "graph/types/drawing_state.h"
#include "graph/types/series_style.h"

namespace kv {

// Text columns of one point of a group of `count` columns: the unit every column is 8 units
// of, at least 1 pixel.
int columnUnit(int spacing, int count);

// The box of a column of slot `slot` for the point at `x`, from row `base` to row `top`;
// nothing when the column has no height or its centre lies outside the room columns have.
std::optional<ColumnBox> columnBoxAt(const GraphCanvas& canvas, const ColumnLook& look, int x,
                                     int top, int base);

// Draws one column with its fill and, when shadows are on, its shadow down to the zero line.
void drawColumn(GraphCanvas& canvas, const ColumnLook& look, const ColumnBox& box, int zeroRow);

}  // namespace kv
