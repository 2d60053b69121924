/*
 * Keeps a memory's statistics in the shared state and draws them as a framed list over the graph.
 * keepStatistics has to run before drawStatisticsList, which shows the kept numbers and does not
 * work them out again. The memory number given to the drawing picks only the title, so it must be
 * the one the numbers were kept for. statisticsList decides the layout, and the drawing turns its
 * text rows and columns into pixels.
 */
#include "graph/statistics_display.h"

#include "graph/colour/colour_drawing.h"
#include "pc/devices/clock.h"

namespace kv {

namespace {
constexpr int kPixelsPerColumn = 8;
// The frame stands this far left of the first column and left of the graph's right edge.
constexpr int kFrameLeftOfText = 11;
constexpr int kFrameLeftOfGraphEdge = 5;
constexpr int kBackground = 0;

StatisticsListInputs listInputs(GraphSession& graph, int memory, bool selecting) {
    const SharedState& s = graph.state;
    return StatisticsListInputs{
        .statistics = keptStatistics(s),
        .title = s.bank.memories[static_cast<std::size_t>(memory)].title,
        .dateText = statisticsDateText(pc::dateText(graph.machine.now()),
                                       s.settingTexts[text_setting::kDateStyle]),
        .hidden = s.statisticsHidden,
        .selecting = selecting,
        .graphTopPixel = graph.frame.layout.topPixel,
        .graphRightPixel = graph.frame.layout.rightPixel,
        .textRowPixels = graph.machine.text.cellHeight(),
    };
}
}  // namespace

// The six fields written here are the ones keptStatistics reads back, so a new statistic has to be
// added to both.
void keepStatistics(SharedState& state, int memory) {
    const MemoryStatistics statistics = memoryStatistics(state, memory);
    state.statLow = statistics.low;
    state.statHigh = statistics.high;
    state.statTotal = statistics.total;
    state.statMean = statistics.mean;
    state.statSDev = statistics.sDev;
    state.statXYCor = statistics.xyCor;
}

MemoryStatistics keptStatistics(const SharedState& state) {
    return MemoryStatistics{.low = state.statLow,
                            .high = state.statHigh,
                            .total = state.statTotal,
                            .mean = state.statMean,
                            .sDev = state.statSDev,
                            .xyCor = state.statXYCor};
}

StatisticsList drawStatisticsList(GraphSession& graph, int memory, bool selecting) {
    const StatisticsList list = statisticsList(listInputs(graph, memory, selecting));
    if (list.lines.empty()) return list;
    // The frame runs along the pixel rows just outside the lines, where the text leaves it be.
    const int rowPixels = graph.machine.text.cellHeight();
    const int left = (list.firstColumn - 1) * kPixelsPerColumn - kFrameLeftOfText;
    const int right = graph.frame.layout.rightPixel - kFrameLeftOfGraphEdge;
    // Text rows count from 1: with 8-pixel rows, first row 4 and three lines, the text fills pixel
    // rows 24 to 47 and the frame runs along 23 and 48.
    const int top = (list.firstRow - 1) * rowPixels - 1;
    const int bottom = (list.firstRow - 1 + static_cast<int>(list.lines.size())) * rowPixels;
    const int colour = colourNumber(graph.state.drawingColour);
    pc::Graphics& graphics = graph.machine.graphics;
    // The area is cleared before the frame and the text are drawn, as the filled box would cover
    // both.
    graphics.filledBox(left, top, right, bottom, kBackground);
    graphics.box(left, top, right, bottom, colour);
    pc::TextScreen& text = graph.machine.text;
    // The text colour is state of the screen and outlasts this call, so the old one is kept and
    // set back after the last line.
    const int textColour = text.colour();
    text.setColour(colour);
    for (std::size_t i = 0; i < list.lines.size(); ++i) {
        text.locate(list.firstRow + static_cast<int>(i), list.firstColumn);
        text.print(list.lines[i]);
    }
    text.setColour(textColour);
    return list;
}

}  // namespace kv
