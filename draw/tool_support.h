#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "draw/draw_session.h"
#include "draw/draw_shapes.h"

namespace kv {

// What the tools share: elastic drawing, the size palettes, the pen label.

// The screen's scale for the shapes.
ShapeScale shapeScale(const DrawSession& draw);

// Elastic drawing: the undo copy put back (the last preview goes) and the shape drawn; in
// continuous mode the shape is drawn over what is there, so every position leaves one.
void previewShape(DrawSession& draw, bool continuous, const std::function<void()>& shape);
// The shape on the screen stays: it goes into the undo copy.
void fixShape(DrawSession& draw);
// With the mouse held still the cursor keys carry the whole shape: its anchor moves with
// the cursor.
void carryAnchorWithCursor(DrawSession& draw);

// "=ON-off " while the pen is down (or continuous mode on), "=on-OFF " otherwise.
std::string penLabel(bool on);

// A menu-line question with its choices between two columns; the answer's key.
char askChoice(DrawSession& draw, std::string_view prompt, int firstColumn, int lastColumn);

enum class SizePalette { kLine, kDot };
// Shows the samples of the sizes, asks label + "[" + size + "] Size: 0 1 2 ... 9" and puts
// the picture back.  A digit is the new size; any other key keeps `current`.
int askSize(DrawSession& draw, std::string_view label, int current, SizePalette palette);

// The fill-pattern prompt: label + " Fill pattern (A-Z)(Ent = none):"; the pattern's index,
// or -1 for none.  The patterns are loaded first if need be.
int askFillPattern(DrawSession& draw, std::string_view label);
// The patterns of the screen, loaded at their first use in this run.
const FillPatterns& fillPatterns(DrawSession& draw);

}  // namespace kv
