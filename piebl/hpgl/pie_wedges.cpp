/*
 * Writes a pie as HP-GL commands into the run's plot stream. Wedge by wedge, the pen goes to the
 * start of the arc, then to the centre for the fill, and then to the ends of the edges. The angle
 * reached so far is kept in the PlotRun, so the order of the wedges decides where each fill
 * begins.
 */
#include "piebl/hpgl/pie_wedges.h"

#include <algorithm>
#include <cmath>

namespace kv::hpgl {

namespace {

constexpr double kDegreesPerRadian = 57.29577867;
constexpr std::string_view kChordAngle = ",5;";

struct Edge {
    int x;
    int y;
};

// Adding 0.5 before floor rounds to the nearest plot unit, with halves going up: -2.5 becomes -2.
Edge edgeAt(const PlotWedge& w, double radius, Single angle) {
    return {static_cast<int>(std::floor(w.centreX + radius * std::cos(angle) + 0.5)),
            static_cast<int>(std::floor(w.centreY + radius * std::sin(angle) + 0.5))};
}

std::string at(double x, double y) { return number(x) + "," + number(y); }

}  // namespace

// One radian gives 57.2. As each sweep is cut down, their sum cannot exceed the full angle of the
// segments.
double tenthsOfDegrees(double radians) { return std::floor(radians * kDegreesPerRadian * 10) / 10; }

void plotWedges(PlotRun& run, const PlotPie& pie) {
    if (!run.on()) return;
    PlotStream& out = run.stream();
    const ChartPens& pens = run.pens();
    const bool anyExploded =
        std::any_of(pie.wedges.begin(), pie.wedges.end(), [](const auto& w) { return w.exploded; });
    if (!anyExploded) {
        out.selectPen(pens.frame);
        out.move(std::lround(pie.centreX), pie.centreY);
        out.circle(pie.circleRadius);
    }
    // Sets the pen count to just before the data pen, where nextPen goes on from for the first
    // filled wedge.
    out.setCurrentPen(pens.data - 1);
    out.selectPen(pens.frame);
    // A reference, so the additions below change the run's own angle.
    double& turned = run.turnedDegrees();
    for (std::size_t i = 0; i < pie.wedges.size(); ++i) {
        const PlotWedge& w = pie.wedges[i];
        const Edge from = edgeAt(w, pie.radius, w.start);
        const Edge to = edgeAt(w, pie.radius, w.end);
        const double sweep = tenthsOfDegrees(w.sweep);
        out.append("PU;PA" + at(from.x, from.y) + ";PD;" + std::string(kLineEnd));
        if (anyExploded) {
            // AA draws from where the pen stands, so the move to the start of the arc has to come
            // first.
            out.append("AA" + at(w.centreX, w.centreY) + "," + number(sweep) +
                       std::string(kChordAngle) + std::string(kLineEnd));
        }
        const int segment = static_cast<int>(i) + 1;
        // WG fills around the current pen position, so the pen must be at the wedge's centre
        // before it.
        out.append(fillType(segment, pie.fill == FillMode::kColours, w.exploded) + "PA" +
                   at(w.centreX, w.centreY) + std::string(kLineEnd));
        if (pie.fill != FillMode::kNone) {
            out.nextPen();
            out.append(";WG" + number(pie.radius) + "," + number(turned) + "," + number(sweep) +
                       ";" + std::string(kLineEnd));
            out.selectPen(pens.frame);
        }
        out.append("PA" + at(from.x, from.y) + ";PU;" + std::string(kLineEnd));
        out.append("PA" + at(to.x, to.y) + ";PU;" + std::string(kLineEnd));
        // With turned at 0 and sweeps of 90 and 45.5, the second wedge fills from 90 and the third
        // from 135.5.
        turned += sweep;
    }
}

}  // namespace kv::hpgl
