/*
 * Draws the empty room the blocks stand in: a floor running forward to the right, a back wall, a
 * right side wall, grid lines, value labels and the units. Each routine first works out the
 * floor's front and the right-hand corners and stores them in the BlockDrawing, where the period
 * labels later find the front edge. Outlines are closed before an area is flood filled. The value
 * labels come before the units, since the widest label decides how far left the units stand.
 */
#include <cmath>

#include "piebl/block_drawing.h"
#include "piebl/chart_screen.h"

namespace kv {

namespace {

namespace ns = number_setting;

constexpr int kNoFrame = 2;
constexpr double kTallGridStep = 17.3;

int rounded(double x) { return static_cast<int>(std::lround(x)); }

int frameType(const SharedState& s) { return rounded(s.settingNumbers[ns::kFrameType]); }

// The seven value-axis labels, each ending left of the back wall level with its grid line.
void valueLabels(BlockDrawing& chart) {
    const SharedState& s = chart.session.state;
    const BlockLayout& l = chart.layout;
    for (int j = 0; j <= 6; ++j) {
        std::string text = signedText(s.settingNumbers[static_cast<std::size_t>(j)]).substr(1);
        if (s.settingNumbers[ns::kCurrencyMark] == 1) text = s.promptTexts[22] + text;
        if (s.settingNumbers[ns::kPercentMark] == 1) text += s.promptTexts[23];
        // Measured after the currency and percent marks are added, so valueTitle also clears
        // those.
        chart.longestValueLabel = std::max(chart.longestValueLabel, text.size());
        const double right = l.tall ? 85 : s.textColumns;
        const double y =
            rounded(l.tall ? l.frameBase - kTallGridStep * j + 126 : 72 - 10.0 * j + l.frameBase);
        // Characters are 8 pixels wide and the last one starts at `right`: four characters in the
        // tall set start at 61 and end at 92, just left of the wall at 96.
        const double x = right - 8.0 * (static_cast<double>(text.size()) - 1);
        xorText(chart.session, x, y, text);
    }
}

// The units read upwards from the foot of the back wall, each character turned a quarter.
void valueTitle(BlockDrawing& chart) {
    const SharedState& s = chart.session.state;
    const BlockLayout& l = chart.layout;
    const std::string& text = s.currentUnits;
    const double x0 = 48.0 * l.k - 8.0 * static_cast<double>(chart.longestValueLabel) - 12;
    const double y0 = rounded(l.frameBase + (l.tall ? 132 : 76));
    const int rows = rounded(7 * l.v + 0.77);
    const int ink = rounded(s.egaForeground);
    for (std::size_t n = 0; n < text.size(); ++n) {
        // Row 1 serves as scratch space: each character is written there alone, read back pixel by
        // pixel and plotted turned.
        chart.showOnRowOne(text.substr(n, 1));
        for (int a = 0; a <= 7; ++a) {
            for (int z = 0; z <= rows; ++z) {
                // Unlit pixels are skipped, so the title does not erase what lies under it.
                if (chart.cellPixel(a, z) == 0) continue;
                // The character's column becomes height and its row becomes distance to the right,
                // which makes the text read upwards. Column 3, row 5 of the second character lands
                // at x0 - 4, y0 - 11.
                chart.graphics().pset(x0 + z - 9, y0 - 8.0 * static_cast<double>(n) - a, ink);
            }
        }
    }
    chart.showOnRowOne("");
}

// The fill spreads from the given point until it meets the drawing colour, so the area must
// already be outlined in that colour. `letter` must be one that patternIndex knows, as its result
// is used unchecked; it matters only on a monochrome display.
void wallFill(BlockDrawing& chart, double x, double y, char letter) {
    const SharedState& s = chart.session.state;
    const int border = chart.drawingColour();
    if (s.monochromeDisplay == 1) {
        chart.graphics().floodFill(x, y,
                                   patternTile(chart.session.patterns, *patternIndex(letter),
                                               border, chart.session.machine.display.mode()),
                                   border);
    } else {
        chart.graphics().floodFill(x, y, s.fillColour, border);
    }
}

}  // namespace

void drawTallRoom(BlockDrawing& chart) {
    const SharedState& s = chart.session.state;
    const BlockLayout& l = chart.layout;
    const double y = l.frameBase;
    const double half = l.series * l.pitch / 2;
    const double f = y + 34.0 * l.series + 129;
    const double r = 120 + l.points * l.pitch;
    // With one series, 4 points and a pitch of 65, the back wall ends at 380 and the front corner
    // lies at 413, half a pitch further right.
    const double xr = rounded(r + half);
    chart.floorFront = f;
    chart.wallRight = r;
    chart.cornerRight = xr;
    const int ink = chart.drawingColour();
    const bool walls = frameType(s) < kNoFrame;

    chart.line(96, y + 132, 96 + half, f, ink);
    chart.lineTo(xr, f, ink);
    chart.line(rounded(r), y + 132, xr, f, ink);
    if (walls) {
        chart.line(xr, f, xr, y + 34.0 * l.series + 19, ink);
        chart.lineTo(rounded(r), y + 28, ink);
        chart.line(96, y + 132, 96, y + 28, ink);
        chart.line(r, y + 132, r, y + 28, ink);
        // The side wall is filled while it is still one undivided area; once grid lines cross it,
        // the fill would stop at the nearest one.
        wallFill(chart, r + 5, y + 50, 'R');
    }
    // This back edge closes the floor's outline, so it is drawn even without walls; the floor fill
    // below would otherwise run out over the screen.
    chart.line(96, y + 132, r, y + 132, ink);
    if (walls) {
        chart.line(96, y + 28, r, y + 28, ink);
        wallFill(chart, 100, y + 50, 'R');
        for (int line = 0; line < 7; ++line) {
            const double g = y + 104 - kTallGridStep * line;
            chart.line(96, rounded(g + 28), r, rounded(g + 28), ink);
            if (g > y + 2 && g < y + 104) {
                chart.lineTo(xr, rounded(g - 200 / g - y + f - 104), ink);
            }
        }
    }
    wallFill(chart, xr - 15, f - 5, 'P');
    if (walls) valueLabels(chart);
    valueTitle(chart);
}

void drawShortRoom(BlockDrawing& chart) {
    const SharedState& s = chart.session.state;
    const BlockLayout& l = chart.layout;
    const double y = l.frameBase;
    const double left = 48.0 * l.k;
    const double half = l.series * l.pitch / 2;
    const double f = y + 20.0 * l.series + 74;
    const double r = 52.0 * l.k + l.points * l.pitch;
    const double xr = r + half + 5;
    chart.floorFront = f;
    chart.wallRight = r;
    chart.cornerRight = xr;
    constexpr int kForeground = -1;

    chart.line(left, y + 76, left + half, f, kForeground);
    chart.lineTo(xr, f, kForeground);
    chart.line(r, y + 76, xr, f, kForeground);
    for (int line = 0; line < 7; ++line) {
        const double g = y + 60 - 10.0 * line;
        chart.line(left, g + 16, r, g + 16, kForeground);
        if (g > y + 2 && g < y + 60) {
            chart.lineTo(xr, g - 4.0 / l.series - 80.0 * l.k / g - y + f - 56, kForeground);
        }
    }
    if (!isEga(s)) {
        chart.graphics().floodFill(xr - 15, f - 5,
                                   patternTile(chart.session.patterns, *patternIndex('R'), 3,
                                               chart.session.machine.display.mode()),
                                   3);
    }
    chart.line(xr, f, xr, y + 20.0 * l.series + 9, kForeground);
    chart.lineTo(r, y + 16, kForeground);
    chart.line(left, y + 76, left, y + 16, kForeground);
    chart.line(r, y + 76, r, y + 16, kForeground);
    // Replaces the colour drawBlockChart chose, so the short set's first row of blocks starts at
    // 1.
    chart.colour = 1;
    if (frameType(s) != kNoFrame) valueLabels(chart);
    valueTitle(chart);
}

}  // namespace kv
