#pragma once

#include <string>
#include <string_view>

namespace kv {

// The date text of the statistics list, which the text editor shows too: the system's
// "MM-DD-YYYY" in the date style (settings text 37): "A" day-month-year, "G" day.month.year,
// "S" year-month-day, any other style the system's text as it is.
std::string statisticsDateText(std::string_view systemDate, std::string_view style);

}  // namespace kv
