#pragma once

#include <optional>
#include <string_view>

#include "pc/raster/image.h"
#include "piebl/chart_session.h"
#include "piebl/pie_geometry.h"

namespace kv {

// The picture a second chart is drawn over: the second display page on EGA, a copy of the
// screen on CGA.
struct KeptPicture {
    std::optional<pc::Image> copy;
};

void keepPicture(ChartSession& session, KeptPicture& kept);

// The graphics screen of a chart: cleared, or with the kept picture back under it.
void setUpChartScreen(ChartSession& session, const KeptPicture& kept, bool overKept);

// The screen the dialogue is shown on: the 80 columns it is laid out for.
void showDialogueScreen(ChartSession& session);

// Text at a pixel place, one character at a time, each combined with the screen by
// exclusive-or; a character that would stand off the screen is left out.
void xorText(ChartSession& session, double x, double y, std::string_view text);

// Where the plotter has a screen row y: its y axis runs upward from the screen's foot.
double plotY(const ChartScreen& screen, double y);

// Whether the colour fills on a 350-line screen have gone past colour 15 once already.
struct ColourCycle {
    bool wrapped = false;
};

// The next colour a colour fill takes after `index`.
int nextColourIndex(int index, const SharedState& state, ColourCycle& cycle);

// Fills around `seed` as segment `segment` (1-based) is filled: its pattern, or the current
// colour of the colour fills, bounded by the drawing colour.
void fillAsSegment(ChartSession& session, PixelPoint seed, int segment, hpgl::FillMode fill);

}  // namespace kv
