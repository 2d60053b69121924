#pragma once

#include <cstdint>

#include "shared/shared_state.h"

namespace kv {

enum class GridType { kNone = 0, kDots = 1, kLines = 2 };
enum class FrameType { kShadow = -1, kBox = 0, kLShape = 1, kNone = 2 };

inline constexpr std::uint16_t kDottedGridStyle = 0xF000;

// Where the graph area stands and how it is dressed.  Vertical positions are worked out on a
// 200-line grid and multiplied by the vertical scale (1.75 on 350 lines); the unit of height
// is the division, three text rows.  The reference line is row 163 of that grid: the default
// bottom edge, from which the top and bottom edges are counted in divisions.
struct GraphLayout {
    int leftFrameColumn = 4;  // the left edge is 8 * column + 37
    int leftPixel = 69;
    int rightPixel = 631;
    int rightFrameColumn = 80;
    int bottomPixel = 163;
    int topDivisions = 6;  // divisions from the top edge down to the reference line
    int topPixel = 18;
    int xTitleRow = 23;
    int xTitleColumn = 0;  // 0: centred
    GridType grid = GridType::kDots;
    std::uint16_t gridStyle = kDottedGridStyle;
    FrameType frame = FrameType::kBox;
    bool yLabelsRight = false;
};

// The layout of a new graph on the screen the block describes.
GraphLayout defaultLayout(const SharedState& state);

// The vertical units of a screen.
struct VerticalUnits {
    explicit VerticalUnits(double verticalScale) : scale(verticalScale) {}

    double division() const { return 24 * (scale + 0.005); }
    double cellHeight() const { return 8 * scale + 0.02; }
    double referenceLine() const { return 163 * scale; }

    // The edge `divisions` divisions above the reference line (below it when negative).
    int edgeAbove(double divisions) const;
    // Divisions from the reference line up to `row`.
    double divisionsAbove(int row) const { return (referenceLine() - row) / division(); }

    double scale;
};

inline VerticalUnits unitsOf(const SharedState& state) {
    return VerticalUnits(state.verticalScale);
}

// The frame's top row: one below the top edge with the default layout.
int frameTopRow(const GraphLayout& layout, const VerticalUnits& units);
// The frame's bottom row: horizontal bars on EGA leave two rows for their bottom bar.
int frameBottomRow(const GraphLayout& layout, const SharedState& state, bool horizontalBars);

// Divisions between the bottom and the top edge.
int divisionCount(const GraphLayout& layout, const VerticalUnits& units);
// The row `k` divisions above the bottom edge.
int divisionRow(const GraphLayout& layout, const VerticalUnits& units, int k);

// Moves the edges; each keeps the derived pixel in step with its setting.
void setTopDivisions(GraphLayout& layout, const VerticalUnits& units, int divisions);
void setLeftFrameColumn(GraphLayout& layout, int column);

// With Y labels on the right the graph leaves them 80 pixels.
int rightLimit(const GraphLayout& layout, const SharedState& state);

}  // namespace kv
