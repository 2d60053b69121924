#include "graph/start_question.h"

#include <utility>

#include "graph/graph_input.h"
#include "graph/statistics/period_commands.h"
#include "shared/data/data_types.h"
#include "shared/data/periods.h"

namespace kv {

namespace {

// Where the graph's first period and year are shown for an empty answer.
constexpr int kDefaultStartColumn = 33;

PointWindow pointWindowOf(const SharedState& s) {
    return {wholePoints(s.pointCount), wholePoints(s.panOffset),
            wholePoints(s.settingNumbers[number_setting::kZoomWindow]), s.firstPeriod, s.firstYear};
}

}  // namespace

std::string askStartText(GraphSession& graph, std::string_view title) {
    const SharedState& s = graph.state;
    const bool timeSeries = isTimeSeries(s.dataType);
    const std::string answer = graph.input.askLine(
        std::string(title) + (timeSeries ? " Date (MM/YY) Or X-value: " : " Start row: "));
    if (!answer.empty()) return answer;
    const std::string firstDate = numberText(s.firstPeriod) + "/" + numberText(s.firstYear);
    graph.machine.text.locate(1, kDefaultStartColumn);
    graph.machine.text.print(firstDate);
    return timeSeries ? firstDate : numberText(s.firstPeriod);
}

void reportInvalidDate(GraphSession& graph) {
    beep(graph);
    graph.input.askKey("Invalid Date. Press any key:");
}

std::optional<TrendStart> askStart(GraphSession& graph, std::string_view title) {
    SharedState& s = graph.state;
    const std::string answer = hasXMemory(s.dataType) ? "" : askStartText(graph, title);
    const auto start = trendStart(answer, graph.yMemory(), s.dataType, pointWindowOf(s),
                                  wholePoints(s.startOffset));
    if (!start) {
        reportInvalidDate(graph);
        return std::nullopt;
    }
    s.startOffset = static_cast<Single>(start->offset);
    if (isTimeSeries(s.dataType)) {
        s.bank.info.startMonthOrLowX = start->month;
        s.bank.info.startYearOrXStep = start->year;
    }
    return start;
}

std::optional<ValuePoint> askValuePoint(GraphSession& graph, std::string_view title) {
    const SharedState& s = graph.state;
    const DataMemory& y = graph.yMemory();
    std::string answer = askStartText(graph, title);
    if (isTimeSeries(s.dataType) && !typedDate(answer)) {
        reportInvalidDate(graph);
        return std::nullopt;
    }
    const auto value = valueAt(y, s.dataType, wholePoints(s.panOffset), answer);
    if (!value) {
        beep(graph);
        return std::nullopt;
    }
    const int point = *pointNamed(y, s.dataType, answer);
    return ValuePoint{std::move(answer), point, *value};
}

}  // namespace kv
