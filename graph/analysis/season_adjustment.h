#pragma once

#include "shared/shared_state.h"

namespace kv {

// Seasonal adjustment.  `factors` is the season file's first block as read, its points 1-12
// the factors of twelve periods from its start month on (January when that is no month);
// `data` the series to adjust (the Y memory from the pan on, in the work memory).  Every data
// value is multiplied by the factor of its period, over the whole span of the data, and the
// result, with the data's start and count, goes into `y`, titled "Season Adj.".  The result
// is the count: the graph's new number of points.
int seasonAdjust(const DataMemory& factors, const DataMemory& data, DataMemory& y, Single dataType);

}  // namespace kv
