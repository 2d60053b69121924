#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "fontpr/fonts/font_files.h"
#include "fontpr/generator/hershey_glyphs.h"
#include "fontpr/generator/stroke_strings.h"

namespace kv::fontgen {

// A stroke font of the suite: the Hershey file its letters come from and how they fill the
// cell.  The cell widths follow the font program's advance for each font at the scale where
// it is smallest in units: 8 (font 4), 16 (font 5, whose extra width is S/4), 13 (font 6, S/5
// rounded) and 24 (font 7, S/2); the line step leaves 12 units down for every font.
struct StrokeFontDesign {
    char digit;
    std::string_view hersheyFile;
    CellLayout cell;
};

inline constexpr std::array<StrokeFontDesign, 4> kStrokeFontDesigns{{
    {'4', "futural.jhf", {8, 12, 0.3, 8.0 / 21.0}},
    {'5', "timesr.jhf", {16, 12, 0.6, 8.0 / 21.0}},
    {'6', "scripts.jhf", {13, 12, 0.5, 8.0 / 21.0}},
    {'7', "futural.jhf", {24, 12, 0.95, 8.0 / 21.0}},
}};

// The file holding the markers that codes 128-132 show: circle, square, triangle, diamond
// and star, its records 34 to 38.
inline constexpr std::string_view kMarkerFile = "markers.jhf";
inline constexpr int kFirstMarker = 33;

// Codes 32-127 from the 96 glyphs of `letters`, 128-132 from the markers.  Throws
// std::runtime_error when either file has too few glyphs.
StrokeFont strokeFont(const std::vector<HersheyGlyph>& letters,
                      const std::vector<HersheyGlyph>& markers, const CellLayout& cell);

}  // namespace kv::fontgen
