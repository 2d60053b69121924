/*
 * Works out how far apart characters and lines stand, from the size letter of a bitmap font or the
 * turtle scale of a stroke font.
 */
#include "fontpr/text/text_metrics.h"

#include <cmath>

namespace kv {

BitmapSize bitmapSize(char answer) {
    switch (answer) {
        case 'H': return {1, 2, 9, true};
        case 'W': return {2, 1, 8, true};
        case 'B': return {2, 2, 9, true};
        case 'D': return {4, 4, 8, true};
        default: return {1, 1, 8, false};
    }
}

int strokeScale(int scale) { return 4 * scale; }

StrokeMetrics strokeMetrics(char font, int s) {
    const double units = s / 4.0;
    double extraWidth = 0;
    int extraLine = 0;
    switch (font) {
        case '5': extraWidth = s / 4.0; break;
        case '6': extraWidth = s / 5.0; break;
        case '7':
            extraWidth = s / 2.0;
            extraLine = 1;
            break;
        default: break;
    }
    // Widths are counted in units of 8 pixels. Font 5 at s = 12 has 3 units plus 3 extra, an
    // advance of 48; its height is 3 plus 1.5 rounded to 2, a line step of 40.
    const auto width = static_cast<int>(std::lround(units + std::lround(extraWidth)));
    const auto height = static_cast<int>(std::lround(units + std::lround(s / 8.0)));
    return {8 * width, 8 * (height + extraLine)};
}

}  // namespace kv
