#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "graph/analysis/point_window.h"
#include "shared/shared_state.h"

namespace kv {

// Where a trend (or another command that asks for a starting point) begins: the points
// before it, and for time series the date, which becomes the data set's start.  `text` is
// the start as the title names it.
struct TrendStart {
    int offset = 0;
    Single month = 0;
    Single year = 0;
    std::string text;
};

// Reads the answer to " Date (MM/YY) Or X-value: " (time series) or " Start row: " (Series)
// against the memory's start.  An empty answer means the graph's first period and year.  A
// time series date must be month "/" two-digit year: a negative value, a year without "/"
// before it or a text longer than 5 characters is no date (the dialogue shows "Invalid
// Date."); so is an X value of Series data with an X increment of 0, which gives no point.
// Other data asks no start: the offset kept from earlier commands stays.  An offset before
// the first point is 0.
std::optional<TrendStart> trendStart(std::string_view answer, const DataMemory& memory,
                                     Single dataType, const PointWindow& window, int keptOffset);

}  // namespace kv
