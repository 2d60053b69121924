/*
 * Works out the places and sizes of a pie chart in screen pixels and draws nothing itself.
 * chartScreenOf and segmentsOf prepare the screen's measures and the angles, pieFrameOf places the
 * pie and the legend, and the remaining functions derive single points from that frame. Angles run
 * upwards from the right while pixel rows grow downwards, so the sine parts are subtracted.
 */
#include "piebl/pie_geometry.h"

#include <cmath>

namespace kv {

namespace {

constexpr double kFullTurn = 6.2831853;
constexpr int kRowsBeforeOneRowLegend = 9;

// Rounds down for negative numbers too: -2.3 becomes -3, where a plain cast would give -2.
int whole(double x) { return static_cast<int>(std::floor(x)); }
int rounded(double x) { return static_cast<int>(std::lround(x)); }

bool twoHundredLines(const ChartScreen& screen) { return screen.verticalScale <= 1; }

}  // namespace

ChartScreen chartScreenOf(const SharedState& state) {
    ChartScreen screen;
    screen.textColumns = state.textColumns;
    screen.verticalScale = state.verticalScale;
    screen.ega = isEga(state);
    // 8 or 14: the small addition keeps 8 x 1.75 from rounding below 14.
    screen.cellHeight = std::floor(8 * static_cast<double>(state.verticalScale) + 0.04 + 0.5);
    return screen;
}

double Segments::midAngle(int i) const {
    const double before = running[static_cast<std::size_t>(i - 1)];
    const double after = running[static_cast<std::size_t>(i)];
    return before + (after - before) * 0.5;
}

// Values 1, 1 and 2 give a quarter, a quarter and half a turn, and 25, 25 and 50 percent. The
// angle is summed as a double and narrowed when stored, so the narrowing errors do not add up.
Segments segmentsOf(const std::vector<Single>& values) {
    Segments s;
    s.values = values;
    Single total = 0;
    for (const Single v : values) total += v;
    double turned = 0;
    s.running.push_back(0);
    for (const Single v : values) {
        const double angle = static_cast<double>(v) / static_cast<double>(total) * kFullTurn;
        turned += angle;
        s.angles.push_back(angle);
        s.running.push_back(static_cast<Single>(turned));
        s.percents.push_back(whole(v / total * Single{100} + Single{0.5}));
    }
    return s;
}

// In 80 columns a second value of 4 characters gives offset 16 and centre 16 - 12 + 172 = 176; in
// 40 columns 4 * 4 * 1.3 rounds to 21 and the centre is 119.
PieFrame pieFrameOf(const ChartScreen& screen, std::string_view secondValueText, int segments) {
    PieFrame f;
    const int characters = static_cast<int>(secondValueText.size());
    f.offset = screen.textColumns == 40 ? rounded(4 * characters * 1.3) : 4 * characters;
    f.base = screen.textColumns == 80 ? 172 : 110;
    f.centreX = f.offset - 12 + f.base;
    f.centreY = twoHundredLines(screen) ? 99 : 150;
    f.radius = 60.0 * screen.textColumns / 40;
    if (segments <= kRowsBeforeOneRowLegend) {
        f.legendPitch = 2;
        // Up to 9 segments the legend stays centred on row place 10: 3 entries take 8, 10 and 12,
        // while 9 take 2 to 18.
        f.legendOffset = 9 - segments;
    } else {
        f.legendPitch = 1;
        // From 10 segments on, the last entry stands at row place 15.
        f.legendOffset = 15 - segments;
    }
    return f;
}

PixelPoint explodedCentre(const PieFrame& frame, const ChartScreen& screen, double mid) {
    const double lift = twoHundredLines(screen) ? 7 : 10;
    return {whole(std::cos(mid) * 15 + frame.centreX - 1) + 2.0,
            frame.centreY - whole(std::sin(mid) * lift)};
}

// Lies near the rim, where a narrow wedge is widest. With 80 columns, 200 lines, centre 176 and
// angle 0 it is at x 293, just inside the edge at 296.
PixelPoint fillPoint(const PieFrame& frame, const ChartScreen& screen, double mid) {
    if (!twoHundredLines(screen)) {
        return {static_cast<double>(whole(std::cos(mid) * 90 + frame.centreX)),
                150.0 - whole(std::sin(mid) * 65) - 1};
    }
    return {whole(std::cos(mid) * screen.textColumns * 58 / 40 + frame.centreX) + 1.0,
            99.0 - whole(std::sin(mid) * 46) - 1};
}

// The rows go with the label choice: a and b for both texts, c and d for percentages, e and d for
// values. With 80 columns, 200 lines, centre 176, angle 0 and both texts, the anchor is x 318, y
// 91.
PixelPoint labelAnchor(const PieFrame& frame, const ChartScreen& screen, double mid, bool exploded,
                       LabelChoice choice, LabelPlotting plotting) {
    const double f = exploded ? 1.06 : 1;
    struct Rows {
        double a, b, c, d, e;
    };
    double x = 0;
    Rows k{};
    if (!twoHundredLines(screen)) {
        x = whole(std::cos(mid) * f * 128 + frame.centreX) - 7;
        k = {139, 108, 133, 100, 144};
    } else if (screen.textColumns == 80) {
        x = whole(std::cos(mid) * f * 138 + frame.centreX + 8) - 4;
        k = {92, 63, 87, 58, 97};
    } else {
        const double reach = plotting.on ? 70 : 65;
        x = whole(std::cos(mid) * reach * f + frame.centreX - 8) - 1;
        k = {92, 63, 87, 58, 97};
    }
    double extra = 0;
    // The plotter's extra distance acts on the height alone, so labels at the sides stay level.
    if (plotting.on) {
        if (screen.ega)
            extra = plotting.kind == 'P' ? 10 : 30;
        else if (plotting.kind == 'G')
            extra = 7;
    }
    const double s = std::sin(mid);
    double y = 0;
    switch (choice) {
        case LabelChoice::kPercentages: y = k.c - whole(s * (k.d + extra) * f) - 1; break;
        case LabelChoice::kValues: y = k.e - whole(s * (k.d + extra) * f) - 1; break;
        default: y = k.a - whole(s * (k.b + extra) * f) - 1; break;
    }
    // A pulled-out label moves 7 more pixels away from the middle: down in the lower half, up
    // otherwise.
    if (exploded) y += s < 0 ? 7 : -7;
    return {x, y};
}

// Place 8 with 8-pixel cells puts the box's top at 63 + 17 = 80, the first pixel row of text row 8
// + 1 + 2 = 11.
LegendEntry legendEntry(const PieFrame& frame, const ChartScreen& screen, int i) {
    LegendEntry e;
    const double rowPlace = frame.legendPitch * i + frame.legendOffset;
    const double c = screen.cellHeight;
    const double rowTop = rounded(rowPlace * c - 1);
    e.left = 2 * screen.textColumns + 2 * frame.offset + frame.base + 8;
    e.top = rowTop + 17;
    e.right = e.left + screen.textColumns / 4;
    e.bottom = e.top + c - 2;
    e.fill = {e.left + 8, static_cast<double>(rounded(rowPlace * c + 18))};
    // The fixed 17-pixel drop is about two rows of 8 pixels but little over one of 14, so the
    // added part shrinks with the scale.
    e.textRow = whole(rowPlace + 1 / screen.verticalScale + 2);
    e.textColumn = rounded((e.left + 8) / 8 + screen.textColumns / 40) + 1;
    return e;
}

int legendTextWidth(const PieFrame& frame, const ChartScreen& screen) {
    // In 40 columns the room shrinks as the pie moves right: centre 119 leaves 40 - 29 = 11
    // characters. The result can be 0 or less, which the caller must handle.
    return screen.textColumns == 40 ? 40 - whole(frame.centreX / 4) : 18;
}

}  // namespace kv
