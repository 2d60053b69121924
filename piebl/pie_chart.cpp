/*
 * Draws a pie chart with labels, legend and titles, on the screen and as plotter commands. drawPie
 * works out the segments and the frame, then calls wedge for the segments in order; wedge draws
 * the outline and fill and passes on to labels and legend. The texts push `lowest` down as they
 * are placed, and title reads it afterwards, so the title must follow the last wedge. The
 * plotter's own wedges come after the titles, from the geometry that plotPie collects. The
 * screen's colour index and the plotter's current pen are shared state that moves on from segment
 * to segment.
 */
#include "piebl/pie_chart.h"

#include <algorithm>
#include <cmath>

#include "piebl/chart_labels.h"
#include "piebl/hpgl/pie_wedges.h"

namespace kv {

namespace {

// Segment 1 starts at angle 0, which has no sign to turn; the small addition makes its negated
// start truly negative.
constexpr double kArcStartSlack = 0.0001;
// Percentages are whole, so a segment needs at least 2 percent to be filled on the screen.
constexpr double kFillThreshold = 1.1;

struct PieDrawing {
    ChartSession& session;
    const ChartRequest& request;
    ColourCycle& colours;
    ChartScreen screen;
    Segments segments;
    PieFrame frame;
    double lowest = 0;  // the lowest pixel row a label or legend text reaches

    hpgl::PlotStream& out() { return session.plot.stream(); }
    int labelPen() const { return session.plot.pens().label; }
    char plotterKind() const {
        const std::string& kind = session.state.settingTexts[text_setting::kPlotterKind];
        // An empty setting counts as kind G.
        return kind.empty() ? 'G' : kind.front();
    }
    bool exploded(int i) const { return request.exploded[static_cast<std::size_t>(i - 1)]; }
    bool filled(int i) const {
        return request.fill != hpgl::FillMode::kNone &&
               segments.percents[static_cast<std::size_t>(i - 1)] >= kFillThreshold;
    }

    // A text at a pixel place on the screen and, with the plotter, at the same place there.
    void text(double x, double y, std::string_view shown) {
        xorText(session, x, y, shown);
        out().selectPen(labelPen());
        out().move(x, plotY(screen, y));
        out().label(shown);
        // y is the top of the text, so adding the cell height gives the first pixel row below it.
        lowest = std::max(lowest, y + screen.cellHeight);
    }

    void labels(int i, double mid) {
        if (request.labels == LabelChoice::kNone) return;
        // The anchor depends on the label choice as well, since one line of text stands at a
        // different height from two.
        const PixelPoint anchor = labelAnchor(frame, screen, mid, exploded(i), request.labels,
                                              {session.plot.on(), plotterKind()});
        const std::size_t k = static_cast<std::size_t>(i - 1);
        std::vector<std::string> lines;
        if (request.labels != LabelChoice::kPercentages)
            lines.push_back(signedText(segments.values[k]));
        if (request.labels != LabelChoice::kValues) {
            lines.push_back(signedText(static_cast<Single>(segments.percents[k])) + "%");
        }
        // On the right half a text begins at the anchor; on the left half it ends there. A text of
        // 4 characters on the left therefore starts 32 pixels before the anchor, and each line is
        // set back by its own length.
        const bool rightHalf = std::cos(mid) >= 0;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const double width = 8.0 * static_cast<double>(lines[line].size());
            text(rightHalf ? anchor.x : anchor.x - width,
                 anchor.y + screen.cellHeight * static_cast<double>(line), lines[line]);
        }
    }

    void legend(int i) {
        const SharedState& s = session.state;
        const LegendEntry e = legendEntry(frame, screen, i);
        session.machine.graphics.box(e.left, e.top, e.right, e.bottom,
                                     static_cast<int>(std::lround(s.drawingColour)));
        if (filled(i)) fillAsSegment(session, e.fill, i, request.fill);

        const double y1 = plotY(screen, e.top);
        const double y2 = plotY(screen, e.bottom);
        // Comes before the plot fill, which is drawn with the pen selected here. When the pens
        // wrap, the screen's colour index restarts with them; this segment's wedge and legend box
        // are already filled on the screen, so the reset shows from the next fill on.
        if (out().nextPen()) session.state.drawColour = 1;
        // The plotter's box is filled whatever the segment's size; the percentage threshold
        // applies to the screen fill.
        if (request.fill != hpgl::FillMode::kNone) {
            out().append(hpgl::fillType(i, request.fill == hpgl::FillMode::kColours, exploded(i)));
            out().move(e.right, y1);
            out().append("RA" + hpgl::number(e.left) + "," + hpgl::number(y2) + ";");
        }
        // Needed even after a fill: outlineBox starts at this corner, and without a fill no move
        // has been made yet.
        out().move(e.right, y1);
        out().outlineBox(e.left, y1, e.right, y2);

        const std::string all = legendText(s, i);
        // On a 40-column screen the width falls to 0 when the pie's centre reaches pixel 160,
        // which a long second value can cause; at least one character is kept.
        const auto width = static_cast<std::size_t>(std::max(1, legendTextWidth(frame, screen)));
        std::vector<std::string> rows{all.substr(0, width)};
        // Below 10 segments an entry has two text rows, so the rest of a long text fits under the
        // first part. From 10 on the next row belongs to the next entry, and the text is cut.
        if (segments.count() < 10 && all.size() > width) rows.push_back(all.substr(width));
        out().append(";SR .875,2;");
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = e.textRow + static_cast<int>(r);
            // An entry low on the screen loses the rows that would fall below the last text row.
            if (row > pc::TextScreen::kRows) break;
            session.machine.text.putText(row, e.textColumn, rows[r]);
            out().selectPen(labelPen());
            // The plotter's text stands on the box's lower edge, as it stands beside the box
            // on the screen.
            out().move(8.0 * (e.textColumn - 1), y2 - screen.cellHeight * static_cast<double>(r));
            out().label(rows[r]);
            // Text rows count from 1, so row times the cell height is the first pixel row below
            // this text.
            lowest = std::max(lowest, row * screen.cellHeight);
        }
    }

    void wedge(int i) {
        SharedState& s = session.state;
        const double mid = segments.midAngle(i);
        const PixelPoint centre = exploded(i) ? explodedCentre(frame, screen, mid)
                                              : PixelPoint{frame.centreX, frame.centreY};
        // `running` has one element more than the other lists: segment i lies between running[i -
        // 1] and running[i], so i is not reduced here.
        const std::size_t k = static_cast<std::size_t>(i);
        session.machine.graphics.ellipse(
            centre.x, centre.y, frame.radius, static_cast<int>(std::lround(s.drawingColour)), {},
            -(segments.running[k - 1] + kArcStartSlack), -segments.running[k]);
        if (filled(i)) fillAsSegment(session, fillPoint(frame, screen, mid), i, request.fill);
        labels(i, mid);
        legend(i);
        // The colour moves on after the legend, so that the wedge and its legend box are filled
        // alike. An unfilled segment uses up no colour.
        if (filled(i) && request.fill == hpgl::FillMode::kColours) {
            s.drawColour = nextColourIndex(s.drawColour, s, colours);
        }
    }

    // The memory's title centred on the pie a row below the lowest text, the subtitle under it.
    void title(const std::string& memoryTitle) {
        const SharedState& s = session.state;
        const double c = screen.cellHeight;
        // `lowest` is the first pixel row below the texts; the title takes the row after it.
        const int row =
            std::clamp(static_cast<int>((lowest - 1) / c) + 2, 18, pc::TextScreen::kRows - 2);
        const std::string subtitle = s.bank.labels[label::kXAxisTitle];
        const auto columnOf = [&](const std::string& shown) {
            // Pixels become columns counted from 1. With the centre at 176 and 10 characters, 22 +
            // 1 - 5 gives column 18, so the text covers pixels 136 to 216.
            return std::max(
                1, static_cast<int>(std::lround(frame.centreX / 8 + 1 - shown.size() / 2.0)));
        };
        session.machine.text.putText(row, columnOf(memoryTitle), memoryTitle);
        session.machine.text.putText(row + 1, columnOf(subtitle), subtitle);
        out().append(plotterKind() == 'G' ? ";SR 1.9,2.0;" : ";SR .875,2.0;");
        out().selectPen(labelPen());
        out().move(8.0 * (columnOf(memoryTitle) - 1), plotY(screen, (row - 1) * c));
        out().label(memoryTitle);
        // The title has a size of its own; the stored character size is put back before the
        // subtitle is written.
        out().append(";SR" + hpgl::number(s.plotter.characterWidth) + "," +
                     hpgl::number(s.plotter.characterHeight) + ";");
        out().selectPen(labelPen());
        out().move(8.0 * (columnOf(subtitle) - 1), plotY(screen, row * c));
        out().label(subtitle);
    }

    // The plotter's pie uses the frame's horizontal centre but fixed rows of its own, counted
    // upwards. A pulled-out wedge takes the screen's moved centre and turns its row over: on a
    // 200-line screen, row 99 becomes 100.
    hpgl::PlotPie plotPie() const {
        hpgl::PlotPie pie;
        const bool tall = screen.verticalScale > 1;
        pie.centreX = std::lround(frame.centreX);
        pie.centreY = tall ? 190 : 99;
        pie.radius = 60.0 * screen.textColumns / 40;
        pie.circleRadius = tall ? 120 : pie.radius;
        pie.fill = request.fill;
        for (int i = 1; i <= segments.count(); ++i) {
            hpgl::PlotWedge w;
            w.centreX = pie.centreX;
            w.centreY = pie.centreY;
            if (exploded(i)) {
                const PixelPoint c = explodedCentre(frame, screen, segments.midAngle(i));
                w.centreX = c.x;
                w.centreY = 199 * screen.verticalScale - c.y - (tall ? 7 : 0);
            }
            w.start = segments.running[static_cast<std::size_t>(i - 1)];
            w.end = segments.running[static_cast<std::size_t>(i)];
            w.sweep = segments.angles[static_cast<std::size_t>(i - 1)];
            w.exploded = exploded(i);
            pie.wedges.push_back(w);
        }
        return pie;
    }
};

}  // namespace

void drawPie(ChartSession& session, const ChartRequest& request, ColourCycle& colours) {
    const SharedState& s = session.state;
    PieDrawing pie{session, request, colours, chartScreenOf(s), segmentsOf(request.values), {}, 0};
    const DataMemory& memory = s.bank.memories[static_cast<std::size_t>(request.memory)];
    // The length of the second value's text decides how far right the pie stands. The frame is
    // filled in here because it needs the finished screen and segment count.
    pie.frame = pieFrameOf(pie.screen, signedText(memory.values[2]), pie.segments.count());
    // Even if the labels end higher up, the title starts no higher than row 19.
    pie.lowest = 18 * pie.screen.cellHeight;

    pie.out().append("\x1b.Y" + std::string(hpgl::kLineEnd));
    const int n = pie.segments.count();
    // This radius at angle 0 is the border between the last segment and the first. With both
    // pulled out, no wedge is left in place along it.
    if (!(pie.exploded(1) && pie.exploded(n))) {
        session.machine.graphics.line(pie.frame.centreX, pie.frame.centreY,
                                      pie.frame.centreX + pie.frame.radius, pie.frame.centreY,
                                      static_cast<int>(std::lround(s.drawingColour)));
    }
    // Sets the plotter's units before the first coordinate is written.
    pie.out().rescale();
    for (int i = 1; i <= n; ++i) pie.wedge(i);

    pie.title(memory.title);
    // When the chart program writes the plot file, the texts and legend go out here and the wedges
    // start with an empty buffer.
    session.plot.flush();
    hpgl::plotWedges(session.plot, pie.plotPie());
    // Replaces the units that the chart's coordinates are given in, so it has to follow the last
    // of them.
    pie.out().append(";SC0,719,0,347;");
    session.plot.endChart();
}

}  // namespace kv
