#pragma once

#include "shared/shared_state.h"

namespace kv {

// Whether a smoothing factor can be used: 0.01 to 2.
bool isSmoothingFactor(Single factor);

// Exponential smoothing of points 1 ... count in place, each result kept to three decimals
// (cut towards minus infinity), starting from the first value.  A factor that cannot be used
// changes nothing (false).  Titled "Smoothed(" factor ")".
bool smoothMemory(DataMemory& y, Single factor);

// Double and triple smoothing take a factor that can be used; the dialogue puts 1 in place of
// any other, with a beep.  Both leave the first smoothing in the work memory.
// Double: 2 s1 - s2, titled factor "Double Smoothing".
void doubleSmoothMemory(DataMemory& y, DataMemory& work, Single factor);
// Triple: (3 s1 - s2) - s3, titled factor "Triple Smoothing"; the work memory ends holding
// 3 s1 - s2.
void tripleSmoothMemory(DataMemory& y, DataMemory& work, Single factor);

// Moving average over `periods` points: the average of points k - p + 1 ... k, kept to two
// decimals, is dated at point k, so the memory starts p - 1 periods later and holds
// count - p + 1 points.  Fewer than two periods, or more than the memory holds, change
// nothing (false: the dialogue beeps); otherwise the start offset grows by p - 1.  Titled
// periods " Period Moving Ave.".
bool movingAverage(DataMemory& y, int periods, Single dataType);

}  // namespace kv
