/*
 * Turns the answer to a starting-point question into the number of points before the start. The
 * data type picks the path: a kept offset, a date counted in periods, or an X value divided by the
 * step. An empty answer takes the window's first period instead, and an unusable one gives no
 * start.
 */
#include "graph/analysis/transformations.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shared/data/data_types.h"
#include "shared/data/periods.h"
#include "shared/values/number_text.h"

namespace kv {
namespace {

// Points before the start: none before the first point (or for no number), and never more
// than the table holds.
int offsetFrom(Single points) {
    if (!(points > 0)) return 0;
    // Capped before the cast, since converting a real too large for an int is undefined; 2.7 gives
    // 2.
    return static_cast<int>(std::floor(std::min(points, static_cast<Single>(kMaxPoints))));
}

TrendStart dateStart(Single month, Single year, std::string text, const DataMemory& memory,
                     Single dataType) {
    // With 12 periods a year, a memory starting at 3/85 and a start of 1/87 give (1 - 3) + 2 * 12
    // = 22 points before.
    const Single periods =
        (month - memory.monthOrLowX) +
        (year - memory.yearOrXStep) * static_cast<Single>(periodsPerYear(dataType));
    return {offsetFrom(periods), month, year, std::move(text)};
}

std::optional<TrendStart> typedDateStart(std::string_view answer, const DataMemory& memory,
                                         Single dataType) {
    // "1285" is refused because its last three characters read as 285; the size test keeps the
    // subtraction from wrapping round.
    const bool yearWithoutSlash =
        answer.size() >= 3 && valueOfText(answer.substr(answer.size() - 3)) != 0;
    if (answer.size() > 5 || valueOfText(answer) < 0 || yearWithoutSlash) return std::nullopt;
    const std::size_t slash = answer.find('/');
    // Without a slash the whole answer is the month and the year is 0.
    const auto month = static_cast<Single>(valueOfText(answer.substr(0, slash)));
    const auto year = slash == std::string_view::npos
                          ? Single{0}
                          : static_cast<Single>(valueOfText(answer.substr(slash + 1)));
    return dateStart(month, year, std::string(answer), memory, dataType);
}

}  // namespace

std::optional<TrendStart> trendStart(std::string_view answer, const DataMemory& memory,
                                     Single dataType, const PointWindow& window, int keptOffset) {
    if (hasXMemory(dataType)) return TrendStart{std::max(keptOffset, 0), 0, 0, ""};
    if (isTimeSeries(dataType)) {
        if (!answer.empty()) return typedDateStart(answer, memory, dataType);
        return dateStart(window.firstPeriod, window.firstYear,
                         numberText(window.firstPeriod) + "/" + numberText(window.firstYear),
                         memory, dataType);
    }
    // Tested before the division below. With first X 10 and step 5, an answer of 25 gives offset
    // 3, so the fourth point starts.
    if (memory.yearOrXStep == 0) return std::nullopt;
    const Single x = answer.empty() ? window.firstPeriod : static_cast<Single>(valueOfText(answer));
    return TrendStart{offsetFrom((x - memory.monthOrLowX) / memory.yearOrXStep), 0, 0,
                      answer.empty() ? numberText(x) : std::string(answer)};
}

}  // namespace kv
