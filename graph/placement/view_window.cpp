/*
 * Turns typed answers to the zoom and pan questions into counts of points. The data type chooses
 * the zoom limit and how a pan answer is read: as a row, a date or an X value. The pan branches
 * end in heldToMemory, which rounds and limits the offset, and an answer that can't be used gives
 * nullopt.
 */
#include "graph/placement/view_window.h"

#include <algorithm>
#include <cmath>

#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"
#include "shared/data/periods.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr int kWidestTimeSeriesZoom = 70;

// A pan no further than the memory's last point: panning past it would leave the graph, the
// statistics and the transfers with no point at all.
int heldToMemory(double points, const DataMemory& y) {
    // Written as a negated test so that NaN gives 0 as well, instead of reaching the cast to int.
    if (!(points > 0)) return 0;
    const double last = std::max(pointsOf(y) - 1, 0);
    return static_cast<int>(std::min(std::round(points), last));
}

}  // namespace

int zoomLimit(Single dataType) { return hasXMemory(dataType) ? kMaxPoints : kWidestTimeSeriesZoom; }

std::string zoomPrompt(Single dataType) {
    return "Enter zoom value (1 to " + std::to_string(zoomLimit(dataType)) + ")<Ent>:";
}

std::optional<int> zoomWidthOf(std::string_view answer, Single dataType, int count) {
    const double width = basicInt(valueOfText(answer));
    if (width < 0 || width > zoomLimit(dataType)) return std::nullopt;
    return std::min(static_cast<int>(width), std::max(count, 0));
}

bool panToStart(std::string_view answer) {
    return answer.empty() ||
           (answer.find('/') == std::string_view::npos && valueOfText(answer) == 0);
}

std::optional<int> panOffsetOf(std::string_view answer, const DataMemory& y, Single dataType) {
    if (panToStart(answer)) return 0;
    if (hasXMemory(dataType)) return heldToMemory(valueOfText(answer) - 1, y);
    if (isTimeSeries(dataType)) {
        const std::optional<PeriodDate> date = typedDate(answer);
        if (!date) return std::nullopt;
        const PeriodDate start{y.monthOrLowX, y.yearOrXStep};
        return heldToMemory(periodsBetween(start, *date, periodsPerYear(dataType)), y);
    }
    if (y.yearOrXStep == 0) return std::nullopt;
    // With a lowest X of 10 and a step of 5, the answer 25 gives (25 - 10) / 5 = 3 points skipped.
    return heldToMemory((valueOfText(answer) - y.monthOrLowX) / y.yearOrXStep, y);
}

}  // namespace kv
