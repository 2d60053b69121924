#pragma once

#include <string>

#include "shared/shared_state.h"

namespace kv {

// A chart is labelled when its first point label is there (compares above "/").
bool labelled(const SharedState& state);

// The point label of segment i (1-based), after the pan offset; empty beyond the slots.
std::string pointLabel(const SharedState& state, int i);

// The period of point i as the legend names it without labels: "period/yy" for monthly,
// quarterly and half-yearly data, the four-digit year for yearly data, empty otherwise.
std::string periodLabel(const SharedState& state, int i);

// What the legend writes for segment i.
std::string legendText(const SharedState& state, int i);

}  // namespace kv
