/*
 * Puts series titles and the mean line's entry on the screen, both through showEntry. An entry
 * goes along a given row, along the row under a bar chart, or on a stacked row that follows the
 * series counter. Along a row, titles.widthSum carries the columns used so far from one entry to
 * the next, and only there is a legend sample drawn.
 */
#include "graph/types/series_titles.h"

#include <algorithm>
#include <cmath>

#include "graph/types/series_area.h"

namespace kv {

namespace {

constexpr int kSampleWidth = 17;
// Bars fill the graph from top to bottom, so their titles run along the row under it.
constexpr int kBarTitleRow = 24;
constexpr int kTitleGap = 4;

// The first title's column, and the pixel column the samples start at.
int titleColumn(const GraphCanvas& canvas) {
    return canvas.drawing.titles.column.value_or(canvas.layout().leftFrameColumn + 9);
}
// For a given column of 10 the sample starts at pixel 49 and ends at 65, just before the title's
// first pixel, 72. It fits in the 4 columns left between titles.
int samplePixelBase(const GraphCanvas& canvas) {
    const auto& column = canvas.drawing.titles.column;
    return column ? 8 * *column - 31 : canvas.layout().leftPixel + 4;
}

void drawSample(GraphCanvas& canvas, int row, const LegendSample& sample) {
    const double scale = canvas.state.verticalScale;
    // With a cell height of 8 and a scale of 1, a box on row 24 has its reference at 179 and so
    // covers rows 184 to 190.
    const double reference = row * canvas.units().cellHeight() - (sample.box ? 13 : 14) * scale;
    const int left = samplePixelBase(canvas) + 8 * canvas.drawing.titles.widthSum;
    const int right = left + kSampleWidth - 1;
    const int top = static_cast<int>(std::lround(reference + 5 * scale));
    const int bottom = static_cast<int>(std::lround(reference + 11 * scale));
    pc::Graphics& g = canvas.machine.graphics;
    if (!sample.box) {
        const int y = (top + bottom) / 2;
        drawSegment(canvas.machine, {left, y}, {right, y}, sample.line);
        return;
    }
    g.box(left, top, right, bottom, 0);
    fillColumn(canvas.machine, {left, top, right, bottom}, *sample.box);
}

void showEntry(GraphCanvas& canvas, const std::string& title, const LegendSample& sample,
               std::size_t blankWidth) {
    TitlePlacement& titles = canvas.drawing.titles;
    if (!titles.shown) return;
    std::optional<int> alongRow = titles.row;
    if (!alongRow && canvas.drawing.barChart) alongRow = kBarTitleRow;
    const int row = alongRow.value_or(stackedTitleRow(canvas));
    // An entry that falls off the text screen is skipped without adding to widthSum.
    if (row < 1 || row > 24) return;
    const int column = titleColumn(canvas) + (alongRow ? titles.widthSum : 0);
    if (column < 1 || column > canvas.state.textColumns) return;
    pc::TextScreen& screen = canvas.machine.text;
    const int colour = screen.colour();
    // Blanking comes first and covers the longer of the two widths, so a shorter title leaves no
    // tail of the old one.
    screen.putText(row, column, std::string(std::max(title.size(), blankWidth), ' '));
    // Colour 0 would be invisible on the background, so the drawing colour stands in for it.
    screen.setColour(canvas.seriesColour() > 0 ? canvas.seriesColour() : canvas.drawingColour());
    screen.putText(row, column, title);
    screen.setColour(colour);
    if (!alongRow) return;
    drawSample(canvas, row, sample);
    // A title of 5 characters moves the next one 9 columns on.
    titles.widthSum += static_cast<int>(title.size()) + kTitleGap;
}

}  // namespace

// 40 columns leave 28 characters, 80 leave 68; a screen under 12 columns gives an empty title.
std::string shownTitle(const std::string& title, int textColumns) {
    return title.substr(0, static_cast<std::size_t>(std::max(textColumns - 12, 0)));
}

int stackedTitleRow(const GraphCanvas& canvas) {
    return 22 - 3 * canvas.layout().topDivisions + canvas.drawing.seriesCounter;
}

void showSeriesTitle(GraphCanvas& canvas, int memory, const LegendSample& sample,
                     std::size_t blankWidth) {
    const std::string title = shownTitle(canvas.memory(memory).title, canvas.state.textColumns);
    // The current title is set even when showEntry then shows nothing.
    canvas.state.currentTitle = title;
    showEntry(canvas, title, sample, blankWidth);
}

void showMeanEntry(GraphCanvas& canvas, const LineLook& line) {
    showEntry(canvas, "Mean", LegendSample::lineOf(line), 0);
}

}  // namespace kv
