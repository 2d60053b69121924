#pragma once

#include <string>

#include "pc/display/display.h"
#include "render/hpgl_plot.h"

namespace kv::render {

// Where a plot's paper lies on a picture of it: the size in pixels and the mapping of plotter
// units onto it (y turned downwards).  The raster and the SVG drawing share it, so both show
// the strokes at the same places.
struct PlotView {
    int width = 1;
    int height = 1;
    double scale = 0.1;  // pixels a plotter unit
    PlotPoint low;
    PlotPoint high;

    double x(PlotPoint p) const { return (p.x - low.x) * scale; }
    double y(PlotPoint p) const { return (high.y - p.y) * scale; }
};

// The view of a plot at its own scale, shrunk when it would be larger than a big poster.
PlotView viewOf(const Plot& plot);

// The pens' colours on white paper: entry 0 the paper, pens 1-8 black, red, green, blue,
// magenta, cyan, orange and brown; pen 9 is pen 1 again.
int penColourIndex(int pen);
pc::Rgb penColour(int pen);

// The plot drawn as a picture: one-pixel strokes, filled areas and labels in the adapter's
// 8 × 8 characters stretched to the label's size.
pc::IndexedFrame rasterisePlot(const Plot& plot);

// The plot as an SVG drawing of the same size and places.
std::string plotToSvg(const Plot& plot);

}  // namespace kv::render
