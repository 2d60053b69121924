#pragma once

#include "shared/shared_state.h"

namespace kv {

// The date-aligned arithmetic of file calculations and of the season adjustment.  `data` is
// the series to be changed (the work memory), `y` the second operand and where the result
// goes.  For time series the two are lined up by their starts and the result covers the
// periods both cover, from the later start; Series and Other data line up point by point.
// y(k) := data(k + a) op y(k + b), a quotient by a zero value being 0.  The Y memory takes
// the common start, the common length as its count, and the title data's title, the operator
// and its own title.  The result is that length: the graph's new number of points.
int alignedArithmetic(const DataMemory& data, char op, DataMemory& y, Single dataType);

}  // namespace kv
