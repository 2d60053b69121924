#pragma once

#include <cstdint>
#include <span>

#include "fontpr/fonts/font_files.h"

namespace kv::fontgen {

// The three bitmap fonts, each made from the adapter's own 8 x 8 glyphs of codes 0-127
// (`adapter`: eight bytes a code from code 0), which become the codes 128-255 of the font:
// typing a character in a bitmap font shows its glyph of code + 128.
//
// Bold: every row OR-ed with itself one pixel to the right.
BitmapFont boldSet(std::span<const std::uint8_t> adapter);
// Italic: the rows sheared to the right, two pixels at the top, none at the base line.
BitmapFont italicSet(std::span<const std::uint8_t> adapter);
// Outline: the pixels round the glyph and not in it, so the letters are drawn hollow.
BitmapFont outlineSet(std::span<const std::uint8_t> adapter);

}  // namespace kv::fontgen
