#include "graph/frame/axis_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graph/colour/colour_number.h"
#include "pc/raster/coordinates.h"

namespace kv {

namespace {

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
        machine.graphics.line(layout.rightPixel + 1, y, layout.rightPixel + length, y, colour);
    } else {
        machine.graphics.line(layout.leftPixel - 1, y, layout.leftPixel - length, y, colour);
    }
}

// The text row that holds pixel row `y`.
int rowOfPixel(const VerticalUnits& units, double y) {
    return static_cast<int>(std::floor(y / units.cellHeight())) + 1;
}

}  // namespace

int drawValueLabels(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                    const ValueScale& scale, const LabelMarks& marks) {
    const VerticalUnits units = unitsOf(state);
    int widest = 0;
    for (int i = 1; i <= scale.divisions + 1; ++i) {
        const int row = labelRow(layout, units, i);
        const int shown =
            showLabel(machine, state, layout, row, labelText(labelValue(scale, i), marks));
        if (shown == 0) continue;
        widest = std::max(widest, shown);
        tick(machine, state, layout, labelTickRow(units, row), 4);
    }
    return widest;
}

void storeLabelValues(SharedState& state, const ValueScale& scale) {
    const int count = std::min(scale.divisions + 1, static_cast<int>(state.settingNumbers.size()));
    for (int i = 1; i <= count; ++i) {
        state.settingNumbers[static_cast<std::size_t>(i - 1)] =
            static_cast<Single>(labelValue(scale, i));
    }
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
        tick(machine, state, layout, y, 3);
    };
    for (int k = 0; k <= scale.decades; ++k) {
        const double y = layout.bottomPixel - k * scale.pixelsPerDecade;
        label(y, scale.decadeValue(k));
        if (halves && k < scale.decades) {
            label(y - kHalfDecadeHeight * scale.pixelsPerDecade, halfDecadeValue(scale, k));
        }
    }
    return widest;
}

void drawZeroLine(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                  const ValueScale& scale) {
    const double row = zeroLineRow(layout, unitsOf(state), scale.zeroDivision);
    if (pc::toPixel(row) <= layout.topPixel) return;
    machine.graphics.line(layout.leftPixel, row, layout.rightPixel, row,
                          colourNumber(state.drawingColour));
}

}  // namespace kv
