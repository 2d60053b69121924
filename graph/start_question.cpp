/*
 * Asks where a command should begin and turns the answer into a start or a value point. Both
 * askStart and askValuePoint read through askStartText, which fills in an empty answer, and both
 * beep and give nothing when the answer fails. askStart also keeps its result in the shared state,
 * and its next call hands the stored offset to trendStart again.
 */
#include "graph/start_question.h"

#include <utility>

#include "graph/graph_input.h"
#include "graph/memory_command.h"
#include "graph/statistics/period_commands.h"
#include "shared/data/data_types.h"
#include "shared/data/periods.h"

namespace kv {

namespace {

// Where the graph's first period and year are shown for an empty answer.
constexpr int kDefaultStartColumn = 33;

}  // namespace

std::string startQuestion(const GraphSession& graph, std::string_view title) {
    return std::string(title) +
           (isTimeSeries(graph.state.dataType) ? " Date (MM/YY) Or X-value: " : " Start row: ");
}

std::string askStartText(GraphSession& graph, std::string_view question) {
    const SharedState& s = graph.state;
    const std::string answer = graph.input.askLine(question);
    if (!answer.empty()) return answer;
    const std::string firstDate = numberText(s.firstPeriod) + "/" + numberText(s.firstYear);
    graph.machine.text.locate(1, kDefaultStartColumn);
    graph.machine.text.print(firstDate);
    // The screen shows period and year in either case, but outside a time series the period alone
    // comes back, because the question there asks for a row.
    return isTimeSeries(s.dataType) ? firstDate : numberText(s.firstPeriod);
}

void reportInvalidDate(GraphSession& graph) {
    beep(graph);
    graph.input.askKey("Invalid Date. Press any key:");
}

std::optional<TrendStart> askStart(GraphSession& graph, std::string_view question) {
    SharedState& s = graph.state;
    const std::string answer = hasXMemory(s.dataType) ? "" : askStartText(graph, question);
    const auto start = trendStart(answer, graph.yMemory(), s.dataType, pointWindowOf(graph),
                                  wholePoints(s.startOffset));
    if (!start) {
        if (isTimeSeries(s.dataType)) {
            reportInvalidDate(graph);
        } else {
            beep(graph);
        }
        return std::nullopt;
    }
    // Only an accepted start reaches the shared state; after a refused answer the earlier offset
    // and start date still stand.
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
    std::string answer = askStartText(graph, startQuestion(graph, title));
    if (isTimeSeries(s.dataType) && !typedDate(answer)) {
        reportInvalidDate(graph);
        return std::nullopt;
    }
    const auto value = valueAt(y, s.dataType, wholePoints(s.panOffset), answer);
    if (!value) {
        beep(graph);
        return std::nullopt;
    }
    // Looked up before the answer is moved into the result; the dereference relies on valueAt
    // having accepted the same answer.
    const int point = *pointNamed(y, s.dataType, answer);
    return ValuePoint{std::move(answer), point, *value};
}

}  // namespace kv
