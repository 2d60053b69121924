#pragma once

#include <string_view>

#include "render/decoded.h"

namespace kv::render {

// Decodes the byte stream of a dot-matrix printer that understands the Epson bit-image
// commands: ESC K, L, Y, Z and ESC * (8 and 24 pins) print columns of dots, bit 7 the top
// pin; ESC 0, 1, 2, 3 n and A n set the line spacing, ESC J n feeds paper at once, CR, LF and
// form feed move the head, ESC @ resets.  Text is stepped over at ten characters an inch.
//
// The page is drawn at the stream's own resolution: one pixel a column of the finest density
// it uses and one a dot row of its finest pin pitch, on pages of 8.5 × 11 inches.  Other
// commands are listed as unknown; a stream that ends inside a command is damaged.
Decoded<Rendering> decodeEpsonStream(std::string_view bytes);

}  // namespace kv::render
