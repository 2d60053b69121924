/*
 * Turns layout settings, counted in divisions and text columns, into screen pixels. The setters
 * store a setting together with its pixel, so neither may be changed alone.
 */
#include "graph/frame/graph_layout.h"

#include <cmath>

#include "pc/raster/coordinates.h"

namespace kv {

int VerticalUnits::edgeAbove(double divisions) const {
    // Six divisions at scale 1 give 163 - 6 * 24.12 = 18.28, row 18.
    return pc::toPixel(referenceLine() - divisions * division());
}

GraphLayout defaultLayout(const SharedState& state) {
    const VerticalUnits units = unitsOf(state);
    GraphLayout layout;
    layout.rightFrameColumn = state.textColumns;
    layout.rightPixel = static_cast<int>(std::lround(state.screenMaxX)) - 8;
    layout.bottomPixel = units.edgeAbove(0);
    setTopDivisions(layout, units, layout.topDivisions);
    return layout;
}

int frameTopRow(const GraphLayout& layout, const VerticalUnits& units) {
    // Six divisions at scale 1 give 19 * 1.005 = 19.095, row 19. Before rounding, the gap to the
    // top edge is 163 * 0.005 = 0.815 whatever the height.
    return pc::toPixel((163 - 24 * layout.topDivisions) * (units.scale + 0.005));
}

int frameBottomRow(const GraphLayout& layout, const SharedState& state, bool horizontalBars) {
    return layout.bottomPixel + (horizontalBars && isEga(state) ? 2 : 0);
}

int divisionCount(const GraphLayout& layout, const VerticalUnits& units) {
    // At scale 1 a bottom edge at row 115 lies 48 / 24.12 = 1.99 divisions up, so with
    // topDivisions 6 the difference of 4.01 becomes 4.
    return pc::toPixel(layout.topDivisions - units.divisionsAbove(layout.bottomPixel));
}

int divisionRow(const GraphLayout& layout, const VerticalUnits& units, int k) {
    return pc::toPixel(layout.bottomPixel - k * units.division());
}

void setTopDivisions(GraphLayout& layout, const VerticalUnits& units, int divisions) {
    layout.topDivisions = divisions;
    layout.topPixel = units.edgeAbove(divisions);
}

void setLeftFrameColumn(GraphLayout& layout, int column) {
    layout.leftFrameColumn = column;
    layout.leftPixel = 8 * column + 37;
}

int rightLimit(const GraphLayout& layout, const SharedState& state) {
    const int screenRight = static_cast<int>(std::lround(state.screenMaxX));
    return layout.yLabelsRight ? screenRight - 80 : screenRight - 8;
}

}  // namespace kv
