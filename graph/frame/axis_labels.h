#pragma once

#include "graph/frame/graph_layout.h"
#include "graph/frame/log_scale.h"
#include "graph/frame/value_labels.h"
#include "pc/machine/machine.h"

namespace kv {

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
