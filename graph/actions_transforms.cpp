// The transformations of the Y memory: value, running sum, inflation, lead and lag, rate of
// change, histogram and baseline, each asking its questions and handing the work to the
// statistics library.  A command that rewrites the Y memory keeps the undo copy first.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/start_question.h"
#include "graph/statistics/memory_statistics.h"
#include "graph/statistics/period_commands.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"
#include "shared/data/periods.h"
#include "shared/data/undo_memory.h"

namespace kv::graph_action {

namespace {

// The Y memory holds new values: the graph starts again from its frame and scale.
void showTransformed(GraphSession& graph) {
    graph.memoriesChanged = true;
    clearGraph(graph);
}

// Runs a change on a copy of the Y memory: only a change the library takes replaces the Y
// memory, after the undo copy is kept.  A refused one beeps.
template <class Change>
bool rewriteYMemory(GraphSession& graph, Change change) {
    DataMemory changed = graph.yMemory();
    if (!change(changed)) {
        beep(graph);
        return false;
    }
    keepUndoCopy(graph.state);
    graph.yMemory() = std::move(changed);
    return true;
}

int wholeAnswer(const std::string& answer) {
    return wholePoints(static_cast<Single>(valueOfText(answer)));
}

// The histogram's columns as the user sets them up; nothing when the Y memory is to become
// the count of each distinct value.
struct HistogramPlan {
    std::optional<std::vector<HistogramColumn>> columns;
    std::string xAxisTitle;
};

std::vector<HistogramColumn> manualColumns(GraphSession& graph, int count) {
    showOnPromptLine(graph, "Manual");
    std::vector<HistogramColumn> columns;
    for (int j = 1; j <= count; ++j) {
        const std::string lowest = graph.input.askLine(
            "Column " + signedText(static_cast<Single>(j)) + "Range values: Lowest: ");
        const std::string highest = graph.input.askLine("Highest: ");
        columns.push_back(manualColumn(static_cast<Single>(valueOfText(lowest)),
                                       static_cast<Single>(valueOfText(highest))));
    }
    return columns;
}

// One pass of the histogram's questions; nothing when the column count is refused.
std::optional<HistogramPlan> askHistogramPlan(GraphSession& graph) {
    SharedState& s = graph.state;
    pc::TextScreen& text = graph.machine.text;
    text.clear();
    const MemoryStatistics statistics = memoryStatistics(s, graph.yMemoryNumber());
    if (!graph.macroPlays()) {
        text.locate(1, 1);
        text.print(histogramHeading(graph.yMemoryNumber(), statistics.low, statistics.high) + " " +
                   s.bank.labels[label::kXAxisTitle]);
        text.locate(2, 1);
        text.print("New X-axis title:");
    }
    HistogramPlan plan{std::nullopt, graph.input.line()};
    const int count =
        wholeAnswer(graph.input.askLine("Enter number of columns or <Ent> for auto: "));
    if (count < 1) return plan;
    if (count > kMostHistogramColumns) return std::nullopt;
    plan.columns = graph.input.askKey("[A]uto or Manual ranges:") == "M"
                       ? manualColumns(graph, count)
                       : automaticColumns(count, statistics.low, statistics.high).value();
    return plan;
}

// The distinct-value form writes the X memory as well; with the Y memory as its own X memory
// the counts would overwrite the values they count.
bool storeDistinctValuesOfY(GraphSession& graph) {
    SharedState& s = graph.state;
    if (memoryNumberIn(s, number_setting::kXMemory) == graph.yMemoryNumber()) return false;
    keepUndoCopy(s);
    storeDistinctValues(graph.yMemory(), memoryNamedBy(s, number_setting::kXMemory));
    s.dataType = data_type::kOther;
    return true;
}

}  // namespace

void valueAtPoint(GraphSession& graph) {
    const auto named = askValuePoint(graph, "[Value]");
    if (named) graph.input.askKey(valueMessage(named->answer, named->value));
}

void sumOfMemories(GraphSession& graph) {
    const auto start = askStart(graph, startQuestion(graph, "[Sum_mem]"));
    if (!start) return;
    keepUndoCopy(graph.state);
    runningSum(graph.yMemory(), start->offset, start->text);
    showTransformed(graph);
}

void inflation(GraphSession& graph) {
    SharedState& s = graph.state;
    if (!isTimeSeries(s.dataType)) {
        beep(graph);
        graph.input.askKey("Inflation used only in time series<Ent>");
        return;
    }
    const auto rate =
        static_cast<Single>(valueOfText(graph.input.askLine("[Inflation]  Percentage <Ent>:")));
    if (rate == 0) return;
    std::string startText = graph.input.askLine("[Inflation] Start at (MM/YY)<Ent>:");
    if (startText.empty()) startText = numberText(s.firstPeriod) + "/" + numberText(s.firstYear);
    const auto start = typedDate(startText);
    if (!start) return beep(graph);
    const bool inflated = rewriteYMemory(graph, [&](DataMemory& y) {
        return inflate(y, s.dataType, rate, *start, startText) == InflationOutcome::kApplied;
    });
    if (inflated) showTransformed(graph);
}

void leadOrLag(GraphSession& graph, bool lead) {
    SharedState& s = graph.state;
    const int periods = wholeAnswer(graph.input.askLine(" Enter number of periods:"));
    std::optional<int> moved;
    const bool shifted = rewriteYMemory(graph, [&](DataMemory& y) {
        moved = kv::leadOrLag(y, s.dataType, lead ? Shift::kLead : Shift::kLag, periods);
        return moved.has_value();
    });
    if (!shifted) return;
    s.shiftCounter += static_cast<Single>(*moved);
    showTransformed(graph);
}

void rateOfChange(GraphSession& graph, bool percent) {
    SharedState& s = graph.state;
    const ChangeForm form = percent ? ChangeForm::kPercent : ChangeForm::kActual;
    const bool changed =
        rewriteYMemory(graph, [&](DataMemory& y) { return kv::rateOfChange(y, s.dataType, form); });
    if (!changed) return;
    if (percent) graph.settings.percentMark = 1;
    s.pointCount = std::max(s.pointCount - 1, Single{0});
    s.shiftCounter += 1;
    showTransformed(graph);
}

void histogram(GraphSession& graph) {
    SharedState& s = graph.state;
    std::optional<HistogramPlan> plan;
    try {
        do {
            plan = askHistogramPlan(graph);
        } while (plan && !graph.macroPlays() &&
                 graph.input.askKey("Press R to restart, <Ent> to continue or Esc:") == "R");
    } catch (const CommandAbandoned&) {
        // The dialogue cleared the graph away.
        restoreScreen(graph);
        throw;
    }
    if (!plan) {
        beep(graph);
        return clearGraph(graph);
    }
    if (!plan->xAxisTitle.empty()) s.bank.labels[label::kXAxisTitle] = plan->xAxisTitle;
    if (!plan->columns) {
        if (!storeDistinctValuesOfY(graph)) beep(graph);
    } else {
        keepUndoCopy(s);
        storeHistogram(s.bank, graph.yMemoryNumber(), *plan->columns);
    }
    showTransformed(graph);
}

void baseLine(GraphSession& graph) {
    const SharedState& s = graph.state;
    const std::string answer =
        graph.input.askLine(isTimeSeries(s.dataType) ? "[Baseline] Enter Date (MM/YY) or Y-value: "
                                                     : "[Baseline] Enter X-value: ");
    const auto value = baselineValue(graph.yMemory(), s.dataType, answer);
    if (!value) return beep(graph);
    keepUndoCopy(graph.state);
    fillBaseline(graph.yMemory(), *value, answer);
    lineGraph(graph);
}

}  // namespace kv::graph_action
