/*
 * Moves the graphic cursor, holds it within the drawing area and tells the active tool.
 */
#include "draw/cursor_moves.h"

#include "draw/draw_screen.h"
#include "shared/program/tones.h"

namespace kv {

int keepCursorOnScreen(DrawSession& draw) {
    GraphicCursor& c = draw.cursor;
    int corrections = 0;
    // What a tool carries narrows the range: with maximum x 639 and a carried width of 30, the
    // cursor stops at 606.
    const double right = draw.maxX() - 3 - draw.carriedWidth;
    const double bottom = 195 * draw.k() - draw.carriedHeight;
    if (c.x > right) {
        c.x = right;
        ++corrections;
    }
    if (c.x < 4) {
        c.x = 3;
        ++corrections;
    }
    if (c.y < 3) {
        c.y = 3;
        ++corrections;
    }
    if (c.y > bottom) {
        c.y = bottom;
        ++corrections;
    }
    return corrections;
}

void moveCursorTo(DrawSession& draw, double x, double y) {
    GraphicCursor& c = draw.cursor;
    c.hide(draw.machine.graphics);
    // The old place is stored before the change because a carried block is taken off there. The
    // limits come before moved(), so the tool draws at the corrected place.
    c.previousX = c.x;
    c.previousY = c.y;
    c.x = x;
    c.y = y;
    for (int i = keepCursorOnScreen(draw); i > 0; --i) sound(draw.machine, tones::kLimit);
    if (draw.tool) draw.tool->moved();
    c.show(draw.machine.graphics);
    showStatusLine(draw);
}

}  // namespace kv
