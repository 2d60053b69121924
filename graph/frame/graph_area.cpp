/*
 * Keeps the graph area ready for series: clearGraph empties the screen and draws frame and grid,
 * and prepareGraphArea works out scales and labels when a series arrives. The setUp flag joins the
 * two. While it is false the next series sets up the whole area; once it is true, later series
 * keep the scale stored in GraphFrame. Colours and layout must be in place before the frame is
 * drawn, since the drawing code reads them.
 */
#include "graph/frame/graph_area.h"

#include "graph/colour/colour_drawing.h"
#include "graph/frame/axis_labels.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

// Log axes need positive data; one that has none is refused and drawn linear.
std::optional<LogScale> logAxis(pc::Machine& machine, AxisSettings& settings,
                                std::span<const Single> values, double length) {
    if (!settings.logarithmic) return std::nullopt;
    std::optional<LogScale> scale = logScaleOf(rangeOf(values), length);
    // Switching the setting off as well makes later graphs linear without another beep.
    if (!scale) {
        sound(machine, tones::kErrorBeep);
        settings.logarithmic = false;
    }
    return scale;
}

void selectModeAgain(pc::Machine& machine, const SharedState& state) {
    pc::Display& display = machine.display;
    if (isEga(state)) {
        showEgaScreenColours(machine, state);
    } else if (state.screenMaxX == 319) {
        display.setMode(pc::ScreenMode::kCga320);
        display.setColourSelect(static_cast<std::uint8_t>(state.colourSelect320));
    } else {
        display.setMode(pc::ScreenMode::kCga640);
    }
}

}  // namespace

GraphFrame newGraphFrame(const SharedState& state) {
    GraphFrame frame;
    frame.layout = defaultLayout(state);
    return frame;
}

void drawFrameAndGrid(pc::Machine& machine, const SharedState& state, const GraphFrame& frame,
                      GraphKind kind) {
    drawFrame(machine, state, frame.layout, kind.horizontalBars);
    drawGrid(machine, state, frame.layout, {kind, frame.yLog, frame.xLog});
}

void prepareGraphArea(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                      const GraphAreaRequest& request) {
    const DataRange range = rangeOf(request.yValues);
    if (frame.setUp) {
        frame.yScale.multiplier.text = addedSeriesMultiplierText(range.largest);
        return;
    }
    const GraphLayout& layout = frame.layout;
    frame.yLog =
        logAxis(machine, frame.ySettings, request.yValues, layout.bottomPixel - layout.topPixel);
    // The X axis ends 32 pixels short of the right edge: with edges at 69 and 631 it has 530
    // pixels to share among its decades.
    frame.xLog = request.kind.randomX ? logAxis(machine, frame.xSettings, request.xValues,
                                                layout.rightPixel - 32 - layout.leftPixel)
                                      : std::nullopt;
    // clearGraph may already have drawn a grid at the linear positions, which would remain between
    // the decade lines.
    if (frame.yLog || frame.xLog) blankGraphArea(machine, state, layout);

    drawFrameAndGrid(machine, state, frame, request.kind);
    // Worked out for a log axis too, although its labels then come from the LogScale.
    frame.yScale = computeValueScale(frame.ySettings, range, divisionCount(layout, unitsOf(state)));
    frame.pointsShown =
        request.zoomWindow > 0 ? request.zoomWindow : static_cast<int>(request.yValues.size());

    frame.widestLabel = 0;
    if (frame.yLog) {
        if (request.yLabels) frame.widestLabel = drawLogLabels(machine, state, layout, *frame.yLog);
    } else {
        if (request.blockChart) {
            storeLabelValues(state, frame.yScale);
        } else if (request.yLabels) {
            frame.widestLabel =
                drawValueLabels(machine, state, layout, frame.yScale, request.marks);
        }
        // The zero line is left out for a block chart, and for a graph with neither a frame nor X
        // labels on the axis.
        if (!request.blockChart && (request.xLabelsOnAxis || layout.frame != FrameType::kNone)) {
            drawZeroLine(machine, state, layout, frame.yScale);
        }
    }
    frame.setUp = true;
}

void clearGraph(pc::Machine& machine, SharedState& state, GraphFrame& frame, GraphKind kind) {
    frame.setUp = false;
    // An EGA keeps its present colours; other screens go back to drawing colour 1, which has to
    // happen before drawGrid reads it below.
    if (!isEga(state)) {
        state.maxColour = 1;
        state.drawingColour = 1;
        if (state.monochromeDisplay == 1) state.maxColour = 3;
    }
    machine.text.clear();
    selectModeAgain(machine, state);
    drawFrameAndGrid(machine, state, frame, kind);
}

void blankGraphArea(pc::Machine& machine, const SharedState& state, const GraphLayout& layout) {
    const double scale = state.verticalScale;
    // Takes in the space around the frame: with the default layout at scale 1 the box runs from
    // row 193 up to row 4 and starts at pixel 24.
    machine.graphics.filledBox(8 * (layout.leftFrameColumn - 1), layout.bottomPixel + 30 * scale,
                               8 * (layout.rightFrameColumn + 2) - 1, layout.topPixel - 14, 0);
}

}  // namespace kv
