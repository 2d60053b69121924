/*
 * Works out the scale for X values and draws its axis line and labels. One division is as many
 * pixels wide as the screen has text columns, and the labels, the zero line and xPositionOf all
 * rest on that. prepareXScale stores the scale in canvas.drawing, which xPositionOf reads, so it
 * must run before positions are asked for.
 */
#include "graph/types/x_scale.h"

#include <algorithm>
#include <cmath>

#include "graph/labels/pixel_text.h"
#include "graph/types/series_area.h"

namespace kv {

namespace {

// The spacing of points along an X scale never exceeds this.
constexpr int kWidestOtherSpacing = 9;

void drawScaleLabels(GraphCanvas& canvas, const XScale& scale, bool horizontalBars) {
    const GraphLayout& layout = canvas.layout();
    const int tc = canvas.state.textColumns;
    const int y = pixelRowOfText(canvas, xLabelRow(canvas));
    for (int i = 1; i <= scale.divisions + 1; ++i) {
        const std::string text = axisNumberText(shownValue(scale.low + (i - 1) * scale.step));
        // Five columns a division at 40 text columns and ten at 80 make 40 and 80 pixels, the same
        // pitch as in xPositionOf.
        const double column = layout.leftFrameColumn + 5 + 5.0 * (i - 1) * tc / 40;
        // A label centred on a text column stands over the x of its value.
        const int centre = static_cast<int>(std::lround(8 * column - 3));
        const int start = centre - 4 * static_cast<int>(text.size());
        // The first label to pass the right edge by more than a character ends the loop, and with
        // it the remaining grid lines.
        if (start + 8 * static_cast<int>(text.size()) > layout.rightPixel + 8) break;
        drawPixelText(canvas.machine, start, y, text, canvas.drawingColour());
        if (horizontalBars && layout.grid != GridType::kNone) {
            canvas.machine.graphics.line(centre, layout.bottomPixel, centre, layout.topPixel,
                                         canvas.drawingColour(), layout.gridStyle);
        }
    }
}

}  // namespace

int xDivisions(const GraphLayout& layout, int textColumns) {
    // At 40 text columns a graph 240 pixels wide gives 309 / 50, so 6 divisions.
    return static_cast<int>(
        std::floor((layout.rightPixel - layout.leftPixel + 69.0) / (50.0 * textColumns) * 40));
}

XScale computeXScale(const AxisSettings& settings, DataRange range, int divisions) {
    AxisSettings across = settings;
    if (!across.keepLow) across.low = range.smallest;
    if (!across.keepHigh) across.high = range.largest;
    // Both ends now hold either the user's value or the data's, and marking them kept makes the
    // value scale work from these.
    across.keepLow = across.keepHigh = true;
    const ValueScale value = computeValueScale(across, range, divisions);
    XScale scale{value.low, value.step, value.zeroDivision, value.divisions};
    // The step is cut to tenths, 2.57 to 2.5. Steps of 0.1 or less are left alone, since cutting
    // could turn them into 0.
    if (!settings.fixedStep && scale.step > 0.1) scale.step = basicInt(scale.step * 10) / 10;
    // This must follow the cut, so that X = 0 falls exactly on a division: a step of 2.5 with zero
    // at division 2 gives a low end of -5.
    if (scale.low < 0 && across.high >= 0) scale.low = -scale.step * scale.zeroDivision;
    return scale;
}

double xPositionOf(const GraphCanvas& canvas, double x) {
    const XScale& scale = canvas.drawing.xScale;
    // With a low end of 0, a step of 10 and 40 columns, 25 lies 100 pixels right of the left edge.
    return canvas.layout().leftPixel + (x - scale.low) * canvas.state.textColumns / scale.step;
}

void showXScale(GraphCanvas& canvas, const XScale& scale, bool horizontalBars) {
    const GraphLayout& layout = canvas.layout();
    const int zeroX = layout.leftPixel + scale.zeroDivision * canvas.state.textColumns;
    if (zeroX < layout.rightPixel) {
        canvas.machine.graphics.line(zeroX, layout.bottomPixel, zeroX, layout.topPixel,
                                     canvas.drawingColour());
    }
    if (canvas.options.xLabelPosition == 1) drawScaleLabels(canvas, scale, horizontalBars);
}

void prepareXScale(GraphCanvas& canvas, int xMemory) {
    const GraphLayout& layout = canvas.layout();
    const int tc = canvas.state.textColumns;
    DataMemory& x = canvas.state.bank.memories[static_cast<std::size_t>(xMemory)];
    const XScale scale =
        computeXScale(canvas.frame.xSettings, rangeOf(valuesOf(x)), xDivisions(layout, tc));
    canvas.drawing.xScale = scale;
    canvas.drawing.pointSpacing = std::min(canvas.drawing.pointSpacing, kWidestOtherSpacing);
    x.monthOrLowX = static_cast<Single>(scale.low);
    x.yearOrXStep = static_cast<Single>(scale.step);
    // A logarithmic X axis still gets the scale recorded above, but no line or labels from it.
    if (canvas.frame.xLog) return;
    showXScale(canvas, scale, false);
}

}  // namespace kv
