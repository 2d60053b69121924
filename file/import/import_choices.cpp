/*
 * Turns typed answers into import settings, with an empty optional for an answer that is not
 * accepted. The functions keep no state and can be called in any order. An empty text stands for
 * Enter and takes a default where a record count or a start date is asked for, but is refused as a
 * data type letter.
 */
#include "file/import/import_choices.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "shared/data/data_types.h"
#include "shared/shared_state.h"
#include "shared/values/number_text.h"

namespace kv::import {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<int> recordCount(std::string_view typed, int enterGives) {
    if (typed.empty()) return enterGives;
    const std::optional<double> number = exactNumber(typed);
    // Written as a negated >= so that NaN is refused too. Past this, 12.7 gives 12 and 5000 gives
    // kMaxPoints.
    if (!number || !(*number >= 1)) return std::nullopt;
    return static_cast<int>(std::min(std::floor(*number), double{kMaxPoints}));
}

Orientation orientationOf(std::string_view typed) {
    return typed == "R" || typed == "r" ? Orientation::kRow : Orientation::kColumn;
}

std::optional<int> dataTypeOfLetter(std::string_view typed) {
    if (typed.size() != 1) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(typed[0])));
    if (letter == '0') return data_type::kSeries;
    for (const int code : {data_type::kMonthly, data_type::kQuarterly, data_type::kHalfYearly,
                           data_type::kYearly, data_type::kSeries, data_type::kOther}) {
        if (dataTypeLetter(static_cast<Single>(code)) == std::string_view(&letter, 1)) return code;
    }
    return std::nullopt;
}

std::optional<PeriodDate> startDate(std::string_view typed) {
    const std::string_view text = typed.empty() ? kDefaultStartDate : typed;
    if (text.size() < 2 || !isDigit(text[text.size() - 1]) || !isDigit(text[text.size() - 2])) {
        return std::nullopt;
    }
    std::optional<PeriodDate> date = typedDate(text);
    if (date && date->period == 0) date->period = 1;
    return date;
}

std::string withDefaultExtension(std::string_view name, std::string_view extension) {
    const std::size_t base = name.find_last_of(":\\/");
    // Only the part after the last separator counts: "C:\DATA.90\SALES" has no dot there and still
    // gets the extension.
    const std::string_view file = base == std::string_view::npos ? name : name.substr(base + 1);
    std::string result(name);
    if (file.find('.') == std::string_view::npos) result += "." + std::string(extension);
    return result;
}

std::string lotusFileName(std::string_view name) { return withDefaultExtension(name, "PRN"); }

}  // namespace kv::import
