#include <cmath>
#include <string>

#include "graph/frame/graph_area.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/group_commands.h"
#include "graph/menu_columns.h"
#include "graph/program_switch.h"
#include "graph/prompt_question.h"
#include "graph/status_line.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr int kColumnsPrompt = 48;
constexpr int kBlocksPrompt = 41;
constexpr int kCurrencySymbol = 22;
constexpr int kPercentSymbol = 23;

// Graph X: where the X labels stand.
void chooseXLabels(GraphSession& graph) {
    const std::string place = graph.input.key(questionOf("[Graph X] Above None X-axis"));
    graph.settings.xLabelPosition = place == "A" ? 2 : place == "N" ? 0 : 1;
}

// "[Graph Y $  ] ofF On": switches the currency or the percent mark; only one is on at a time.
void chooseLabelMark(GraphSession& graph, bool currency) {
    GraphSettings& g = graph.settings;
    const std::string& symbol =
        graph.state.promptTexts[currency ? kCurrencySymbol : kPercentSymbol];
    const bool on = graph.input.key(questionOf("[Graph Y " + symbol + "  ] ofF On")) == "O";
    Single& mark = currency ? g.currencyMark : g.percentMark;
    Single& otherMark = currency ? g.percentMark : g.currencyMark;
    mark = on ? 1 : 0;
    if (on) otherMark = 0;
}

// Graph Y: the Y labels' side, the currency and percent marks, or a new symbol for the mark
// that is on.
void chooseYLabels(GraphSession& graph) {
    GraphSettings& g = graph.settings;
    const std::string answer = graph.input.key(questionOf("[Graph Y] Left None Right $ %"));
    switch (keyOf(answer)) {
        case 'L':
        case 'R':
            g.yLabels = 1;
            graph_action::setYLabelSide(graph, answer);
            break;
        case 'N':
            g.yLabels = 0;
            g.currencyMark = 0;
            g.percentMark = 0;
            break;
        case '$': chooseLabelMark(graph, true); break;
        case '%': chooseLabelMark(graph, false); break;
        default:
            if (g.currencyMark == 1) {
                graph.state.promptTexts[kCurrencySymbol] = answer;
            } else if (g.percentMark == 1) {
                graph.state.promptTexts[kPercentSymbol] = answer;
            }
            break;
    }
}

// The colours a graph is drawn in: four colours in 320x200 on a monochrome display, the one
// foreground in 640x200 on a CGA-class adapter.
void adjustGraphColours(GraphSession& graph) {
    SharedState& s = graph.state;
    if (s.screenMaxX == 319 && s.monochromeDisplay == 1) {
        s.maxColour = 3;
        s.palette320 = 1;
    } else if (s.screenMaxX == 639 && !isEga(s)) {
        s.maxColour = 1;
    }
    graph.drawing.columnFillColour = static_cast<int>(std::lround(s.maxColour));
}

// The chart program stands its blocks on the Y memory's value scale, which the graph area
// works out and hands over in setting numbers 0-9 instead of drawing its labels.
void prepareBlockScale(GraphSession& graph) {
    const DataMemory& y = graph.yMemory();
    const auto count = static_cast<std::size_t>(std::clamp<Single>(y.count, 0, kMaxPoints));
    GraphAreaRequest request;
    request.yValues = std::span<const Single>(y.values).subspan(1, count);
    request.blockChart = true;
    prepareGraphArea(graph.machine, graph.state, graph.frame, request);
}

// Graph C: columns of 2-9 memories a group, stacked columns, blocks drawn by the chart
// program, or a histogram.  Any other answer stands for the last count.
void columnsMenu(GraphSession& graph) {
    const SharedState& s = graph.state;
    int& count = graph.choices.columnCount;
    const std::string head = s.promptTexts[kColumnsPrompt];
    std::string answer = graph.input.key(
        questionOf(head + std::to_string(count) + "]" + " Blocks Histogram or Stacked",
                   static_cast<int>(head.size()) + 1));
    const char key = keyOf(answer);
    if (key == 'S' || key == '1') {
        const std::string layers = "[Stacked] No of Layers: 2 3 4 5 6 7 8 9";
        graph_action::stackedColumns(
            graph, graph.input.key(questionOf(layers, static_cast<int>(layers.find('2')) + 1)));
        return;
    }
    if (key == 'B') {
        const double memories = valueOfText(graph.input.askLine(s.promptTexts[kBlocksPrompt]));
        prepareBlockScale(graph);
        return switchForBlockChart(graph, static_cast<int>(memories), 0);
    }
    if (key == 'H') return graph_action::histogram(graph);
    if (key >= '2' && key <= '9') count = key - '0';
    graph_action::columnGraph(
        graph, count, graph.input.key(questionOf("[Col] Adjacent sHadow Overlapped Spaced")));
}

// Graph D: a dot size 0-9 or a symbol; Enter repeats the last answer.  Control keys are no
// symbol.
void dotsMenu(GraphSession& graph) {
    char& symbol = graph.choices.dotSymbol;
    for (;;) {
        const std::string answer =
            graph.input.askKey(std::string("[Dot] Symbol or dot size: (0-9)[") + symbol + "]");
        if (answer == "\r") break;
        if (answer.size() == 1 && static_cast<unsigned char>(answer[0]) >= ' ') {
            symbol = answer[0];
            break;
        }
        beep(graph);
    }
    graph_action::dotGraph(graph, symbol);
}

// Graph T: "0" switches the sticks off; a width w gives sticks w / 2 - 1 pixels either side,
// rounded half up, any half-width outside 0-3 being 0.
void sticksMenu(GraphSession& graph) {
    const std::string answer = graph.input.askKey("Enter stick width (0 1 3 5 7): ");
    if (answer == "0") return graph_action::stickGraph(graph, std::nullopt);
    const int halfWidth = static_cast<int>(std::floor(valueOfText(answer) * 0.5 - 1 + 0.5));
    graph_action::stickGraph(graph, halfWidth >= 0 && halfWidth <= 3 ? halfWidth : 0);
}

void valueLabelsMenu(GraphSession& graph) {
    const bool on = graph.input.key(questionOf("[Graph Value] ofF On")) == "O";
    graph.settings.valueLabelMark = on ? "V" : "";
    graph.settings.valueLabels = on ? 1 : 0;
}

// The graph types, which need data in the Y memory.
void drawGraph(GraphSession& graph, char key) {
    switch (key) {
        case 'A': graph_action::areaGraph(graph); break;
        case 'B': graph_action::horizontalBars(graph); break;
        case 'C': columnsMenu(graph); break;
        case 'D': dotsMenu(graph); break;
        case 'V': valueLabelsMenu(graph); break;
        case 'T': sticksMenu(graph); break;
        case 'S': graph_action::stepGraph(graph); break;
        case 'H':
            graph_action::highLowGraph(
                graph, graph.input.key(questionOf("[Hi-Lo] Area_fill or Point_join")) == "A");
            break;
        case 'L': runLineMenu(graph); break;
        default: graph.input.discardPending(); break;
    }
}

}  // namespace

void runGraphGroup(GraphSession& graph) {
    const SharedState& s = graph.state;
    graph.columnType = ColumnType::kNormal;
    const std::string key =
        graph.input.key(menuQuestion(s.promptTexts[8], s.promptTexts[9], graph_menu::kGraph));
    switch (keyOf(key)) {
        case 'G': graph_action::chooseGrid(graph); break;
        case 'P': switchForPieChart(graph); break;
        case 'F': graph_action::chooseFrameType(graph); break;
        case 'X': chooseXLabels(graph); break;
        case 'Y': chooseYLabels(graph); break;
        default:
            if (!haveData(graph)) return;
            adjustGraphColours(graph);
            drawGraph(graph, keyOf(key));
            break;
    }
}

}  // namespace kv
