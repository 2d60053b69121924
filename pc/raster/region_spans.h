#pragma once

#include <functional>

#include "pc/display/display.h"
#include "pc/raster/coordinates.h"

namespace kv::pc {

// Calls visit(y, x1, x2) once for each horizontal run of the 4-connected region around
// `seed` whose pixels are not `border`; together the runs cover the region exactly once.
// Nothing is visited when the seed is off the screen or on the border.
//
// The region is told apart by a record of the pixels already visited, not by their colour,
// so `visit` may repaint each run at once, in any colours (the border colour included), and
// the walk still ends.
void forEachRegionSpan(const Display& display, Point seed, int border,
                       const std::function<void(int y, int x1, int x2)>& visit);

}  // namespace kv::pc
