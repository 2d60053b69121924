/*
 * Cuts the system date into month, day and year by position and rejoins them as the style's first
 * letter asks.
 */
#include "shared/program/statistics_date.h"

namespace kv {

std::string statisticsDateText(std::string_view systemDate, std::string_view style) {
    constexpr std::size_t kSystemDateLength = 10;  // "MM-DD-YYYY"
    // The length check keeps every substr below in range, and front() needs a style that is not
    // empty.
    if (systemDate.size() != kSystemDateLength || style.empty()) return std::string(systemDate);
    const std::string month(systemDate.substr(0, 2));
    const std::string day(systemDate.substr(3, 2));
    const std::string year(systemDate.substr(6, 4));
    switch (style.front()) {
        case 'A': return day + "-" + month + "-" + year;
        case 'G': return day + "." + month + "." + year;
        case 'S': return year + "-" + month + "-" + day;
        default: return std::string(systemDate);
    }
}

}  // namespace kv
