/*
 * Works out the value, text and screen position of the labels on a graph's axes, from the value
 * scale, the layout and the vertical units.
 */
#include "graph/frame/value_labels.h"

#include <algorithm>
#include <cmath>

#include "pc/raster/coordinates.h"

namespace kv {

namespace {

// Cuts towards zero to `decimals` decimals.  Sums of steps carry binary noise (three steps
// of 0.1 are a hair below 0.3) that must not cost the last decimal.
double cutTowardsZero(double value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    const double scaled = value * factor;
    const double nearest = std::round(scaled);
    const double whole = std::abs(scaled - nearest) < 1e-6 ? nearest : std::trunc(scaled);
    return whole / factor;
}

}  // namespace

// Label 1 stands at the low end, so label i lies i - 1 steps above it: low -50, step 25 and
// divisor 1 make label 4 read 25.
double labelValue(const ValueScale& scale, int i) {
    const double value = (scale.low + (i - 1) * scale.step) / scale.multiplier.divisor;
    // Beyond 999 either way the decimals go, so 1234.5 becomes 1234; 2.9996 keeps three and
    // becomes 2.999.
    return cutTowardsZero(value, value > 999 || value < -999 ? 0 : 3);
}

std::string axisNumberText(double value) {
    return numberText(static_cast<Single>(value)).substr(0, kLabelWidth);
}

std::string labelText(double value, const LabelMarks& marks) {
    std::string text = numberText(static_cast<Single>(value));
    if (marks.currency) text = marks.currencySymbol + text;
    if (marks.percent) text += marks.percentSymbol;
    // The cut comes after the marks are added, so they count towards the width.
    return text.substr(0, kLabelWidth);
}

int labelRow(const GraphLayout& layout, const VerticalUnits& units, int i) {
    // Labels stand three text rows apart: with the bottom edge on the reference line, label 1 gets
    // row 21 and label 2 row 18.
    return pc::toPixel(3 * (8 - i) -
                       (units.referenceLine() - layout.bottomPixel) / units.cellHeight());
}

int labelColumn(const GraphLayout& layout, const SharedState& state, int length) {
    if (layout.yLabelsRight) {
        return std::min(pc::toPixel(layout.rightPixel / 8.0 + 2), state.textColumns - kLabelWidth);
    }
    // Longer texts start further left so that all end in one column; 2 is the leftmost start.
    return std::max(layout.leftFrameColumn + 5 - length, 2);
}

int labelTickRow(const VerticalUnits& units, int row) {
    const int below = units.scale > 1 ? 4 : 0;
    return pc::toPixel((row - 1) * units.cellHeight() + 3 + below);
}

double zeroLineRow(const GraphLayout& layout, const VerticalUnits& units, int zeroDivision) {
    return layout.bottomPixel + units.division() * (7 - zeroDivision) - 169 * units.scale + 0.55;
}

}  // namespace kv
