#pragma once

#include "draw/draw_session.h"

namespace kv {

// T: the font and the source of the text (the keyboard, or a ".KVT" file whose full name goes
// into settings string 7), then the font program writes it on the picture and comes back.
void startFontText(DrawSession& draw);

}  // namespace kv
