#pragma once

#include <string_view>

#include "render/decoded.h"

namespace kv::render {

// Decodes a laser printer's PCL raster graphics: ESC * t # R the resolution (75, 100, 150,
// 200, 300 or 600 dots an inch), ESC * r # A and ESC * r B (or C) start and end a raster,
// ESC * b # W a row of # bytes (high bit leftmost; compression 0, 1 and 2 of ESC * b # M),
// ESC * b # X a row's left offset in dots, ESC * b # Y rows skipped, ESC * p # X and # Y the
// cursor in 1/300 inch, ESC E a reset that ends a page with ink on it, form feed.
//
// Pages are 8.5 × 11 inches at the finest resolution the stream uses; rows of a coarser one
// cover several pixels.  Other commands are listed as unknown and stepped over whole (the
// parameterised form tells where they end); a stream that ends inside a command or a row is
// damaged.
Decoded<Rendering> decodePclStream(std::string_view bytes);

}  // namespace kv::render
