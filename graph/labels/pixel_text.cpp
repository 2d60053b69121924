/*
 * Paints text pixel by pixel from the glyph rows, so a label can stand at any point and not just
 * in a text cell.
 */
#include "graph/labels/pixel_text.h"

#include <cstdint>
#include <optional>

#include "pc/raster/coordinates.h"
#include "pc/text/glyphs.h"

namespace kv {

void drawPixelText(pc::Machine& machine, double x, double y, std::string_view text, int colour) {
    const int height = machine.text.cellHeight();
    const int left = pc::toPixel(x);
    const int top = pc::toPixel(y);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast keeps character codes above 127 from turning negative where char is signed.
        const pc::CellRows rows =
            pc::glyphRows(static_cast<std::uint8_t>(text[i]), height, std::nullopt);
        const int cellLeft = left + 8 * static_cast<int>(i);
        for (int r = 0; r < height; ++r) {
            for (int b = 0; b < 8; ++b) {
                // The highest bit is the leftmost pixel: a row of 0xC0 lights the first two.
                const bool lit = (rows[static_cast<std::size_t>(r)] & (0x80 >> b)) != 0;
                machine.graphics.pset(cellLeft + b, top + r, lit ? colour : 0);
            }
        }
    }
}

}  // namespace kv
