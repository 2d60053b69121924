/*
 * Builds the drawing code's view of the session, turning the numeric settings into typed options.
 */
#include "graph/graph_canvas.h"

#include <cmath>

namespace kv {

namespace {

constexpr int kCurrencySymbol = 22;
constexpr int kPercentSymbol = 23;

// Rounds to the nearest whole number, because a cast alone would turn 2.9999 into 2.
int whole(Single value) { return static_cast<int>(std::lround(value)); }

}  // namespace

GraphCanvas canvasOf(GraphSession& graph) {
    const GraphSettings& g = graph.settings;
    const SharedState& s = graph.state;
    // A switch counts as on only at exactly 1. The Z memory number is clamped to a valid index, so
    // -1 becomes 0. The options are worked out at each call, so a canvas made earlier does not
    // follow later changes to the switches.
    SeriesOptions options{.xLabelPosition = g.xLabelPosition,
                          .yLabels = g.yLabels == 1,
                          .valueLabels = g.valueLabels == 1,
                          .colourFill = s.settingNumbers[number_setting::kColourFillMode] == 1,
                          .zMemory = std::clamp(whole(g.zMemory), 0, kMemoryCount - 1),
                          .zoomWindow = whole(g.zoomWindow),
                          .marks = {.currency = g.currencyMark == 1,
                                    .percent = g.percentMark == 1,
                                    .currencySymbol = s.promptTexts[kCurrencySymbol],
                                    .percentSymbol = s.promptTexts[kPercentSymbol]},
                          .yMemory = graph.yMemoryNumber()};
    return {graph.machine, graph.state, graph.frame, graph.drawing, options};
}

}  // namespace kv
