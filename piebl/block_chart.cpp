/*
 * Settles colours and fill patterns in the shared state, tests the input, then hands one block
 * chart to either the tall or the short set of drawing routines. The point count and scale step
 * are tested before the layout is used, because sizes are divided by the one and block heights by
 * the other. The room is drawn before the rows, which read the floor position and block colour
 * held in the BlockDrawing.
 */
#include "piebl/block_chart.h"

#include <cmath>

#include "piebl/block_drawing.h"
#include "piebl/chart_messages.h"

namespace kv {

namespace {

namespace cm = chart_message;

constexpr int kFewestPoints = 4;
constexpr int kMostPoints = 12;

int rounded(double x) { return static_cast<int>(std::lround(x)); }

// The refusal beep, `message` on a cleared screen, one key.
void refuse(ChartSession& session, int message) {
    session.beep();
    session.machine.text.clear();
    session.machine.text.writeRow(1, session.message(message));
    session.machine.readKey();
}

}  // namespace

int BlockDrawing::drawingColour() const { return rounded(session.state.drawingColour); }

void BlockDrawing::line(double x1, double y1, double x2, double y2, int c) {
    session.machine.graphics.line(x1, y1, x2, y2, c);
}

void BlockDrawing::lineTo(double x, double y, int c) {
    const pc::Point from = session.machine.graphics.lastPoint();
    session.machine.graphics.line(from.x, from.y, x, y, c);
}

void BlockDrawing::showOnRowOne(std::string_view text) { session.machine.text.writeRow(1, text); }

// A negative reading becomes 0, so callers can plot the result as a colour or test it against 0.
int BlockDrawing::cellPixel(int x, int y) const {
    return std::max(0, session.machine.display.pixel(x, y));
}

void drawBlockChart(ChartSession& session) {
    SharedState& s = session.state;
    pc::Machine& machine = session.machine;
    if (!isEga(s)) {
        s.drawColour = 3;
        session.patterns = readFillPatterns(machine.files, false);
    }
    if (isEga(s) && s.monochromeDisplay == 1) {
        s.drawingColour = 15;
        s.egaBackground = 0;
        s.maxColour = 15;
        machine.display.setEgaColours(rounded(s.egaForeground), 0);
    }
    // The cap is written back to the shared state, so a count of 20 stays 12 after the chart.
    if (s.pointCount > kMostPoints) s.pointCount = kMostPoints;
    machine.text.clear();
    if (s.pointCount < kFewestPoints) return refuse(session, cm::kTooFewPoints);
    // Written as a negation so that a step that is not a number is refused along with zero and
    // negative ones.
    if (!(s.settingNumbers[9] > 0)) return refuse(session, cm::kNoScaleStep);

    BlockDrawing chart{session, blockLayoutOf(s), periodLabelTable(s)};
    chart.colour = rounded(s.maxColour);
    machine.text.hideKeyLine();
    machine.text.clear();
    if (chart.layout.tall) {
        if (s.monochromeDisplay == 1) session.patterns = readFillPatterns(machine.files, true);
        drawTallRoom(chart);
        drawTallRows(chart);
    } else {
        drawShortRoom(chart);
        drawShortRows(chart);
    }
}

}  // namespace kv
