/*
 * Draws text pixel by pixel from the glyph bitmaps, advancing x by one 8-pixel cell per character.
 */
#include "graph/types/pixel_text.h"

#include "pc/text/glyphs.h"

namespace kv {

void drawPixelText(pc::Machine& machine, int x, int y, std::string_view text, int colour) {
    const int height = machine.text.cellHeight();
    for (const char c : text) {
        const pc::CellRows rows = pc::glyphRows(static_cast<std::uint8_t>(c), height, std::nullopt);
        for (int row = 0; row < height; ++row) {
            for (int bit = 0; bit < 8; ++bit) {
                // The highest bit is the leftmost pixel: bit 0 tests 0x80, bit 7 tests 0x01.
                if (rows[static_cast<std::size_t>(row)] & (0x80 >> bit))
                    machine.graphics.pset(x + bit, y + row, colour);
            }
        }
        x += 8;
    }
}

}  // namespace kv
