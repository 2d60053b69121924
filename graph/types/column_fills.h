#pragma once

#include "pc/machine/machine.h"

namespace kv {

// A box on the screen, edges included, top above bottom.
struct ColumnBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

inline constexpr int kFillStyles = 10;

// How a column is filled: its fill style 0-9, or a flood of colour in colour-fill mode.
struct ColumnFill {
    int style = 0;
    bool colourFill = false;
    int colour = 0;         // the series colour: hatching, solid boxes and floods
    int outlineColour = 0;  // the drawing colour: the outline of a colour-filled box
    bool turned = false;    // a bar lying across: its straight hatching runs across too
};

// Clears the box, outlines it in the series colour and fills it: diagonals rising or falling
// (or both) 7 or 4 pixels apart, lines 3 pixels apart one way or both, a solid inset box, or
// an outline in the drawing colour flooded with the series colour.
void fillColumn(pc::Machine& machine, const ColumnBox& box, const ColumnFill& fill);

}  // namespace kv
