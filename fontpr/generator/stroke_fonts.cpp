/*
 * Builds the string table of a stroke font, letters first and markers after them, all fitted to
 * one cell layout.
 */
#include "fontpr/generator/stroke_fonts.h"

#include <stdexcept>

namespace kv::fontgen {

namespace {
constexpr int kLetterGlyphs = 96;  // codes 32-127
// 101 entries less 96 letters leaves 5.
constexpr int kMarkers = kLastStrokeCode - kFirstStrokeCode + 1 - kLetterGlyphs;
}  // namespace

StrokeFont strokeFont(const std::vector<HersheyGlyph>& letters,
                      const std::vector<HersheyGlyph>& markers, const CellLayout& cell) {
    // Checked before any indexing: the markers must reach 33 + 5 = 38 glyphs.
    if (letters.size() < kLetterGlyphs || markers.size() < kFirstMarker + kMarkers) {
        throw std::runtime_error("hershey: a font file has too few glyphs");
    }
    StrokeFont font;
    for (int i = 0; i < kLetterGlyphs; ++i) font[i] = strokeString(letters[i], cell);
    for (int i = 0; i < kMarkers; ++i) {
        font[kLetterGlyphs + i] = strokeString(markers[kFirstMarker + i], cell);
    }
    return font;
}

}  // namespace kv::fontgen
