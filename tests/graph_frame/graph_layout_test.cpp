// The graph layout on 200-line and 350-line screens: edges, divisions, label rows, zero line.
#include <gtest/gtest.h>

#include "graph/frame/axis_labels.h"
#include "tests/graph_frame/frame_rig.h"

namespace kv {
namespace {

// Checks the arithmetic of the layout without drawing anything. A rig supplies a new graph's
// layout for its screen mode, unitsOf gives the vertical units for that screen, and the row
// functions combine the two into pixel rows or text rows. Pixel rows grow downwards while
// divisions and labels are counted from the bottom edge up, so higher numbers give smaller rows.
TEST(GraphLayoutTest, DefaultsOnEachScreen) {
    struct Case {
        pc::ScreenMode mode;
        int right, rightColumn, bottom, top, frameTop;
    };
    for (const Case c : {Case{pc::ScreenMode::kCga640, 631, 80, 163, 18, 19},
                         Case{pc::ScreenMode::kCga320, 311, 40, 163, 18, 19},
                         Case{pc::ScreenMode::kEga640, 631, 80, 285, 33, 33}}) {
        test::FrameRig rig(c.mode);
        const GraphLayout& l = rig.frame.layout;
        const VerticalUnits units = unitsOf(rig.state);
        EXPECT_EQ(l.leftPixel, 69);
        EXPECT_EQ(l.rightPixel, c.right);
        EXPECT_EQ(l.rightFrameColumn, c.rightColumn);
        EXPECT_EQ(l.bottomPixel, c.bottom);
        EXPECT_EQ(l.topPixel, c.top);
        EXPECT_EQ(frameTopRow(l, units), c.frameTop);
        EXPECT_EQ(divisionCount(l, units), 6);
        EXPECT_EQ(l.grid, GridType::kDots);
        EXPECT_EQ(l.frame, FrameType::kBox);
    }
}

TEST(GraphLayoutTest, DivisionsLabelsAndZeroLineOnA200LineScreen) {
    test::FrameRig rig(pc::ScreenMode::kCga640);
    const GraphLayout& l = rig.frame.layout;
    const VerticalUnits units = unitsOf(rig.state);
    std::vector<int> divisions, labels;
    for (int k = 0; k <= 6; ++k) divisions.push_back(divisionRow(l, units, k));
    // Labels count from 1 and divisions from 0, so label i belongs to division i - 1.
    for (int i = 1; i <= 7; ++i) labels.push_back(labelRow(l, units, i));
    EXPECT_EQ(divisions, (std::vector<int>{163, 139, 115, 91, 67, 42, 18}));
    EXPECT_EQ(labels, (std::vector<int>{21, 18, 15, 12, 9, 6, 3}));
    // With cells 8 pixels high, text row 21 covers 160 to 167, and its tick at 163 meets the
    // bottom edge.
    EXPECT_EQ(labelTickRow(units, 21), 163);
    EXPECT_EQ(pc::toPixel(zeroLineRow(l, units, 0)), 163);
    // The last argument is how many divisions zero lies above the bottom edge; two of them lead to
    // row 115.
    EXPECT_EQ(pc::toPixel(zeroLineRow(l, units, 2)), 115);
}

TEST(GraphLayoutTest, On350LinesEveryVerticalConstantIsScaled) {
    test::FrameRig rig(pc::ScreenMode::kEga640);
    const GraphLayout& l = rig.frame.layout;
    const VerticalUnits units = unitsOf(rig.state);
    EXPECT_EQ(divisionRow(l, units, 1), 243);
    EXPECT_EQ(labelRow(l, units, 1), 21);
    // Text row 21 covers 280 to 293 here, as cells are 14 pixels high, so the tick is two rows
    // below the bottom edge at 285.
    EXPECT_EQ(labelTickRow(units, 21), 287);
    EXPECT_EQ(pc::toPixel(zeroLineRow(l, units, 0)), 285);
}

TEST(GraphLayoutTest, LabelsStandBesideTheAxisOnTheirSide) {
    test::FrameRig rig(pc::ScreenMode::kCga640);
    GraphLayout l = rig.frame.layout;
    EXPECT_EQ(labelColumn(l, rig.state, 3), 6) << "ends at column 8, left of the edge at 69";
    EXPECT_EQ(labelColumn(l, rig.state, 6), 3);
    setLeftFrameColumn(l, 2);
    // The edge is now at pixel 53, in text column 7. Six characters before it would start in
    // column 1, so the limit applies.
    EXPECT_EQ(labelColumn(l, rig.state, 6), 2) << "never left of column 2";
    l.yLabelsRight = true;
    l.rightPixel = 559;
    // Pixel 559 is in text column 70, and the label starts two columns after it.
    EXPECT_EQ(labelColumn(l, rig.state, 3), 72);
    l.rightPixel = 631;
    EXPECT_EQ(labelColumn(l, rig.state, 3), 74) << "at most six columns from the right end";
}

}  // namespace
}  // namespace kv
