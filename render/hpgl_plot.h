#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/decoded.h"

namespace kv::render {

// A point in plotter units (1/40 mm), y upwards.
struct PlotPoint {
    double x = 0;
    double y = 0;
};

// What a pen drew: lines, filled areas and labels, each with its pen number (1 up).
struct PlotStroke {
    int pen;
    std::vector<PlotPoint> points;
};
struct PlotFill {
    int pen;
    std::vector<PlotPoint> outline;
};
struct PlotLabel {
    int pen;
    PlotPoint at;  // the lower left corner of the first character
    std::string text;
    double width;  // of a character, plotter units
    double height;
    double angle;  // degrees, counter-clockwise
};

// The page of a plot: everything drawn, the part of the paper it is shown on and how many
// pixels a plotter unit is when it is drawn as a picture.
struct Plot {
    std::vector<PlotStroke> strokes;
    std::vector<PlotFill> fills;
    std::vector<PlotLabel> labels;
    PlotPoint low;   // lower left corner of the paper shown
    PlotPoint high;  // upper right
    double pixelsPerUnit = 0.1;
    UnknownCommands unknown;
};

// Decodes HP-GL: IN, DF, IP, SC, SP, PU, PD, PA, PR, CI, AA, AR, EA, ER, RA, RR, EW, WG, FT,
// LB with the terminator DT sets, SI, SR, DI, DR, CP, and the settings that change nothing
// drawn (IM, PS, RO, VS, LT, PT, SL, CS, CA, SS, SA, device controls ESC . x).  Hatched fills
// become strokes; solid fills are filled outlines.  Other mnemonics are listed as unknown and
// stepped over with their numbers.  A label without its terminator is damaged.
//
// The paper shown is the P1-P2 area grown to all that was drawn; a plot scaled with SC is
// drawn at one pixel a user unit of its first scaling (the suite plots in screen pixels).
Decoded<Plot> decodeHpgl(std::string_view text);

}  // namespace kv::render
