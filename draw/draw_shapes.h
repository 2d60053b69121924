#pragma once

#include "pc/raster/graphics.h"

namespace kv {

// The shapes of the drawing tools, drawn in `colour`.  (x, y) is the cursor and (x0, y0) the
// anchor; f is the horizontal factor (2 on a 640-pixel screen) and k the vertical scale.
struct ShapeScale {
    double f = 1;
    double k = 1;
};

enum class LineType { kSolid, kDotted, kLines };
enum class FrameType { kSolid, kShadow, kLines };

// A tool line of `size`.  False when a thick solid line was slanted: only the thin line is
// drawn and the caller sounds the error beep.
bool drawToolLine(pc::Graphics& graphics, LineType type, int size, double x, double y, double x0,
                  double y0, ShapeScale scale, int colour);

// How many steps a dotted line from (x, y) to (x0, y0) is divided into; odd steps are dashes.
int dottedLineSteps(double x, double y, double x0, double y0);

void drawFrame(pc::Graphics& graphics, FrameType type, int size, double x, double y, double x0,
               double y0, ShapeScale scale, int colour);
// The shadow a shadow frame gets when it ends with the cursor right of and below the anchor.
void drawFrameShadow(pc::Graphics& graphics, double x, double y, double x0, double y0,
                     ShapeScale scale, int colour);

// The circle tool's radius for the cursor at (x, y) round the centre (cx, cy).
double circleRadius(double cx, double cy, double x, double y);
// The aspect after "+" (up) or "-": steps of 0.1 up to 0.6, of 0.3 above; never below 0.1.
double nextAspect(double aspect, bool up);
// The aspect a circle starts with: round on the screen's pixels.
double startingAspect(int width, int height);

}  // namespace kv
