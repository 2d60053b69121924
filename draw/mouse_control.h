#pragma once

#include "draw/draw_session.h"

namespace kv {

// What one look at the mouse found.
struct MouseEvents {
    bool leftClick = false;
    bool rightClick = false;  // taken as Esc
    bool moved = false;
};

// Starts the mouse through the menu line (the pointer on the cursor) and switches the key
// labels to the mouse's: "Right" ends a tool, "Left butn" fixes a point.
void switchMouseOn(DrawSession& draw);
// The labels of the keys again; the mouse is left alone until it is switched on again.
void switchMouseOff(DrawSession& draw);

// One look at the mouse, while it is on and not suspended: the mickey ratio follows the
// increment, a press of the left button is noted with a 5000 Hz tone, one of the right with
// 3000 Hz, and the cursor follows the pointer (unless `follow` is false).
MouseEvents pollMouse(DrawSession& draw, bool follow = true);

// Keeps the pointer where a carried block fits, or gives it the whole screen again when the
// carried size is 0.
void limitMouseRange(DrawSession& draw);

}  // namespace kv
