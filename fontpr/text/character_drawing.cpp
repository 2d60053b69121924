/*
 * Draws one character at a time, either dot by dot from a glyph's bit rows or by running a stroke
 * command string through the turtle. The caller moves the pen on.
 */
#include "fontpr/text/character_drawing.h"

namespace kv {

void drawBitmapCharacter(pc::Graphics& graphics, std::uint8_t code,
                         const std::optional<pc::UserGlyphTable>& user, int cellRows, double x,
                         double y, const BitmapSize& size, bool vertical, int colour) {
    const pc::CellRows rows = pc::glyphRows(code, cellRows, user);
    const auto plot = [&](double px, double py) {
        graphics.pset(px, py, colour);
        // A block grows right and up from its pixel, covering px to px + 1 and py - 1 to py.
        if (!size.blocks) return;
        graphics.pset(px + 1, py, colour);
        graphics.pset(px, py - 1, colour);
        graphics.pset(px + 1, py - 1, colour);
    };
    for (int j = 0; j < cellRows; ++j) {
        for (int i = 0; i < 8; ++i) {
            if ((rows[j] & (0x80 >> i)) == 0) continue;
            if (vertical) {
                // Glyph rows run right and columns run up: at Normal size row 2, column 3 lands at
                // (x + 2, y - 3).
                plot(x + j * size.down, y - i * size.across);
            } else {
                plot(x + i * size.across, y + j * size.down);
            }
        }
    }
}

void drawStrokeCharacter(pc::Graphics& graphics, std::string_view commands, double x, double y,
                         int s, int angle, int colour) {
    pc::TurtleState& turtle = graphics.turtle();
    turtle.scale = s;
    turtle.angle = angle;
    turtle.colour = colour;
    graphics.setLastPoint(x, y);
    graphics.draw(commands);
}

}  // namespace kv
