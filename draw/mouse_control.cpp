/*
 * Ties the mouse to the drawing cursor: presses become click events and pointer movement becomes
 * cursor moves. The last pointer position is kept in the session, so movement is judged against
 * the previous poll and not against the cursor. The range depends on the size of a carried block
 * and has to be set again when that size changes.
 */
#include "draw/mouse_control.h"

#include <cmath>

#include "draw/cursor_moves.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

int rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void switchMouseOn(DrawSession& draw) {
    draw.input.menu().startMouse({rounded(draw.cursor.x), rounded(draw.cursor.y), 0, 0});
    draw.labels.exit = "Right";
    draw.labels.fix = "Left butn";
    draw.labels.move = "mouse.";
    draw.mouseConfirmed = true;
}

void switchMouseOff(DrawSession& draw) {
    draw.state.mouseInUse = 0;
    draw.labels = DrawLabels{};
}

MouseEvents pollMouse(DrawSession& draw, bool follow) {
    MouseEvents events;
    if (!draw.mouseOn() || draw.mouseSuspended) return events;
    pc::Mouse& mouse = draw.machine.mouse;
    const int ratio = 100 - draw.state.drawing.increment;
    mouse.setMickeyRatio(ratio, ratio);
    if (mouse.presses(0).count > 0) {
        events.leftClick = true;
        sound(draw.machine, tones::kAcknowledge);
    }
    if (mouse.presses(1).count > 0) {
        events.rightClick = true;
        sound(draw.machine, tones::kRefusedKey);
    }
    const pc::Mouse::Status status = mouse.status();
    // The pointer is followed when it moves, so a cursor kept off the edge by its limits
    // does not sound its tone again at every look.
    const bool moved = status.x != draw.pointerX || status.y != draw.pointerY;
    // The position is noted even when the cursor is not to follow, so the next poll does not take
    // that movement for a new one.
    draw.pointerX = status.x;
    draw.pointerY = status.y;
    if (follow && moved) {
        events.moved = true;
        moveCursorTo(draw, status.x, status.y);
    }
    return events;
}

void limitMouseRange(DrawSession& draw) {
    pc::Mouse& mouse = draw.machine.mouse;
    // With maxX() at 319 and a block 40 wide, x runs from 0 to 279.
    mouse.setHorizontalRange(0, rounded(draw.maxX() - draw.carriedWidth));
    mouse.setVerticalRange(0, rounded(199 * draw.k() - draw.carriedHeight));
}

}  // namespace kv
