// The graph types that draw the Y memory, with the questions they ask on the way.
#include <algorithm>
#include <cmath>

#include "graph/axis_texts.h"
#include "graph/frame/frame_commands.h"
#include "graph/graph_actions.h"
#include "graph/graph_canvas.h"
#include "graph/graph_input.h"
#include "graph/prompt_question.h"
#include "graph/start_question.h"
#include "graph/types/area_graphs.h"
#include "graph/types/column_graphs.h"
#include "graph/types/high_low.h"
#include "graph/types/horizontal_bars.h"
#include "graph/types/line_graphs.h"
#include "graph/types/reference_lines.h"
#include "graph/types/series_area.h"

namespace kv::graph_action {

namespace {

// Positions in the state's promptTexts, from which these questions take their wording.
constexpr int kBarsPrompt = 36;
constexpr int kBarKindsPrompt = 37;
constexpr int kBarValueLabelsPrompt = 39;
constexpr int kPatternPrompt = 44;

bool colourFillMode(const GraphSession& graph) {
    return graph.state.settingNumbers[number_setting::kColourFillMode] == 1;
}

// The fill of the first series of columns.  In pattern mode a digit chooses the style, and
// after Fixed or sHadow the patterns are offered once more for it.
void askColumnFill(GraphSession& graph) {
    GraphDrawing& d = graph.drawing;
    // Keys other than these three change nothing, so an unexpected answer keeps the current
    // settings.
    const auto form = [&d](char key) {
        if (key == 'F') d.autoAdvance = false;
        if (key == 'N') d.autoAdvance = true;
        if (key == 'H') switchShadowsOn(d);
    };
    // In colour mode this one question is all: the fill style keeps its value.
    if (colourFillMode(graph)) {
        form(keyOf(graph.input.key(questionOf("Select: Normal sHadow Fixed"))));
        return;
    }
    const std::string patterns = graph.state.promptTexts[kPatternPrompt];
    const auto ask = [&](const std::string& text) {
        // Columns count from 1, and each digit takes two columns with its space. With the 0 at
        // index 6 the first choice is in column 7, and style 3 starts the highlight at 7 + 6 = 13.
        MenuQuestion question = questionOf(text, static_cast<int>(patterns.find('0')) + 1);
        // A symbol's style (10) has no digit of its own; the highlight stays on the last.
        question.startColumn = question.firstColumn + 2 * std::min(d.fillStyle, kFillStyles - 1);
        return keyOf(graph.input.key(question));
    };
    char key = ask(patterns + " sHadow Fixed");
    if (key == 'F' || key == 'H') {
        form(key);
        // The second round offers the patterns without the two words, so Fixed and sHadow cannot
        // be chosen again.
        key = ask(patterns);
    }
    // Any other key keeps the style already set.
    if (key >= '0' && key <= '9') d.fillStyle = key - '0';
}

// Draws a series with the graph engine.  The series that sets a graph's area up brings the
// texts along its axes with it: a time series' period labels and the Y-axis title.
template <class Draw>
void drawOnGraph(GraphSession& graph, Draw draw) {
    // Has to be read before the drawing, which may set the area up and so change the flag.
    const bool freshArea = !graph.frame.setUp;
    GraphCanvas canvas = canvasOf(graph);
    draw(canvas);
    // The texts are drawn once for each area: a later series finds it set up already. If the
    // drawing did not set the area up, the flag is still false and there is no axis to label.
    if (!freshArea || !graph.frame.setUp) return;
    drawTimeSeriesLabels(graph, graph.drawing.titles.row.value_or(0));
    drawYAxisTitle(graph, graph.yMemory());
}

}  // namespace

void lineGraph(GraphSession& graph) {
    drawOnGraph(graph, [&](GraphCanvas& canvas) { drawLineGraph(canvas); });
}

void setLinePattern(GraphSession& graph, const std::string& pattern) {
    // Only the first character counts: "3x" gives pattern 3, while an empty text or a letter gives
    // pattern 0. The mean line relies on this when it passes on a key unchecked.
    const char c = pattern.empty() ? '0' : pattern[0];
    graph.drawing.lineStyle = linePatternOf(c >= '0' && c <= '9' ? c - '0' : 0);
}

void lineWithZeros(GraphSession& graph, bool omitZeros) {
    drawOnGraph(graph, [&](GraphCanvas& canvas) {
        drawLineGraph(canvas, omitZeros ? ZeroHandling::kOmit : ZeroHandling::kJoin);
    });
}

void meanLine(GraphSession& graph) {
    GraphCanvas canvas = canvasOf(graph);
    // The row is found before the pattern is asked for, so nobody answers a question for a line
    // that cannot be drawn.
    const std::optional<int> row = meanLineRow(canvas);
    if (!row) return;
    setLinePattern(graph, graph.input.key(questionOf("[Line Pattern] 0 1 2 3 4")));
    drawMeanLine(canvas, *row);
}

void layeredArea(GraphSession& graph, const std::string& layers, bool colourFill) {
    drawOnGraph(graph, [&](GraphCanvas& canvas) {
        drawLayeredArea(canvas, static_cast<int>(valueOfText(layers)), colourFill);
    });
}

void areaGraph(GraphSession& graph) {
    drawOnGraph(graph, [&](GraphCanvas& canvas) { drawAreaGraph(canvas); });
}

void horizontalBars(GraphSession& graph) {
    const SharedState& s = graph.state;
    // A reference into the session's choices, so a number typed here is the one shown in the
    // brackets next time.
    int& count = graph.choices.columnCount;
    const std::string head = s.promptTexts[kBarsPrompt] + std::to_string(count) + "]";
    // The choices begin right after the head, at its length plus 1: a head of 10 characters puts
    // the first in column 11.
    const char kind = keyOf(graph.input.key(
        questionOf(head + s.promptTexts[kBarKindsPrompt], static_cast<int>(head.size()) + 1)));
    BarChart chart;
    if (kind == 'S' || kind == '1') {
        chart.kind = BarChart::Kind::kStacked;
    } else if (kind == 'G') {
        chart.kind = BarChart::Kind::kSharedBase;
    } else {
        // A digit from 2 to 9 sets the number of bars; any other key keeps it. Either way the bars
        // are grouped and their form is asked next.
        if (kind >= '2' && kind <= '9') count = kind - '0';
        chooseColumnForm(
            graph.drawing,
            keyOf(graph.input.key(questionOf("[Col] Adjacent sHadow Overlapped Spaced"))));
    }
    // Stacked and shared-base bars need at least two series, so a remembered count of 1 is raised
    // to 2 for this chart while the remembered number stays.
    chart.count = chart.kind == BarChart::Kind::kGrouped ? count : std::max(count, 2);
    chart.labelsRight = graph.input.key(questionOf("[Labels] Left or Right of bars:")) == "R";
    if (graph.settings.valueLabels == 1) {
        chart.valueLabelsRight =
            graph.input.key(questionOf(s.promptTexts[kBarValueLabelsPrompt])) == "R";
    }
    // The scale is altered before the canvas is made and the bars are drawn, so they come out on
    // the new scale.
    if (graph.input.key(questionOf("Alter X scale? N or Y:")) == "Y") {
        alterXScale(graph.machine, graph.frame, graph.input, valuesOf(graph.yMemory()));
    }
    // In colour mode with shadows on there is nothing left to ask; in pattern mode the patterns
    // are always offered.
    if (!(graph.drawing.shadow && colourFillMode(graph))) askColumnFill(graph);
    GraphCanvas canvas = canvasOf(graph);
    // Drawn without drawOnGraph, so these bars do not get the period labels and Y-axis title it
    // adds.
    drawHorizontalBars(canvas, chart);
}

void columnGraph(GraphSession& graph, int count, const std::string& columnKind) {
    GraphDrawing& d = graph.drawing;
    // Has to come before the test below, since the form chosen here can change the shadow setting.
    chooseColumnForm(d, keyOf(columnKind));
    if (!(d.shadow && colourFillMode(graph))) askColumnFill(graph);
    drawOnGraph(graph, [&](GraphCanvas& canvas) { drawColumnGroup(canvas, count); });
}

void stackedColumns(GraphSession& graph, const std::string& layers) {
    const int count = static_cast<int>(valueOfText(layers));
    // A count outside 2 to 9 ends the command silently, before the fill is asked for.
    if (count < 2 || count > 9) return;
    GraphDrawing& d = graph.drawing;
    if (!(d.shadow && colourFillMode(graph))) askColumnFill(graph);
    drawOnGraph(graph, [&](GraphCanvas& canvas) { drawStackedColumns(canvas, count); });
}

void dotGraph(GraphSession& graph, char symbolOrSize) {
    drawOnGraph(graph, [&](GraphCanvas& canvas) { drawDotGraph(canvas, symbolOrSize); });
}

void stickGraph(GraphSession& graph, std::optional<int> halfWidth) {
    // A missing half width is passed on as -1.
    drawOnGraph(graph,
                [&](GraphCanvas& canvas) { drawStickGraph(canvas, halfWidth.value_or(-1)); });
}

void stepGraph(GraphSession& graph) {
    drawOnGraph(graph, [&](GraphCanvas& canvas) { drawStepGraph(canvas); });
}

void highLowGraph(GraphSession& graph, bool areaFill) {
    drawOnGraph(graph, [&](GraphCanvas& canvas) { drawHighLowGraph(canvas, areaFill); });
}

void drawXLine(GraphSession& graph) {
    const std::optional<ValuePoint> point = askValuePoint(graph, "[X-line]");
    if (!point) return;
    GraphCanvas canvas = canvasOf(graph);
    // The point is known only after the question, so a line that cannot be drawn there is answered
    // with a beep.
    if (!kv::drawXLine(canvas, point->point)) beep(graph);
}

void drawYLine(GraphSession& graph, const std::string& value) {
    GraphCanvas canvas = canvasOf(graph);
    kv::drawYLine(canvas, valueOfText(value));
}

}  // namespace kv::graph_action
