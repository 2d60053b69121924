#pragma once

#include <string_view>
#include <vector>

namespace kv::fontgen {

// A point of a Hershey glyph: x to the right and y downwards from the glyph's centre, in the
// font's own units (21 of them from the top of a capital to the base line).
struct HersheyPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const HersheyPoint&, const HersheyPoint&) = default;
};

// One glyph: its left and right bearing and the strokes, each a polyline drawn pen down.
struct HersheyGlyph {
    int left = 0;
    int right = 0;
    std::vector<std::vector<HersheyPoint>> strokes;
};

// The glyphs of a ".jhf" file in the order the file holds them.  Each record is a five-digit
// number, a three-digit count of coordinate pairs and the pairs, every coordinate a letter
// counted from "R"; " R" lifts the pen.  Long records may go on over several lines.  A record
// that is cut short or holds a coordinate outside the printable letters throws
// std::runtime_error, so a damaged file stops the build instead of giving broken fonts.
std::vector<HersheyGlyph> parseHersheyFile(std::string_view text);

}  // namespace kv::fontgen
