#pragma once

#include <string_view>

#include "pc/machine/machine.h"

namespace kv {

// Text at any pixel, 8 pixels a character, for the labels and symbols that stand on points
// rather than in text cells.  Only the lit pixels of each glyph are drawn, so the graph
// shows between the strokes.  The cells are as high as the screen's text cells.
void drawPixelText(pc::Machine& machine, int x, int y, std::string_view text, int colour);

}  // namespace kv
