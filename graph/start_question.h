#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "graph/analysis/transformations.h"
#include "graph/graph_session.h"

namespace kv {

// The question of the commands that work from a point on: the command's title, then
// " Date (MM/YY) Or X-value: " for time series or " Start row: " otherwise.
std::string startQuestion(const GraphSession& graph, std::string_view title);

// Shows `question` and reads the start.  An empty answer stands for the graph's first period
// and year, which are shown after the question; the answer comes back in the form a title
// names it.
std::string askStartText(GraphSession& graph, std::string_view question);

// A typed date that is no date: a beep, "Invalid Date. Press any key:" and the key awaited.
void reportInvalidDate(GraphSession& graph);

// The start of such a command against the Y memory, asked with `question` (Other data asks
// nothing and keeps the start offset of earlier commands), kept as the start offset and, for
// a time series, as the data set's start.  An answer that names no start beeps (for a time
// series with the invalid-date report) and gives nothing.
std::optional<TrendStart> askStart(GraphSession& graph, std::string_view question);

// The point a value dialogue names (the value command, the X-line): the answer to the start
// question, the point of the Y memory it names and its value there.
struct ValuePoint {
    std::string answer;
    int point = 0;
    Single value = 0;
};

// Asks the start question after `title`.  A time-series answer that is no date is reported;
// a point outside the Y memory, or beyond the points the graph shows from its pan on, beeps.
// Either gives nothing.
std::optional<ValuePoint> askValuePoint(GraphSession& graph, std::string_view title);

}  // namespace kv
