/*
 * Turns a typed answer into a point of a memory and reads the value there, or fills the memory
 * with one value. The data type picks the route: date arithmetic when it has periods per year,
 * otherwise the distance from the lowest X in X steps. Both routes end in the same range check, so
 * a value is read only at a point from 1 to the count.
 */
#include "graph/statistics/period_commands.h"

#include <cmath>

#include "shared/data/bank_access.h"
#include "shared/data/periods.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {
// The graph never shows more points than this from its pan offset on.
constexpr int kPointsShownAtMost = 70;

bool isDateAnswer(std::string_view answer) {
    return answer.size() >= 3 && answer[answer.size() - 3] == '/';
}

std::optional<int> insideMemory(const DataMemory& memory, Single point) {
    // The negated test also refuses a NaN point, which must not reach the cast to int.
    if (!(point >= 1 && point <= static_cast<Single>(pointsOf(memory)))) return std::nullopt;
    return static_cast<int>(point);
}

std::optional<int> pointAtDate(const DataMemory& memory, Single dataType, std::string_view answer) {
    const auto date = typedDate(answer);
    if (!date) return std::nullopt;
    const PeriodDate start{memory.monthOrLowX, memory.yearOrXStep};
    // With a start of 1/95, the answer 3/95 lies two periods on and names point 3.
    return insideMemory(memory, periodsBetween(start, *date, periodsPerYear(dataType)) + 1);
}

std::optional<int> pointAtX(const DataMemory& memory, std::string_view answer) {
    if (memory.yearOrXStep == 0) return std::nullopt;
    const auto x = static_cast<Single>(valueOfText(answer));
    // Lowest X 10, step 5 and answer 21 give round(2.2) + 1 = point 3.
    return insideMemory(memory, std::round((x - memory.monthOrLowX) / memory.yearOrXStep) + 1);
}

Single valueOf(const DataMemory& memory, int point) {
    return memory.values[static_cast<std::size_t>(point)];
}
}  // namespace

std::optional<int> pointNamed(const DataMemory& memory, Single dataType, std::string_view answer) {
    return periodsPerYear(dataType) > 0 ? pointAtDate(memory, dataType, answer)
                                        : pointAtX(memory, answer);
}

std::optional<Single> valueAt(const DataMemory& memory, Single dataType, int panOffset,
                              std::string_view answer) {
    const auto point = pointNamed(memory, dataType, answer);
    // A pan offset of 10 makes point 80 the last one accepted.
    if (!point || *point > panOffset + kPointsShownAtMost) return std::nullopt;
    return valueOf(memory, *point);
}

std::string valueMessage(std::string_view answer, Single value) {
    return "Y-Value at " + std::string(answer) + " is" +
           signedText(static_cast<Single>(cutDecimals(value, 2))) + " Press <Ent>:";
}

std::optional<Single> baselineValue(const DataMemory& memory, Single dataType,
                                    std::string_view answer) {
    // A plain number such as 250 needs no point. An answer with the slash in place goes to the
    // lookup even when it is too short for a date, so "/95" gives an empty result.
    if (periodsPerYear(dataType) > 0 && !isDateAnswer(answer))
        return static_cast<Single>(valueOfText(answer));
    const auto point = pointNamed(memory, dataType, answer);
    if (!point) return std::nullopt;
    return valueOf(memory, *point);
}

void fillBaseline(DataMemory& memory, Single value, std::string_view answer) {
    const int count = pointsOf(memory);
    for (int i = 1; i <= count; ++i) memory.values[static_cast<std::size_t>(i)] = value;
    memory.title = "Baseline " + std::string(answer);
}

}  // namespace kv
