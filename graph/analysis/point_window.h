#pragma once

#include "shared/values/number_text.h"

namespace kv {

// The points of the memories the graph shows: how many, from which point on (the pan) and,
// when zoomed, how many of them.  The routines of this folder take it from the caller
// instead of reading the shared block, so each is a function of what it is given.
struct PointWindow {
    int points = 0;     // the graph's number of points
    int pan = 0;        // points before the first one shown
    int zoomWidth = 0;  // 0: not zoomed
    Single firstPeriod = 0;
    Single firstYear = 0;
};

}  // namespace kv
