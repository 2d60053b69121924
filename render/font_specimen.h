#pragma once

#include <string_view>

#include "render/decoded.h"

namespace kv::render {

// A specimen sheet of every glyph of a font file (".KVF"), black on white:
// - a bitmap font (up to 512 whole numbers, one a line: the little-endian words of the
//   8 × 8 glyphs of codes 128-255) as 16 glyphs a row at their own size;
// - a stroke font (101 lines of turtle commands, codes 32-132) drawn at scale 4 (S = 16) on
//   a 640 × 350 sheet, 16 glyphs a row.
// The kind is told by the lines: a file of numbers only is a bitmap font.  A number that is
// not a word, a bitmap font of more than 512 numbers or a stroke that the turtle refuses is
// damage.
Decoded<Rendering> renderFontSpecimen(std::string_view text);

}  // namespace kv::render
