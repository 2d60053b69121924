#pragma once

#include <string>

#include "shared/shared_state.h"

namespace kv {

// Points 1-64 have label slots (7-70); later points have none.
inline constexpr int kLabelledPoints = kLabelSlots - label::kFirstPointLabel;

// The label slot of a point 1-64.
std::string& labelOfPoint(DataMemoryBank& bank, int point);

// Whether the label slots are in use: the first point label is neither empty nor a blank.
bool pointsCarryLabels(const DataMemoryBank& bank);

}  // namespace kv
