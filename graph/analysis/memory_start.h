#pragma once

#include "shared/shared_state.h"

namespace kv {

// Periods a year of a time-series data type (12, 4, 2 or 1); 0 for Series and Other.
int periodsPerYear(Single dataType);

// A number of points worked out from start fields, to the nearest whole number.  Fields read
// from a file may hold anything: a distance beyond the table's length is cut to it, and one
// that is no number is 0.
int wholePoints(Single points);

// Moves a memory's start `periods` points later: for time series the month, carried into
// the year; for Series data the lowest X by that many X increments.  Other data keeps its X
// values in the X memory and its start is left alone.
void advanceStart(DataMemory& memory, int periods, Single dataType);

}  // namespace kv
