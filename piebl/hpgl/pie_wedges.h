#pragma once

#include <vector>

#include "piebl/hpgl/plot_run.h"

namespace kv::hpgl {

// One wedge of a pie, in plot units (y upward).
struct PlotWedge {
    double centreX = 0;
    double centreY = 0;
    Single start = 0;  // radians, counter-clockwise from the positive x axis
    Single end = 0;
    double sweep = 0;  // the segment's own angle, radians
    bool exploded = false;
};

struct PlotPie {
    double centreX = 0;
    double centreY = 0;
    double circleRadius = 0;  // of the one circle a pie without a pulled-out segment gets
    double radius = 0;        // of the wedges
    FillMode fill = FillMode::kPatterns;
    std::vector<PlotWedge> wedges;
};

// Degrees cut down to tenths, as the arc and wedge commands take them.
double tenthsOfDegrees(double radians);

// The wedges: a pie without a pulled-out segment is outlined by one circle; with one, each
// wedge draws its own arc.  Each wedge is filled (unless the fill is none) and its radius
// lines drawn.
void plotWedges(PlotRun& run, const PlotPie& pie);

}  // namespace kv::hpgl
