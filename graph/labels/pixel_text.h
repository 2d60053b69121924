#pragma once

#include <string_view>

#include "pc/machine/machine.h"

namespace kv {

// Text at a pixel position rather than in a text cell, in the screen's own characters, 8
// pixels a character: labels that stand at a point.  Each cell is painted whole, the glyph in
// `colour` and the rest in 0, as a character printed in a text cell is, so a label written
// again over an old one replaces it.  Pixels off the screen are left out.
void drawPixelText(pc::Machine& machine, double x, double y, std::string_view text, int colour);

}  // namespace kv
