#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/shared_state.h"

namespace kv {

// The point of the Y memory an answer names: for a time series a date "MM/YY" (the periods
// from the memory's start + 1), for Series and Other data an X value ((X - lowest X) / X step
// + 1, to the nearest point).  A point outside 1 ... count, an answer that is no date for a
// time series and an X step of 0 name no point.
std::optional<int> pointNamed(const DataMemory& memory, Single dataType, std::string_view answer);

// The value command: the value at the point an answer names, only within the 70 points from
// the pan offset on that the graph can show.
std::optional<Single> valueAt(const DataMemory& memory, Single dataType, int panOffset,
                              std::string_view answer);
// What row 1 shows of it: the value cut to two decimals.
std::string valueMessage(std::string_view answer, Single value);

// The baseline of a time series is the value at a date when the answer is one ("/" third
// from the right) and the answer's own value otherwise; Series and Other data name an X.
// Empty when the answer names a point outside the memory.
std::optional<Single> baselineValue(const DataMemory& memory, Single dataType,
                                    std::string_view answer);
// Every point of the memory becomes the baseline value, titled after the answer.
void fillBaseline(DataMemory& memory, Single value, std::string_view answer);

}  // namespace kv
