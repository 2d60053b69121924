#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/shared_state.h"

// The window of the data the graph shows: the zoom width (how many points) and the pan
// offset (how many points are skipped before the first one).
namespace kv {

// The widest zoom: 1024 points for Other data, 70 for time series and Series data.
int zoomLimit(Single dataType);

// "Enter zoom value (1 to 70)<Ent>:", with the limit of the data type.
std::string zoomPrompt(Single dataType);

// The zoom width an answer gives: its whole part (an empty answer or no number gives 0, all
// points).  A negative width or one above the limit is refused; a width beyond the Y
// memory's `count` shows all of it and is held to the count.
std::optional<int> zoomWidthOf(std::string_view answer, Single dataType, int count);

// True for the answers that take the graph back to the start of its data: empty, or zero.
bool panToStart(std::string_view answer);

// The pan offset an answer to the start question names against the Y memory: the row typed
// - 1 for Other data, the X steps from the lowest X for Series data, the periods from the
// memory's start for a time series (a date before it pans to 0).  The offset is held to the
// memory's points, so the graph always shows its last point at least.  Nothing for a time
// series answer that is no date, or Series data without an X step.
std::optional<int> panOffsetOf(std::string_view answer, const DataMemory& y, Single dataType);

}  // namespace kv
