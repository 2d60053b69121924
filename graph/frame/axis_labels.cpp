/*
 * Turns a value or log scale into labels and ticks beside the Y axis, and draws the zero line. A
 * label's value is scaled and cut, made into text of at most six characters, then placed by row
 * and column functions that follow the graph's edges. The drawing functions return the widest
 * label shown, while storeLabelValues puts the same values into setting numbers instead of on the
 * screen.
 */
#include "graph/frame/axis_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graph/colour/colour_drawing.h"
#include "pc/raster/coordinates.h"

namespace kv {

namespace {

// Cuts towards zero to `decimals` decimals.  Sums of steps carry binary noise (three steps
// of 0.1 are a hair below 0.3) that must not cost the last decimal.
double cutTowardsZero(double value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    const double scaled = value * factor;
    const double nearest = std::round(scaled);
    // With three decimals 0.29999999999 scales to within 1e-6 of 300 and stays 0.3, while 0.2996
    // scales to 299.6 and is cut to 0.299.
    const double whole = std::abs(scaled - nearest) < 1e-6 ? nearest : std::trunc(scaled);
    return whole / factor;
}

constexpr int kFirstLabelRow = 3;
// Row 25 is the status line.
constexpr int kLastLabelRow = 24;

// A label at a text row beside the axis; rows the labels may not use are left alone.
// Returns the length of the text shown, or 0.
int showLabel(pc::Machine& machine, const SharedState& state, const GraphLayout& layout, int row,
              const std::string& text) {
    if (row < kFirstLabelRow || row > kLastLabelRow || text.empty()) return 0;
    const int column = labelColumn(layout, state, static_cast<int>(text.size()));
    pc::TextScreen& screen = machine.text;
    // The screen's text colour is put back after printing, so a label does not recolour later
    // text.
    const int colour = screen.colour();
    screen.setColour(colourNumber(state.drawingColour));
    screen.locate(row, column);
    screen.print(text);
    screen.setColour(colour);
    return static_cast<int>(text.size());
}

// A tick of `length` pixels at `y`, from the axis outwards.
void tick(pc::Machine& machine, const SharedState& state, const GraphLayout& layout, double y,
          int length) {
    const int colour = colourNumber(state.drawingColour);
    if (layout.yLabelsRight) {
        // Both ends are drawn, starting one pixel outside the graph's edge: length 4 on the left
        // covers leftPixel - 1 to leftPixel - 4.
        machine.graphics.line(layout.rightPixel + 1, y, layout.rightPixel + length, y, colour);
    } else {
        machine.graphics.line(layout.leftPixel - 1, y, layout.leftPixel - length, y, colour);
    }
}

// The text row that holds pixel row `y`.
int rowOfPixel(const VerticalUnits& units, double y) {
    // Text rows count from 1: with cells 8 pixels high, y = 20 lies in row 3.
    return static_cast<int>(std::floor(y / units.cellHeight())) + 1;
}

}  // namespace

double shownValue(double value) {
    // 12.34567 becomes 12.345, and -1234.9 becomes -1234.
    return cutTowardsZero(value, value > 999 || value < -999 ? 0 : 3);
}

double labelValue(const ValueScale& scale, int i) {
    return shownValue((scale.low + (i - 1) * scale.step) / scale.multiplier.divisor);
}

std::string axisNumberText(double value) {
    return numberText(static_cast<Single>(value)).substr(0, kLabelWidth);
}

std::string labelText(double value, const LabelMarks& marks) {
    std::string text = numberText(static_cast<Single>(value));
    if (marks.currency) text = marks.currencySymbol + text;
    if (marks.percent) text += marks.percentSymbol;
    // The marks are added before the cut, so a text that is too long loses its percent symbol
    // first.
    return text.substr(0, kLabelWidth);
}

int labelRow(const GraphLayout& layout, const VerticalUnits& units, int i) {
    // With the bottom edge on the reference line, label 1 falls on row 21 and label 2 on row 18.
    // An edge 24 pixels higher, with 8-pixel cells, moves them all up three rows.
    return pc::toPixel(3 * (8 - i) -
                       (units.referenceLine() - layout.bottomPixel) / units.cellHeight());
}

int labelColumn(const GraphLayout& layout, const SharedState& state, int length) {
    if (layout.yLabelsRight) {
        // The limit leaves room for a full-width label: on 80 columns it starts at column 74 at
        // the latest.
        return std::min(pc::toPixel(layout.rightPixel / 8.0 + 2), state.textColumns - kLabelWidth);
    }
    // Labels are aligned on their last character, which lands in column leftFrameColumn + 4
    // whatever the length, unless the limit of column 2 pushes a label right.
    return std::max(layout.leftFrameColumn + 5 - length, 2);
}

int labelTickRow(const VerticalUnits& units, int row) {
    const int below = units.scale > 1 ? 4 : 0;
    return pc::toPixel((row - 1) * units.cellHeight() + 3 + below);
}

double zeroLineRow(const GraphLayout& layout, const VerticalUnits& units, int zeroDivision) {
    // A higher zeroDivision moves the line up. With scale 1 and divisions of 24 pixels, the seven
    // divisions nearly cancel the 169: division 0 gives bottomPixel - 0.45 and division 2 gives
    // bottomPixel - 48.45.
    return layout.bottomPixel + units.division() * (7 - zeroDivision) - 169 * units.scale + 0.55;
}

int drawValueLabels(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                    const ValueScale& scale, const LabelMarks& marks) {
    const VerticalUnits units = unitsOf(state);
    int widest = 0;
    // Both edges carry a label, so six divisions give seven.
    for (int i = 1; i <= scale.divisions + 1; ++i) {
        const int row = labelRow(layout, units, i);
        const int shown =
            showLabel(machine, state, layout, row, labelText(labelValue(scale, i), marks));
        // A label that was not shown gets no tick either.
        if (shown == 0) continue;
        widest = std::max(widest, shown);
        tick(machine, state, layout, labelTickRow(units, row), 4);
    }
    return widest;
}

void storeLabelValues(SharedState& state, const ValueScale& scale) {
    // Six divisions fill slots 0 to 6, which leaves 7 to 9 for the scale written below.
    const int count = std::min(scale.divisions + 1, static_cast<int>(state.settingNumbers.size()));
    for (int i = 1; i <= count; ++i) {
        state.settingNumbers[static_cast<std::size_t>(i - 1)] =
            static_cast<Single>(labelValue(scale, i));
    }
    // The block chart stands its blocks on the same scale.
    state.settingNumbers[7] = static_cast<Single>(scale.low);
    state.settingNumbers[8] = static_cast<Single>(scale.high);
    state.settingNumbers[9] = static_cast<Single>(scale.step);
}

int drawLogLabels(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                  const LogScale& scale) {
    const VerticalUnits units = unitsOf(state);
    const double highest = layout.topPixel + 5;
    const bool halves = showsHalfDecades(scale, layout.topDivisions);
    int widest = 0;
    const auto label = [&](double y, double value) {
        if (y < highest) return;
        widest = std::max(
            widest, showLabel(machine, state, layout, rowOfPixel(units, y), axisNumberText(value)));
        // Unlike the value labels, a log tick is drawn even when its text row is one that labels
        // may not use.
        tick(machine, state, layout, y, 3);
    };
    for (int k = 0; k <= scale.decades; ++k) {
        const double y = layout.bottomPixel - k * scale.pixelsPerDecade;
        label(y, scale.decadeValue(k));
        // The last decade has no half above it: two decades give labels at 0, 1 and 2 and halves
        // above 0 and 1.
        if (halves && k < scale.decades) {
            label(y - kHalfDecadeHeight * scale.pixelsPerDecade, halfDecadeValue(scale, k));
        }
    }
    return widest;
}

void drawZeroLine(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                  const ValueScale& scale) {
    const double row = zeroLineRow(layout, unitsOf(state), scale.zeroDivision);
    // A zero line on or above the top edge is left out.
    if (pc::toPixel(row) <= layout.topPixel) return;
    machine.graphics.line(layout.leftPixel, row, layout.rightPixel, row,
                          colourNumber(state.drawingColour));
}

}  // namespace kv
