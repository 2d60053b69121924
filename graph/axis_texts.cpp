/*
 * Gathers the session's settings, scale and Y memory into the calls that draw the axis texts. Both
 * functions return without drawing when their labels are switched off, so callers need not test
 * the settings first.
 */
#include "graph/axis_texts.h"

#include <algorithm>

#include "graph/labels/period_labels.h"
#include "graph/labels/vertical_text.h"
#include "shared/data/data_types.h"
#include "shared/data/periods.h"

namespace kv {

namespace {

constexpr int kLabelsOnAxis = 1;
constexpr int kTitlesOnLabelRow = 24;

// The points shown from the pan offset on, as far as the zoom window reaches.
int pointsShown(GraphSession& graph) {
    // With 60 points and a pan of 12, 48 are available: a zoom of 24 shows 24, a zoom of 0 shows
    // all 48. A pan beyond the last point gives 0.
    const int available =
        std::max(wholePoints(graph.yMemory().count) - wholePoints(graph.state.panOffset), 0);
    const int zoom = wholePoints(graph.settings.zoomWindow);
    return zoom > 0 ? std::min(zoom, available) : available;
}

}  // namespace

void drawTimeSeriesLabels(GraphSession& graph, int seriesTitleRow) {
    SharedState& s = graph.state;
    if (!isTimeSeries(s.dataType) || graph.settings.xLabelPosition != kLabelsOnAxis) return;
    const GraphLayout& layout = graph.frame.layout;
    if (seriesTitleRow != kTitlesOnLabelRow) {
        drawXAxisTitleBelowLabels(graph.machine, s, layout, s.bank.labels[label::kXAxisTitle]);
    }
    const DataMemory& y = graph.yMemory();
    drawPeriodLabels(graph.machine, s, layout,
                     {.dataType = periodsPerYear(s.dataType),
                      .start = {y.monthOrLowX, y.yearOrXStep},
                      .pan = wholePoints(s.panOffset),
                      .spacing = graph.drawing.pointSpacing,
                      .points = pointsShown(graph),
                      .rowBase = s.blockMemories});
}

void drawYAxisTitle(GraphSession& graph, const DataMemory& series) {
    if (graph.settings.yLabels == 0) return;
    drawYAxisTitle(graph.machine, graph.state, graph.frame.layout, graph.frame.widestLabel,
                   series.units + " " + graph.frame.yScale.multiplier.text);
}

}  // namespace kv
