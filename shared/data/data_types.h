#pragma once

#include <string_view>

#include "shared/values/number_text.h"

namespace kv {

// The data type codes.  The data type belongs to the whole data set: all memories share one
// X axis.  Time series are the codes above 0; Series and Other carry point labels.
namespace data_type {
inline constexpr int kMonthly = 12;
inline constexpr int kQuarterly = 4;
inline constexpr int kHalfYearly = 2;
inline constexpr int kYearly = 1;
inline constexpr int kSeries = 0;       // evenly spaced X from the lowest X and the increment
inline constexpr int kOther = -1;       // X values held point by point in the X memory
inline constexpr int kOtherFixed = -2;  // as Other, the X memory made from lowest X and step
}  // namespace data_type

// The letter of a data type code ("M", "Q", "H", "Y", "S", "O"); empty for Other with fixed
// X values and for codes that are no data type.
std::string_view dataTypeLetter(Single code);

inline bool isTimeSeries(Single code) { return code > 0; }
// Other data, whose X values are a memory of their own.
inline bool hasXMemory(Single code) {
    return code == data_type::kOther || code == data_type::kOtherFixed;
}

}  // namespace kv
