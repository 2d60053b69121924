#include "graph/types/column_fills.h"

namespace kv {

namespace {

constexpr int kWideHatch = 7;
constexpr int kNarrowHatch = 4;
constexpr int kLineHatch = 3;

// The inside of the outline.
struct Inside {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Lines that leave the top side every `gap` pixels from one end and the side at that end
// every `gap` rows down, and run down and away from that side until they leave the box.
// Rising lines start at the right side and run down to the left; falling ones mirror them.
void diagonals(pc::Graphics& g, const Inside& in, int gap, bool rising, int colour) {
    const int direction = rising ? -1 : 1;
    const int startX = rising ? in.right : in.left;
    auto run = [&](int x, int y) {
        for (; in.holds(x, y); x += direction, ++y) g.pset(x, y, colour);
    };
    for (int x = startX; in.holds(x, in.top); x += direction * gap) run(x, in.top);
    for (int y = in.top + gap; y <= in.bottom; y += gap) run(startX, y);
}

void verticalLines(pc::Graphics& g, const ColumnBox& box, const Inside& in, int colour) {
    for (int x = box.left + 2; x <= in.right; x += kLineHatch)
        g.line(x, in.top, x, in.bottom, colour);
}

void horizontalLines(pc::Graphics& g, const ColumnBox& box, const Inside& in, int colour) {
    for (int y = box.top + 2; y <= in.bottom; y += kLineHatch)
        g.line(in.left, y, in.right, y, colour);
}

void colourFlood(pc::Graphics& g, const ColumnBox& box, const ColumnFill& fill) {
    g.filledBox(box.left, box.top, box.right, box.bottom, 0);
    g.box(box.left, box.top, box.right, box.bottom, fill.outlineColour);
    if (box.right - box.left < 2 || box.bottom - box.top < 2) return;
    g.floodFill(box.left + 2, (box.top + box.bottom) / 2, fill.colour, fill.outlineColour);
}

}  // namespace

void fillColumn(pc::Machine& machine, const ColumnBox& box, const ColumnFill& fill) {
    pc::Graphics& g = machine.graphics;
    g.filledBox(box.left, box.top, box.right, box.bottom, 0);
    g.box(box.left, box.top, box.right, box.bottom, fill.colour);
    if (fill.colourFill || fill.style == 8) return colourFlood(g, box, fill);
    const Inside in{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    if (in.left > in.right || in.top > in.bottom) return;
    const int colour = fill.colour;
    switch (fill.style) {
        case 0:
        case 4: diagonals(g, in, fill.style == 0 ? kWideHatch : kNarrowHatch, true, colour); break;
        case 1:
        case 5: diagonals(g, in, fill.style == 1 ? kWideHatch : kNarrowHatch, false, colour); break;
        case 2:
        case 6: {
            const int gap = fill.style == 2 ? kWideHatch : kNarrowHatch;
            diagonals(g, in, gap, true, colour);
            diagonals(g, in, gap, false, colour);
            break;
        }
        case 3:
            if (fill.turned)
                horizontalLines(g, box, in, colour);
            else
                verticalLines(g, box, in, colour);
            break;
        case 7:
            verticalLines(g, box, in, colour);
            horizontalLines(g, box, in, colour);
            break;
        default: g.filledBox(in.left, in.top, in.right, in.bottom, colour); break;
    }
}

}  // namespace kv
