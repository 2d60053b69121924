#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// Positions on a PCL page are kept in 1/600 inch, which every resolution divides.
constexpr int kPclUnitsPerInch = 600;

// One raster row where the printer puts it: its page (0 first), its left edge and top in
// 1/600 inch, the resolution it was sent at, and its dots unpacked, high bit leftmost.  A row
// is kept whole even where it runs off the paper.
struct PclRow {
    int page = 0;
    int left = 0;
    int top = 0;
    int dotsPerInch = 0;
    std::string dots;
};

struct PclRaster {
    std::vector<PclRow> rows;
    UnknownCommands unknown;
};

// The rows of a stream before they are put on paper, for a reader that needs what a page
// cannot show: where each row was placed, or dots past the page's edge.
Decoded<PclRaster> readPclRaster(std::string_view bytes);

}  // namespace kv::render
