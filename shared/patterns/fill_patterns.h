#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pc/display/display.h"
#include "pc/files/dos_file_system.h"
#include "pc/raster/tile.h"

namespace kv {

// The 26 lettered fill patterns the drawing program paints with and the chart program fills
// its segments with.  A CGA screen reads them from "KVPATERN.KVX", an EGA screen from
// "KVPATERN.KVE", both in the suite's current directory.
inline constexpr std::string_view kCgaPatternFile = "KVPATERN.KVX";
inline constexpr std::string_view kEgaPatternFile = "KVPATERN.KVE";
inline constexpr int kPatternCount = 26;

// One pattern as its file keeps it: the tile bytes of its rows, of which `rows` are used.
// A CGA pattern is one byte a row (four 2-bit pixels); A-U are stored in one colour (every
// pixel 00 or 01) and take the drawing colour, V-Z are stored in their own colours.  An EGA
// pattern is always eight rows of eight pixels, one colour.
struct FillPattern {
    int rows = 1;
    std::array<std::uint8_t, 8> bytes{};
};

struct FillPatterns {
    bool ega = false;
    std::array<FillPattern, kPatternCount> patterns{};
};

// The pattern of a letter A-Z (upper case), or nothing for any other character.
std::optional<int> patternIndex(char letter);

// Reads the texts of the two files: integers one a line (any blanks or commas between them).
// The CGA file has 26 records of a row count 1-8 and eight byte values; the EGA file 26 x 8
// row bytes.  A file that ends early raises error 62; a count or byte out of its range raises
// error 5, so a damaged file is never painted with.
FillPatterns parseCgaPatterns(std::string_view text);
FillPatterns parseEgaPatterns(std::string_view text);

// The file of the screen's adapter from the current directory; 53 when it is missing.
FillPatterns readFillPatterns(const pc::DosFileSystem& files, bool ega);

// The platform's tile bytes of pattern `index` in drawing colour `colour`.  CGA: the stored
// bytes, unchanged for colour 1 and for V-Z, each doubled for colour 2 and tripled for any
// other colour (01 pixels become 10 or 11).  EGA: four bytes a row, one a bit plane, the row
// byte where the colour has that plane's bit and 0 elsewhere.
std::vector<std::uint8_t> patternTileBytes(const FillPatterns& patterns, int index, int colour);

// The tile a flood fill paints with on `mode`.
pc::Tile patternTile(const FillPatterns& patterns, int index, int colour, pc::ScreenMode mode);

}  // namespace kv
