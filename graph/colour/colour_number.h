#pragma once

#include <cmath>

#include "shared/values/number_text.h"

namespace kv {

// The block keeps colours as reals, as the old platform did; drawing takes colour numbers.
inline int colourNumber(Single colour) { return static_cast<int>(std::lround(colour)); }

}  // namespace kv
