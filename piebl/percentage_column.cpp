/*
 * Draws a set of values as one stacked column, on the screen and in the plot stream at once.
 * segmentsOf turns the values into whole percentages, and the main loop stacks the boxes upwards,
 * handing the top of one box on as the bottom of the next. ColumnDrawing draws one segment with
 * its fill, frame and texts, then selects the pen for the next. The title comes last, and endChart
 * finishes the plot.
 */
#include "piebl/percentage_column.h"

#include <cmath>

#include "piebl/chart_labels.h"

namespace kv {

namespace {

// The percentages are whole numbers, so this leaves segments of 0 or 1 percent unfilled on the
// screen.
constexpr double kFillThreshold = 1.1;
constexpr std::size_t kLabelLength = 15;

struct ColumnDrawing {
    ChartSession& session;
    const ChartRequest& request;
    ChartScreen screen;
    // The pixel the column is placed from: the box spans 70 to 140 to its right, and values and
    // percentages end at 60.
    double left = 0;

    hpgl::PlotStream& out() { return session.plot.stream(); }

    // Each character is plotted at its own place, as the screen puts them 8 pixels apart.
    void text(double x, double y, std::string_view shown) {
        xorText(session, x, y, shown);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            out().selectPen(session.plot.pens().label);
            out().move(x + 8.0 * static_cast<double>(k), plotY(screen, y));
            out().label(shown.substr(k, 1));
        }
    }

    void segment(int i, const Segments& segments, double top, double bottom) {
        const SharedState& s = session.state;
        const std::size_t k = static_cast<std::size_t>(i - 1);
        const bool exploded = request.exploded[k];
        session.machine.graphics.box(left + 70, top, left + 140, bottom,
                                     static_cast<int>(std::lround(s.drawingColour)));
        const bool filled =
            request.fill != hpgl::FillMode::kNone && segments.percents[k] >= kFillThreshold;
        // The fill starts at the middle of the box, so the box needs some height between its
        // edges.
        if (filled && bottom - top > 1) {
            fillAsSegment(session, {left + 105, std::floor((top + bottom) / 2)}, i, request.fill);
        }

        // Plot rows count upwards, screen rows downwards. At scale 1 a box from row 120 to row 180
        // gets 199 - 120 - 8 = 71 as its plot top and 199 - 180 - 8 = 11 as its bottom.
        const double plotTop = 199 * screen.verticalScale - top - 8;
        const double plotBottom = 199 * screen.verticalScale - bottom - 8;
        const std::string fill =
            hpgl::fillType(i, request.fill == hpgl::FillMode::kColours, exploded);
        // This corner serves both calls below: the fill spreads from it and the outline starts at
        // it.
        out().move(left + 78, plotTop);
        if (request.fill != hpgl::FillMode::kNone) out().filledBox(fill, left + 148, plotBottom);
        out().selectPen(session.plot.pens().frame);
        out().outlineBox(left + 148, plotTop, left + 78, plotBottom);

        const double y = std::floor((top + bottom) / 2 - screen.cellHeight / 2);
        if (request.labels != LabelChoice::kNone) {
            if (request.labels != LabelChoice::kPercentages) {
                const std::string value = signedText(segments.values[k]);
                // Set back by 8 pixels a character, so values of different lengths end at the same
                // place.
                text(left + 60 - 8.0 * static_cast<double>(value.size()), y, value);
            }
            if (labelled(s)) text(left + 138, y, pointLabel(s, i).substr(0, kLabelLength));
            if (request.labels != LabelChoice::kValues) {
                const std::string percent =
                    "(" + numberText(static_cast<Single>(segments.percents[k])) + "%)";
                text(left + 60 - 8.0 * static_cast<double>(percent.size()), y + screen.cellHeight,
                     percent);
            }
        }
        // Moves on from the segment's own pen, not from the frame or label pen selected last,
        // because selectPen leaves the current pen number alone.
        out().nextPen();
    }
};

}  // namespace

void drawPercentageColumn(ChartSession& session, const ChartRequest& request,
                          ColourCycle& colours) {
    SharedState& s = session.state;
    ColumnDrawing column{session, request, chartScreenOf(s),
                         static_cast<double>(request.columnLeft)};
    const Segments segments = segmentsOf(request.values);
    hpgl::PlotStream& out = column.out();
    out.append(";SR .875,2;" + std::string(hpgl::kLineEnd));
    if (s.screenMaxX == 319 && s.settingTexts[text_setting::kPlotterKind] == "G") {
        // Kept in the shared state, so later size commands use this width until it is set again.
        s.plotter.characterWidth = 1.75F;
        out.characterSize();
    }
    out.setCurrentPen(session.plot.pens().data);
    out.selectPen(session.plot.pens().data);

    const double v = column.screen.verticalScale;
    double bottom = 180 * v;
    for (int i = 1; i <= segments.count(); ++i) {
        // One percent is 1.5 pixels at scale 1, so 40 percent from row 180 reaches row 120.
        // Rounded shares need not add up to 100: three equal values give 33 each, and the column
        // ends at row 31.5.
        const double top = bottom - segments.percents[static_cast<std::size_t>(i - 1)] * v * 1.5;
        column.segment(i, segments, top, bottom);
        // The same threshold as the fill, so an unfilled segment uses up no colour.
        if (request.fill == hpgl::FillMode::kColours &&
            segments.percents[static_cast<std::size_t>(i - 1)] >= kFillThreshold) {
            s.drawColour = nextColourIndex(s.drawColour, s, colours);
        }
        bottom = top;
    }

    const std::string& title = s.bank.memories[static_cast<std::size_t>(request.memory)].title;
    // Centred on the middle of the box. With left 0 and 10 characters, 105 / 8 + 1 - 5 = 9.125
    // gives column 9; a long title is held at column 1.
    const int titleColumn = std::max(
        1, static_cast<int>(std::lround((column.left + 105) / 8 + 1 - title.size() / 2.0)));
    session.machine.text.putText(24, titleColumn, title);
    out.selectPen(session.plot.pens().label);
    out.move(8.0 * titleColumn, 3.0 * s.plotter.output + 8);
    out.label(title);
    session.plot.endChart();
}

}  // namespace kv
