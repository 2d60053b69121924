/*
 * Paints a bounded region in a solid colour or a tile, one horizontal span at a time; the last
 * point stays where it was.
 */
#include "pc/core/dos_error.h"
#include "pc/raster/graphics.h"
#include "pc/raster/region_spans.h"

namespace kv::pc {

void Graphics::floodFill(double x, double y, const Paint& paint, int border) {
    const Tile* tile = std::get_if<Tile>(&paint);
    // A tile without rows has no colour to give, so it is refused before any pixel changes.
    if (tile != nullptr && tile->rows.empty())
        raise(err::kIllegalFunctionCall, "Graphics::floodFill");
    const int solid = tile != nullptr ? 0 : resolveColour(std::get<int>(paint));
    const int mask = display_.geometry().maxColour;
    forEachRegionSpan(
        display_, {toPixel(x), toPixel(y)}, resolveColour(border), [&](int row, int x1, int x2) {
            if (tile == nullptr) return display_.fillSpanUnchecked(row, x1, x2, solid);
            // The tile is looked up by screen position, not by distance from the seed, so
            // neighbouring spans line up.
            for (int column = x1; column <= x2; ++column)
                display_.setPixelUnchecked(column, row, tile->colourAt(column, row) & mask);
        });
}

}  // namespace kv::pc
