#pragma once

#include <span>
#include <string>

#include "graph/types/drawing_state.h"

namespace kv {

// A data value as its value label shows it: cut towards zero to three decimals in single
// precision, as the values are kept (3.1 stays 3.1), or to a whole number beyond +-999.
double shownDataValue(Single value);

// The texts written after each point of a series: the X label of Series data and of points
// that carry labels, and the value label.
class PointTexts {
public:
    // `labelValues` replaces the memory's own values in the value labels (stack totals, Z
    // values); `xLabels` and `valueLabels` say which of the two are written.
    PointTexts(GraphCanvas& canvas, int memory, std::span<const Single> labelValues, bool xLabels,
               bool valueLabels);

    // Point `i`, standing between `edges` (one x for a point, a column's sides) with its
    // value on row `y`.
    void write(int i, PointEdges edges, int y);

    // The text of point `i`'s X label; empty when it has none.
    std::string xLabelText(int i) const;

private:
    void writeXLabel(int i, int centre, int y);
    void writeValueLabel(int i, int centre, int y);

    GraphCanvas& canvas_;
    const DataMemory& memory_;
    std::span<const Single> labelValues_;
    bool xLabels_ = false;
    bool valueLabels_ = false;
    bool pointLabels_ = false;
    bool staggered_ = false;
    bool xLabelsEnded_ = false;
    bool valueLabelsEnded_ = false;
    int labelled_ = 0;
    int pan_ = 0;
};

}  // namespace kv
