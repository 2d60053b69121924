#pragma once

#include "shared/shared_state.h"

namespace kv {

// The period change of a data set: the Y memory turned into another period type.

// Converts the memory's values from its own period type to `toType` where the two have a
// conversion: to a longer period (monthly to quarterly or yearly, quarterly to half-yearly
// or yearly, half-yearly to yearly) each new period is the sum of the old ones in it, the
// leading old periods before the first whole new one dropped; to a shorter one (yearly to
// quarterly or monthly, quarterly to monthly) each old value is spread evenly over its new
// periods, as far as 19 years or 26 quarters.  The start follows.  True when the values were
// converted; any other pair leaves values and start alone.  Either way the memory's type
// becomes `toType`.
bool convertPeriods(DataMemory& memory, int toType);

enum class GroupForm { kTotal, kAverage };

inline constexpr int kMostPointsPerGroup = 63;

// Series data in groups of `pointsPerGroup` points: each group becomes one point, the total
// of its points (the missing points of a last short group count as 0) or that total divided
// by the group size, and the memory is titled "Groups of" and the size.  Refused (false,
// nothing changed) for a group size outside 1 ... 63.
bool groupPoints(DataMemory& memory, int pointsPerGroup, GroupForm form);

}  // namespace kv
