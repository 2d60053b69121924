#pragma once

#include <cstddef>
#include <span>

#include "pc/input/key.h"

namespace kv {

// Where a name of the selector's listing shows: its text row and first column (1-based) and
// how many columns it takes.  Names come in reading order, rows without gaps.
struct ShownName {
    int row = 1;
    int column = 1;
    int width = 1;
};

// The name the highlight bar goes to from name `at` for a key.  Left and Right step to the
// previous and next name in reading order, across row ends; Up and Down go to the row above
// or below, onto the name that starts at the bar's column or, failing that, the nearest one
// left of it; Home and End go to the first and last name.  The bar never leaves the listed
// names: a move past either end, and any other key, leaves it where it is.
std::size_t barTarget(std::span<const ShownName> names, std::size_t at, pc::Key key);

}  // namespace kv
