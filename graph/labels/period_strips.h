#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The texts written under the X axis of a time series.

// "Jan" ... "Dec"; a month outside 1 ... 12, as a start field read from a file may hold, is
// taken as the nearest month.
std::string_view monthName(int month);

// The label strip of monthly, quarterly or half-yearly data at a point spacing of 1, 2 or 3
// columns: one character of code 0, then each period's letter or number followed by
// spacing - 1 blanks, over 72 months at spacing 1 and 48 at spacings 2 and 3, 64 quarters or
// half years at spacing 1 and 32 at 2 and 3.  The period starting at point `p` of the data
// is character (p - 1) * spacing + 1 (counted from 0).  Nothing for any other type or
// spacing: the graph then writes each point's label itself.
std::optional<std::string> labelStrip(int dataType, int spacing);

}  // namespace kv
