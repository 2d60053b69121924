#pragma once

#include <string>

#include "graph/frame/graph_layout.h"
#include "graph/frame/value_scale.h"
#include "pc/machine/machine.h"

namespace kv {

// The marks the Y labels carry: a currency symbol before, a percent symbol after.
struct LabelMarks {
    bool currency = false;
    bool percent = false;
    std::string currencySymbol = "$";
    std::string percentSymbol = "%";
};

inline constexpr int kLabelWidth = 6;

// A value as a label shows it: cut towards zero to three decimals, or to a whole number
// beyond +-999.
double shownValue(double value);
// The value shown by label `i` (1 at the bottom edge): divided by the multiplier and cut
// towards zero to three decimals, or to a whole number beyond +-999.
double labelValue(const ValueScale& scale, int i);
// A label's text: the value without a leading blank, with its marks, at most six characters.
std::string labelText(double value, const LabelMarks& marks);
// A number's text on the axis: the value without a leading blank, at most six characters.
std::string axisNumberText(double value);

// The text row of label `i`: three rows a division up from row 21 at the reference line.
int labelRow(const GraphLayout& layout, const VerticalUnits& units, int i);
// The column a label of `length` characters starts at, beside the axis on its side.
int labelColumn(const GraphLayout& layout, const SharedState& state, int length);
// The pixel row of the tick beside a label on text row `row`.
int labelTickRow(const VerticalUnits& units, int row);
// The row of the zero line.
double zeroLineRow(const GraphLayout& layout, const VerticalUnits& units, int zeroDivision);

// The value labels beside the axis, each with a tick, in the drawing colour; the labels
// sit left of the graph or, with Y labels on the right, right of it.  Returns the length of
// the widest label, which places the Y-axis title.
int drawValueLabels(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                    const ValueScale& scale, const LabelMarks& marks);

// A block chart is drawn by the chart program: it gets the label values in setting numbers 0
// upwards instead of labels on the screen.
void storeLabelValues(SharedState& state, const ValueScale& scale);

// The labels of a log axis: one at every decade from the bottom edge up to 5 pixels below
// the top edge, and one at every half decade when the graph has room.  Returns the length of
// the widest label.
int drawLogLabels(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                  const LogScale& scale);

// The line across the graph at value 0.
void drawZeroLine(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                  const ValueScale& scale);

}  // namespace kv
