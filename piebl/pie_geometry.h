#pragma once

#include <string_view>
#include <vector>

#include "shared/shared_state.h"

namespace kv {

// What the chart's sizes depend on.
struct ChartScreen {
    int textColumns = 80;
    double verticalScale = 1;  // 1 on 200-line screens, 1.75 on 350 lines
    bool ega = false;
    double cellHeight = 8;  // of a text row, pixels
};

ChartScreen chartScreenOf(const SharedState& state);

// The segments' values, angles and whole percentages; segment i is index i - 1, except
// `running`, where running[i] is the angle after segment i (running[0] = 0).
struct Segments {
    std::vector<Single> values;
    std::vector<double> angles;  // radians, each value's share of the full turn
    std::vector<Single> running;
    std::vector<int> percents;

    int count() const { return static_cast<int>(values.size()); }
    // The angle half way through segment i (1-based).
    double midAngle(int i) const;
};

// The total must be above 0 (the values are checked before a chart is drawn).
Segments segmentsOf(const std::vector<Single>& values);

struct PixelPoint {
    double x = 0;
    double y = 0;
};

// Where the pie stands and its legend beside it.
struct PieFrame {
    int offset = 0;  // o: room for the values' texts
    int base = 0;    // b
    double centreX = 0;
    double centreY = 0;
    double radius = 0;
    int legendPitch = 1;   // text rows a legend entry takes
    int legendOffset = 0;  // rows above the first entry
};

// `secondValueText` is the memory's second value in its signed text form.
PieFrame pieFrameOf(const ChartScreen& screen, std::string_view secondValueText, int segments);

// The centre of a pulled-out segment: moved along its mid angle.
PixelPoint explodedCentre(const PieFrame& frame, const ChartScreen& screen, double mid);
// Where a segment's fill starts.
PixelPoint fillPoint(const PieFrame& frame, const ChartScreen& screen, double mid);

enum class LabelChoice { kBoth, kPercentages, kValues, kNone };

// What the label anchor depends on beyond the segment.
struct LabelPlotting {
    bool on = false;
    char kind = 'G';  // the plotter kind letter
};

// The anchor of a segment's value and percentage texts: they begin there on the right half of
// the pie and end there on the left half.
PixelPoint labelAnchor(const PieFrame& frame, const ChartScreen& screen, double mid, bool exploded,
                       LabelChoice choice, LabelPlotting plotting);

// The legend entry of segment i (1-based): its box, the box's fill point and its text place.
struct LegendEntry {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    PixelPoint fill;
    int textRow = 1;
    int textColumn = 1;
};

LegendEntry legendEntry(const PieFrame& frame, const ChartScreen& screen, int i);

// How many characters of a legend text stand on one row.
int legendTextWidth(const PieFrame& frame, const ChartScreen& screen);

}  // namespace kv
