#pragma once

#include "draw/draw_session.h"

namespace kv {

// Puts the cursor at (x, y) within the limits (a 4000 Hz tone for each correction), the old
// place remembered as the previous position, and lets the active tool follow.  The status
// line shows the new place.
void moveCursorTo(DrawSession& draw, double x, double y);

// The limits alone: x within 3 ... maximum x - 3 - the carried width, y within 3 ... 195k -
// the carried height.  Returns the number of corrections made.
int keepCursorOnScreen(DrawSession& draw);

}  // namespace kv
