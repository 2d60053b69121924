/*
 * Maps a data type code to its letter by exact comparison, so a fractional code such as 4.5 gets
 * none.
 */
#include "shared/data/data_types.h"

namespace kv {

std::string_view dataTypeLetter(Single code) {
    if (code == data_type::kMonthly) return "M";
    if (code == data_type::kQuarterly) return "Q";
    if (code == data_type::kHalfYearly) return "H";
    if (code == data_type::kYearly) return "Y";
    if (code == data_type::kSeries) return "S";
    if (code == data_type::kOther) return "O";
    return {};
}

}  // namespace kv
