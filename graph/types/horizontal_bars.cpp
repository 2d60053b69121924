/*
 * Draws bar charts whose bars lie across the screen, one row for each point, as groups, stacks or
 * bars on a shared base. drawHorizontalBars prepares the area and, for a fresh graph, the X scale;
 * BarDrawing then fixes the row geometry and draws series by series. Two arrays carry results
 * between the series: base_ holds how far each stack has grown, and ends_ the rightmost pixel of
 * each row. The point labels come last because they may stand at those ends.
 */
#include "graph/types/horizontal_bars.h"

#include <algorithm>
#include <cmath>

#include "graph/labels/pixel_text.h"
#include "graph/types/column_shapes.h"
#include "graph/types/point_texts.h"
#include "graph/types/series_area.h"
#include "graph/types/series_drawing.h"
#include "graph/types/series_end.h"
#include "graph/types/x_scale.h"
#include "pc/raster/coordinates.h"

namespace kv {

namespace {

constexpr double kOverlapped = 1.5;
// The room left over the bars of a stack for its labels on the right.
constexpr double kStackRoom = 1.4;
constexpr double kStackLabelRoom = 1.25;
constexpr double kSharedBaseRoom = 1.3;
constexpr int kLabelGap = 4;

// Where the rows of bars stand: one row a point from 3 pixels below the top edge, as far
// apart as the graph's height allows, each group of bars as thick as fits in its row.
struct BarRows {
    // Pixels from the top of one point's row to the top of the next; fractional, so that rounding
    // errors do not add up down the graph.
    double pitch = 0;
    int unit = 1;
    int first = 0;

    int barHeight() const { return 3 * unit + 2; }
    // How far bar `slot` of a group lies below the first; overlapped bars overlap.
    int offset(int slot, double factor) const {
        if (slot == 0) return 0;
        // At factor 0.7 and unit 1, slot 1 lies 11.43 - 4, rounded to 7 pixels, below slot 0. That
        // leaves two rows under the 5-pixel bar, just what its shadow takes.
        const double apart = slot * unit * 8 / factor - (factor < kOverlapped ? 4.0 * unit : 0.0);
        return static_cast<int>(std::lround(apart));
    }
    int top(int row) const { return first + static_cast<int>(std::lround(row * pitch)); }
};

// Needs at least one point, as the height is divided by it. The pitch never drops below 1 pixel,
// so with many points the rows can run past the bottom edge, and the drawing loops have to check
// for that.
BarRows barRowsOf(const GraphCanvas& canvas, int points, int bars) {
    const GraphLayout& layout = canvas.layout();
    BarRows rows;
    rows.first = layout.topPixel + 3;
    rows.pitch = std::max((layout.bottomPixel - rows.first) / static_cast<double>(points), 1.0);
    const double factor = canvas.drawing.widthFactor;
    // Takes the largest unit whose whole group, plus 2 pixels, still fits the pitch. At a pitch of
    // 15 with one bar, unit 3 needs 11 + 2 = 13 and fits, while unit 4 needs 16 and ends the
    // search. If not even unit 1 fits, it is used all the same.
    for (int u = 1; u < 64; ++u) {
        BarRows wider = rows;
        wider.unit = u;
        if (wider.offset(bars - 1, factor) + wider.barHeight() + 2 > rows.pitch) break;
        rows.unit = u;
    }
    return rows;
}

// The longest memory sets the number of rows; shorter ones simply have no bar in the later rows.
int pointsOf(const GraphCanvas& canvas, int first, int count) {
    int points = 0;
    for (int m = first; m < first + count; ++m)
        points = std::max(points, static_cast<int>(valuesOf(canvas.memory(m)).size()));
    return points;
}

// The values the scale must hold: every bar's end and 0, or the stacks' with room to spare.
std::vector<Single> scaleValues(const GraphCanvas& canvas, const BarChart& chart, int count) {
    const int y = canvas.options.yMemory;
    // The leading 0 puts the base line on the scale and keeps max_element below from meeting an
    // empty vector.
    std::vector<Single> values{0};
    double highestSum = 0;
    for (int m = y; m < y + count; ++m) {
        const std::span<const Single> own = valuesOf(canvas.memory(m));
        values.insert(values.end(), own.begin(), own.end());
        if (!own.empty()) highestSum += *std::max_element(own.begin(), own.end());
    }
    const double highest = *std::max_element(values.begin(), values.end());
    if (chart.kind == BarChart::Kind::kSharedBase) {
        values.push_back(static_cast<Single>(highest * kSharedBaseRoom));
    } else if (chart.kind == BarChart::Kind::kStacked) {
        // Layers whose maxima add up to 100 make the scale reach 140, or 175 when point labels
        // have to fit on the right as well.
        double room = kStackRoom;
        const bool labelled = !canvas.state.bank.labels[label::kFirstPointLabel].empty();
        if (count > 1 && chart.labelsRight && labelled) room *= kStackLabelRoom;
        values.push_back(static_cast<Single>(highestSum * room));
    }
    return values;
}

class BarDrawing {
public:
    // The pitch comes from the points left after the pan, and at least one, so that a pan past the
    // data cannot cause a division by zero. Only grouped bars share out the height of a row;
    // stacked and shared-base bars take it whole.
    BarDrawing(GraphCanvas& canvas, const BarChart& chart, int count)
        : canvas_(canvas),
          chart_(chart),
          count_(count),
          points_(pointsOf(canvas, canvas.options.yMemory, count)),
          rows_(barRowsOf(canvas, std::max(points_ - pan(), 1),
                          chart.kind == BarChart::Kind::kGrouped ? count : 1)),
          base_(static_cast<std::size_t>(points_), 0),
          ends_(static_cast<std::size_t>(points_), 0) {}

    void draw() {
        const int y = canvas_.options.yMemory;
        for (int s = 0; s < count_; ++s) {
            // Read again for each series, so that the bars and the legend sample agree on the
            // colour and fill in force before endSeries runs.
            const ColumnFill fill{.style = canvas_.drawing.fillStyle,
                                  .colourFill = canvas_.options.colourFill,
                                  .colour = canvas_.seriesColour(),
                                  .outlineColour = canvas_.drawingColour(),
                                  .turned = true};
            drawSeriesBars(y + s, s, fill, s == count_ - 1);
            endSeries(canvas_, y + s, {}, LegendSample::boxOf(fill), true);
        }
        writePointLabels();
    }

private:
    int pan() const { return std::max(static_cast<int>(std::lround(canvas_.state.panOffset)), 0); }

    // A stack's value label is its total, at the end of its last layer.
    void drawSeriesBars(int memory, int slot, const ColumnFill& fill, bool lastSeries) {
        const GraphLayout& layout = canvas_.layout();
        const std::span<const Single> values = valuesOf(canvas_.memory(memory));
        // Bars are cut off here, short of the right edge, so a value beyond the scale cannot run
        // through the frame.
        const double cut = layout.rightPixel - 10 * canvas_.state.verticalScale;
        const int highest = static_cast<int>(std::lround(19 * canvas_.state.verticalScale));
        for (int i = pan() + 1; i <= static_cast<int>(values.size()); ++i) {
            const auto index = static_cast<std::size_t>(i - 1);
            const int grouped = chart_.kind == BarChart::Kind::kGrouped ? slot : 0;
            // Rows count from the first point shown: with a pan of 2, point 3 stands in row 0.
            const int top =
                rows_.top(i - 1 - pan()) + rows_.offset(grouped, canvas_.drawing.widthFactor);
            if (top > layout.bottomPixel || top < highest) continue;
            const double from = chart_.kind == BarChart::Kind::kStacked ? base_[index] : 0;
            const double to = from + values[index];
            // Updated before the zero test and before the label, which reads the new sum. In a
            // stack of 3 and 4 the second bar runs from 3 to 7 and is labelled 7.
            base_[index] = static_cast<Single>(to);
            if (values[index] == 0) continue;
            const int x0 = pc::toPixel(std::min(xPositionOf(canvas_, from), cut));
            const int x1 = pc::toPixel(std::min(xPositionOf(canvas_, to), cut));
            const ColumnBox box{std::min(x0, x1), top, std::max(x0, x1),
                                top + rows_.barHeight() - 1};
            fillColumn(canvas_.machine, box, fill);
            if (canvas_.drawing.shadow) {
                // The shadow reaches 4 pixels past the bar's free end, which is on the left when
                // the bar runs left from its start.
                const int beyond = x1 >= x0 ? x1 + 4 : x1 - 4;
                canvas_.machine.graphics.filledBox(x0, box.bottom + 1, beyond, box.bottom + 2,
                                                   canvas_.seriesColour());
            }
            // Kept across all series, so that a point label on the right clears the longest bar of
            // its row.
            ends_[index] = std::max(ends_[index], static_cast<Single>(std::max(x0, x1)));
            const bool stacked = chart_.kind == BarChart::Kind::kStacked;
            if (canvas_.options.valueLabels && (!stacked || lastSeries))
                valueLabel(stacked ? base_[index] : values[index], box, x0 > x1);
        }
    }

    void valueLabel(Single value, const ColumnBox& box, bool negative) {
        const std::string text = labelText(shownDataValue(value), canvas_.options.marks);
        const int width = 8 * static_cast<int>(text.size());
        // A negative bar swaps the side, so the label keeps to the same end of the bar, free or
        // base, whichever way it points. For a box from 100 to 200, a three-character text starts
        // at 204 on the right or at 100 - 4 - 24 = 72 on the left.
        const bool right = chart_.valueLabelsRight != negative;
        const int x = right ? box.right + kLabelGap : box.left - kLabelGap - width;
        drawPixelText(canvas_.machine, x, textTop(box), text, canvas_.drawingColour());
    }

    int textTop(const ColumnBox& box) const {
        return (box.top + box.bottom) / 2 - canvas_.machine.text.cellHeight() / 2;
    }

    // The point labels beside each row: left of the graph, or right of the row's last bar.
    void writePointLabels() {
        if (canvas_.options.xLabelPosition == 0) return;
        const PointTexts texts(canvas_, canvas_.options.yMemory, {}, true, false);
        const GraphLayout& layout = canvas_.layout();
        for (int i = pan() + 1; i <= points_; ++i) {
            const std::string text = texts.xLabelText(i);
            if (text.empty()) continue;
            const int top = rows_.top(i - 1 - pan());
            // Rows only go further down from here, so no later label could fit either.
            if (top > layout.bottomPixel) break;
            // Spans from the top of the first bar to the bottom of the last, which centres the
            // label on the group.
            const int height =
                rows_.offset(count_ - 1, canvas_.drawing.widthFactor) + rows_.barHeight();
            const ColumnBox row{0, top, 0, top + height - 1};
            const int width = 8 * static_cast<int>(text.size());
            // On the left the text ends 4 pixels short of the frame; one too long for that starts
            // at the screen's edge instead of at a negative x.
            const int x = chart_.labelsRight
                              ? static_cast<int>(ends_[static_cast<std::size_t>(i - 1)]) + kLabelGap
                              : std::max(layout.leftPixel - kLabelGap - width, 0);
            drawPixelText(canvas_.machine, x, textTop(row), text, canvas_.drawingColour());
        }
    }

    // The order of these members matters: rows_ is initialised from points_ and, through pan(),
    // from canvas_, and both arrays are sized by points_.
    GraphCanvas& canvas_;
    const BarChart& chart_;
    int count_;
    int points_;
    BarRows rows_;
    std::vector<Single> base_;
    std::vector<Single> ends_;
};

}  // namespace

void drawHorizontalBars(GraphCanvas& canvas, const BarChart& chart) {
    const int count = seriesInGroup(canvas, chart.count);
    if (count < 1) return;
    // Taken before prepareSeriesArea runs, so that it tells whether the frame was already set up
    // on entry.
    const bool fresh = !canvas.frame.setUp;
    prepareSeriesArea(canvas, {.yValues = {}, .minimumSpacing = 1, .horizontalBars = true});
    GraphDrawing& d = canvas.drawing;
    d.mayNarrow = false;
    d.barChart = true;
    // A chart drawn into an existing frame keeps the X scale it finds there, so its bars are
    // measured against the same axis as the earlier ones.
    if (fresh) {
        d.xScale = computeXScale(canvas.frame.xSettings, rangeOf(scaleValues(canvas, chart, count)),
                                 xDivisions(canvas.layout(), canvas.state.textColumns));
        showXScale(canvas, d.xScale, true);
    }
    // Built only now, because its constructor takes the row positions from the prepared layout.
    BarDrawing(canvas, chart, count).draw();
}

}  // namespace kv
