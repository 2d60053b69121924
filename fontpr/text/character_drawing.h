#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "fontpr/text/text_metrics.h"
#include "pc/raster/graphics.h"
#include "pc/text/glyphs.h"

namespace kv {

// Draws the glyph of `code` with its top-left corner at (x, y), every lit pixel of the
// character cell (`cellRows` rows of it) in `colour`, enlarged as `size` says.  Vertical text
// is turned a quarter turn anticlockwise, so it reads upwards from (x, y).  `user` is the
// bitmap font installed for the codes 128-255, if any.
void drawBitmapCharacter(pc::Graphics& graphics, std::uint8_t code,
                         const std::optional<pc::UserGlyphTable>& user, int cellRows, double x,
                         double y, const BitmapSize& size, bool vertical, int colour);

// Draws a stroke character: its command string from (x, y), the top-left corner of its cell,
// at turtle scale `s` turned by `angle` degrees.
void drawStrokeCharacter(pc::Graphics& graphics, std::string_view commands, double x, double y,
                         int s, int angle, int colour);

}  // namespace kv
