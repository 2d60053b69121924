/*
 * Works out a column's pixel box and paints it with its shadow. columnBoxAt measures in the unit
 * from columnUnit, and the box it returns, if there is one, is what drawColumn expects.
 */
#include "graph/types/column_shapes.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr int kNarrowestShadow = 2;

}  // namespace

int columnUnit(int spacing, int count) {
    if (spacing <= 1) return 1;
    // A spacing of 12 text columns, 96 pixels, with 2 columns gives unit 3: two columns of 24
    // pixels and as much room left free.
    return std::max(spacing / (count + 2), 1);
}

std::optional<ColumnBox> columnBoxAt(const GraphCanvas& canvas, const ColumnLook& look, int x,
                                     int top, int base) {
    if (top == base) return std::nullopt;
    const GraphLayout& layout = canvas.layout();
    const int u = columnUnit(canvas.drawing.pointSpacing, look.count);
    const int centre =
        static_cast<int>(std::lround(x + look.slot * u * 8 / canvas.drawing.widthFactor));
    const int leftmost = canvas.state.dataType < 0 ? layout.leftPixel : layout.leftPixel + 17;
    // The centre decides whether a column appears at all; one that is kept is then trimmed at the
    // sides of the frame.
    if (centre < leftmost || centre > layout.rightPixel - 4) return std::nullopt;
    ColumnBox box{centre - 4 * u, std::min(top, base), centre + 4 * u - 1, std::max(top, base)};
    box.right = std::min(box.right, layout.rightPixel - 2);
    box.left = std::max(box.left, layout.leftPixel + 5);
    if (box.left > box.right) return std::nullopt;
    return box;
}

void drawColumn(GraphCanvas& canvas, const ColumnLook& look, const ColumnBox& box, int zeroRow) {
    fillColumn(canvas.machine, box, look.fill);
    if (!look.shadow) return;
    // A column hanging below the zero line has its free end at the bottom, so its shadow starts 3
    // rows above that end and runs up to zeroRow.
    const bool below = box.top >= zeroRow;
    const int shadowTop = below ? box.bottom - 3 : box.top + 3;
    // Half a point's spacing less two leaves no room at all at the spacings most graphs
    // have; a shadow keeps two pixels so that it shows.
    const int shadowRight =
        std::max(static_cast<int>(std::lround(box.right + canvas.drawing.pointSpacing * 0.5 - 2)),
                 box.right + kNarrowestShadow);
    canvas.machine.graphics.filledBox(box.right + 1, shadowTop, shadowRight, zeroRow,
                                      canvas.seriesColour());
}

}  // namespace kv
