/*
 * Writes the X label and value label of each point as a series is drawn. The constructor decides
 * once which labels apply and whether X labels alternate between two rows; write then places them
 * around the point. Once a label reaches the right edge, later ones of its kind are dropped, so
 * points must come from left to right.
 */
#include "graph/types/point_texts.h"

#include <algorithm>
#include <cmath>

#include "graph/labels/pixel_text.h"
#include "graph/types/point_position.h"
#include "graph/types/series_area.h"

namespace kv {

namespace {

// Point labels live in label slots 7-70: points 1-64.
constexpr int kLastLabelledPoint = kLabelSlots - label::kFirstPointLabel;
// X labels of up to five characters stay on one row, however close the points are.
constexpr std::size_t kStaggerLength = 5;

// A single space counts as no label, just like an empty string.
bool hasText(const std::string& text) { return !text.empty() && text != " "; }

int widthOf(const std::string& text) { return 8 * static_cast<int>(text.size()); }

}  // namespace

// Cutting the magnitude and then restoring the sign makes negative values move towards zero too.
// The limit is tested before cutting, so 999.5 already loses its decimals and shows as 999.
double shownDataValue(Single value) {
    const int decimals = value > 999 || value < -999 ? 0 : 3;
    const double cut = cutDecimals(std::abs(value), decimals);
    return value < 0 ? -cut : cut;
}

PointTexts::PointTexts(GraphCanvas& canvas, int memory, std::span<const Single> labelValues,
                       bool xLabels, bool valueLabels)
    : canvas_(canvas),
      memory_(canvas.memory(memory)),
      labelValues_(labelValues),
      valueLabels_(valueLabels),
      pan_(std::max(static_cast<int>(std::lround(canvas.state.panOffset)), 0)) {
    const SharedState& s = canvas.state;
    // The first point's label decides for the whole series: with it blank, labels stored for later
    // points are ignored.
    pointLabels_ = hasText(s.bank.labels[label::kFirstPointLabel]);
    const bool seriesData = s.dataType == 0;
    const bool otherData = s.dataType < 0;
    xLabels_ = xLabels && canvas.options.xLabelPosition != 0 &&
               (seriesData || (otherData && pointLabels_));
    if (!xLabels_) return;
    std::size_t widest = 1;
    const int count = static_cast<int>(std::lround(memory_.count));
    for (int i = pan_ + 1; i <= count; ++i) widest = std::max(widest, xLabelText(i).size());
    // The spacing is in text columns, so it must be set before this object is built. A widest
    // label of 8 needs 9 columns: spacing 8 staggers, spacing 9 does not.
    staggered_ =
        widest > kStaggerLength && static_cast<int>(widest) + 1 > canvas.drawing.pointSpacing;
}

std::string PointTexts::xLabelText(int i) const {
    const SharedState& s = canvas_.state;
    if (pointLabels_) {
        if (i < 1 || i > kLastLabelledPoint) return {};
        const std::string& text =
            s.bank.labels[static_cast<std::size_t>(i + label::kFirstPointLabel - 1)];
        return hasText(text) ? text : std::string();
    }
    if (s.dataType != 0) return {};
    // Series data starting at 10 with step 5 gives point 3 the label 10 + 2 * 5 = 20.
    const double x = memory_.monthOrLowX + (i - 1) * static_cast<double>(memory_.yearOrXStep);
    return numberText(static_cast<Single>(cutDecimals(x, 3)));
}

void PointTexts::write(int i, PointEdges edges, int y) {
    const int centre = (edges.left + edges.right) / 2;
    if (xLabels_ && !xLabelsEnded_ && i > pan_) writeXLabel(i, centre, y);
    if (valueLabels_ && !valueLabelsEnded_) writeValueLabel(i, centre, y);
}

void PointTexts::writeXLabel(int i, int centre, int y) {
    const std::string text = xLabelText(i);
    if (text.empty()) return;
    const GraphLayout& layout = canvas_.layout();
    int start = centre - widthOf(text) / 2;
    // The label that would cross the edge is pushed back inside and becomes the last. With
    // rightPixel 600, a 40-pixel text centred on 590 moves from 570 to 556.
    if (start + widthOf(text) > layout.rightPixel - 4) {
        start = layout.rightPixel - 4 - widthOf(text);
        xLabelsEnded_ = true;
    }
    if (start < layout.leftPixel - 8) start = layout.leftPixel - 4;
    int row = 0;
    if (canvas_.options.xLabelPosition == 2) {
        row = y - static_cast<int>(std::lround(canvas_.units().cellHeight()));
    } else {
        row = pixelRowOfText(canvas_, xLabelRow(canvas_) + (staggered_ ? labelled_ % 2 : 0));
    }
    // Counts written labels rather than points, so a point without text does not upset the
    // alternation between rows.
    ++labelled_;
    drawPixelText(canvas_.machine, start, row, text, canvas_.drawingColour());
}

void PointTexts::writeValueLabel(int i, int centre, int y) {
    // The replacement values count from 0, the memory's own from 1. Points past the end of the
    // replacements fall back to the memory.
    const auto index = static_cast<std::size_t>(i - 1);
    const Single value = index < labelValues_.size() ? labelValues_[index]
                                                     : memory_.values[static_cast<std::size_t>(i)];
    const std::string text = labelText(shownDataValue(value), canvas_.options.marks);
    const GraphLayout& layout = canvas_.layout();
    const int start = centre - widthOf(text) / 2 - 6;
    // Unlike an X label, a value label that does not fit is left out rather than pushed back.
    if (start + widthOf(text) > layout.rightPixel) {
        valueLabelsEnded_ = true;
        return;
    }
    if (pan_ > 0 && start < layout.leftPixel - 30) return;
    const VerticalUnits units = canvas_.units();
    const int cell = static_cast<int>(std::lround(units.cellHeight()));
    int top = y - 3 - cell;
    // Labels of points below the zero line go under the point: at vertical scale 1 the cell height
    // cancels out and the text starts at y + 6.
    if (y > zeroRowOf(canvas_)) top += static_cast<int>(std::lround(3 * units.scale)) + cell + 6;
    drawPixelText(canvas_.machine, start, top, text, canvas_.drawingColour());
    ++canvas_.drawing.valueLabelCount;
}

}  // namespace kv
