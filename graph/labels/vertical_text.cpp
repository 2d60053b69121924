/*
 * Plots text upwards one lit pixel at a time and uses that for the title beside the Y axis.
 * drawYAxisTitle gets a text column and a start point from yAxisTitlePlace, clears a strip
 * reckoned from that column, then draws into it. The clearing comes first because unlit glyph
 * pixels are skipped and would let an older title show through.
 */
#include "graph/labels/vertical_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "graph/colour/colour_drawing.h"
#include "pc/raster/coordinates.h"
#include "pc/text/glyphs.h"

namespace kv {

namespace {

constexpr int kLowestColumn = 2;
constexpr int kHighestColumn = 78;

}  // namespace

void drawVerticalText(pc::Machine& machine, std::string_view text, double x0, double y0,
                      int colour) {
    const int height = machine.text.cellHeight();
    // The start is rounded once: rounding each pixel of a start half-way between two rows
    // would put two of a glyph's columns on one row.
    const int left = pc::toPixel(x0) - 9;
    int bottom = pc::toPixel(y0);
    for (const char c : text) {
        const pc::CellRows rows = pc::glyphRows(static_cast<std::uint8_t>(c), height, std::nullopt);
        for (int r = 0; r < height; ++r) {
            for (int b = 0; b < 8; ++b) {
                // Bit 0x80 is the glyph's leftmost pixel, so b = 0 lands on the lowest row of the
                // turned character.
                if ((rows[static_cast<std::size_t>(r)] & (0x80 >> b)) == 0) continue;
                machine.graphics.pset(left + r, bottom - b, colour);
            }
        }
        bottom -= 8;
    }
}

YAxisTitlePlace yAxisTitlePlace(const GraphLayout& layout, const VerticalUnits& units,
                                int widestLabel, int length) {
    YAxisTitlePlace place;
    place.column = layout.yLabelsRight ? layout.rightFrameColumn + widestLabel + 4
                                       : layout.leftFrameColumn - widestLabel + 4;
    place.column = std::clamp(place.column, kLowestColumn, kHighestColumn);
    place.x0 = 8 * place.column - 6 + (layout.yLabelsRight ? 3 : 0);
    // With top 20, bottom 160 and 10 characters, y0 is 20 + (140 + 70) / 2 = 125, and the title
    // covers rows 125 up to 46.
    place.y0 = layout.topPixel + (layout.bottomPixel - layout.topPixel + 7 * length) * 0.5;
    if (place.y0 > 188 * units.scale) place.y0 = 190 * units.scale;
    return place;
}

void drawYAxisTitle(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                    int widestLabel, std::string_view title) {
    const YAxisTitlePlace place =
        yAxisTitlePlace(layout, unitsOf(state), widestLabel, static_cast<int>(title.size()));
    // Column 10 clears from x 63 to x 79.
    const int stripLeft = 8 * place.column - 17;
    machine.graphics.filledBox(stripLeft, layout.topPixel - 14, 8 * place.column - 1,
                               layout.bottomPixel + 28, 0);
    drawVerticalText(machine, title, place.x0, place.y0, colourNumber(state.egaForeground));
}

}  // namespace kv
