#pragma once

#include <array>
#include <cstdint>

namespace kv::pc {

// The display adapter's own character set in code page 437 order: 256 glyphs of 8 or 14
// bytes, one byte a pixel row from the top, high bit leftmost.  Converted from Debian's
// console-data fonts when the suite is built (tools/embed_character_set.cpp).
extern const std::array<std::uint8_t, 256 * 8> kAdapterFont8x8;
extern const std::array<std::uint8_t, 256 * 14> kAdapterFont8x14;

}  // namespace kv::pc
