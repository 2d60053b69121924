#pragma once

#include <string>

#include "fontpr/generator/hershey_glyphs.h"

namespace kv::fontgen {

// Where a glyph goes in its character cell, in turtle units (one pixel each at scale 1).
// The cell's top-left corner is the pen position the string starts from; every point lands
// in columns 0 to width - 1 and rows 0 to height - 1, so a character never reaches into the
// next cell at any scale.
struct CellLayout {
    int width = 8;
    int height = 12;
    double xScale = 0.3;         // cell units per Hershey unit across
    double yScale = 8.0 / 21.0;  // the same down: a capital is eight units high
};

// The glyph as a string of the turtle command language that uses only the moves U D L R E F
// G H and relative M, with the prefix B for the moves between strokes.  A stroke that
// shrinks to one point is drawn as a dot.  A glyph without strokes gives "".
std::string strokeString(const HersheyGlyph& glyph, const CellLayout& cell);

}  // namespace kv::fontgen
