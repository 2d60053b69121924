#pragma once

namespace kv {

// How a bitmap character (fonts 0-3) is enlarged: each pixel of the glyph goes `across` and
// `down` pixels apart, and the pen moves on by `across` x `step`.  Every size but Normal
// draws each pixel as a block of two by two.
struct BitmapSize {
    int across = 1;
    int down = 1;
    int step = 8;
    bool blocks = false;
};

// The size of an answer: N (and anything else) Normal, H High, W Wide, B Both, D Double.
BitmapSize bitmapSize(char answer);

// S, the turtle scale of a stroke font scale 1-9: four quarter units a step.
int strokeScale(int scale);

// The pixels a stroke character (fonts 4-7, at turtle scale `s`) moves the pen on by, and
// the pixels from one line of text to the next.  The fonts past 4 are wider: font 5 by S/4,
// font 6 by S/5 and font 7 by S/2, each to the nearest whole number, and font 7 takes one
// unit more between lines.
struct StrokeMetrics {
    int advance = 8;
    int lineStep = 16;
};
StrokeMetrics strokeMetrics(char font, int s);

}  // namespace kv
