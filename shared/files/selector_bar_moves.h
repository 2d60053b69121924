#pragma once

#include <cstddef>
#include <span>

#include "pc/input/key.h"

namespace kv {

// Where a name of the selector's listing shows: its line of the listing and first column
// (1-based) and how many columns it takes.  Names come in reading order, lines without gaps.
struct ShownName {
    int row = 1;
    int column = 1;
    int width = 1;
};

// The name the highlight bar goes to from name `at` for a key.  Left and Right step to the
// previous and next name in reading order, across row ends; Up and Down go to the row above
// or below, onto the name that starts at the bar's column or, failing that, the nearest one
// left of it; PgUp and PgDn go `page` rows up or down in the same way, stopping at the first
// or last row; Home and End go to the first and last name.  The bar never leaves the listed
// names: a move past either end, and any other key, leaves it where it is.
std::size_t barTarget(std::span<const ShownName> names, std::size_t at, pc::Key key, int page);

// True for the keys that turn a page of the listing.
bool turnsPage(pc::Key key);

}  // namespace kv
