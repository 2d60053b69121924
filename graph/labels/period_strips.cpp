/*
 * Supplies month names and builds the label strip by spacing out one pattern of letters and
 * repeating it, so that a caller can cut out a run from any starting period by index alone.
 */
#include "graph/labels/period_strips.h"

#include <algorithm>
#include <array>

#include "shared/data/data_types.h"

namespace kv {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The periods of the pattern a strip repeats, one character each.
std::optional<std::string_view> periodLetters(int dataType) {
    switch (dataType) {
        case data_type::kMonthly: return "JFMAMJJASOND";
        case data_type::kQuarterly: return "12341234";
        case data_type::kHalfYearly: return "12121212";
        default: return std::nullopt;
    }
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

}  // namespace

std::string_view monthName(int month) {
    return kMonthNames[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
}

std::optional<std::string> labelStrip(int dataType, int spacing) {
    const std::optional<std::string_view> letters = periodLetters(dataType);
    if (!letters || spacing < 1 || spacing > 3) return std::nullopt;
    std::string pattern;
    for (const char letter : *letters) {
        pattern += letter;
        // Spacing 2 turns the months into "J F M " and so on, one period for every `spacing`
        // characters.
        pattern.append(static_cast<std::size_t>(spacing - 1), ' ');
    }
    // The quarterly and half-yearly patterns hold 8 periods: at spacing 1 they are repeated 4
    // times and then twice, giving 64, and otherwise twice and twice, giving 32.
    const bool shortPattern = dataType != data_type::kMonthly && spacing == 1;
    const std::string doubled = repeated(pattern, shortPattern ? 4 : 2);
    const bool monthlyByColumn = dataType == data_type::kMonthly && spacing == 1;
    // The leading character puts the first period at index 1, which the index sum in `stripLabels`
    // counts on.
    return std::string(1, '\0') + repeated(doubled, monthlyByColumn ? 3 : 2);
}

}  // namespace kv
