// The texts of a series: titles with their legend samples, X labels, value labels.
#include <gtest/gtest.h>

#include "graph/types/column_graphs.h"
#include "graph/types/line_graphs.h"
#include "graph/types/point_texts.h"
#include "tests/graph_types/types_rig.h"

namespace kv {
namespace {

// Each memory gets the same three values, so the point count that fill() keeps for the Y memory
// still fits when a test moves options.yMemory to another one.
void titled(test::TypesRig& rig, int memory, const char* title) {
    rig.fill(memory, {10, 20, 30});
    rig.state.bank.memories[static_cast<std::size_t>(memory)].title = title;
}

TEST(SeriesTitleTest, TitlesAlongRow23StandSideBySideEachWithItsSample) {
    test::TypesRig rig;
    rig.drawing.titles.row = 23;
    titled(rig, 0, "North");
    titled(rig, 1, "South");
    titled(rig, 2, "West");
    for (int m = 0; m < 3; ++m) {
        // The canvas is built after the Y memory is chosen. The rig outlives the passes, and with
        // it the screen and the drawing state, so each title can follow the one before.
        rig.options.yMemory = m;
        GraphCanvas canvas = rig.canvas();
        drawLineGraph(canvas);
    }
    // From column 13, each title 4 columns after the end of the one before.
    EXPECT_EQ(rig.rig.row(23).substr(12), "North    South    West");
    // The line samples, 17 pixels each, left of each title: at 73, 73 + 9 x 8, 73 + 18 x 8.
    for (const int left : {73, 145, 217}) EXPECT_EQ(rig.litInRow(178, left, left + 16), 17) << left;
    // Column 13 begins at pixel 12 x 8 = 96 and the first sample ends at 73 + 16 = 89, which
    // leaves 90 to 95 for the gap.
    EXPECT_EQ(rig.litInRow(178, 90, 95), 0) << "a gap before the title";
}

TEST(SeriesTitleTest, ColumnSeriesGetABoxFilledLikeTheirColumns) {
    test::TypesRig rig;
    rig.drawing.titles.row = 23;
    // Starting from style 9 lets one group show both a solid and a hatched box, since the advance
    // goes on to 0.
    rig.drawing.fillStyle = 9;
    titled(rig, 0, "North");
    titled(rig, 1, "South");
    GraphCanvas canvas = rig.canvas();
    drawColumnGroup(canvas, 2);
    // The first box is solid (style 9), the second hatched (style 0 after the advance).
    EXPECT_EQ(rig.litInColumn(80, 170, 190), 7);
    // The second title begins 9 columns after the first, so its box starts at 73 + 72 = 145. The
    // side is a full line of 7 pixels whatever the fill.
    EXPECT_EQ(rig.litInColumn(145, 170, 190), 7) << "the second box's left side";
    // Column 152 lies 7 pixels inside the second box, as column 80 does in the first; the hatching
    // leaves some of its pixels dark.
    EXPECT_LT(rig.litInColumn(152, 170, 190), 7);
}

TEST(SeriesTitleTest, WithoutARowTitlesStandOneUnderTheOther) {
    test::TypesRig rig;
    titled(rig, 0, "North");
    titled(rig, 1, "South");
    for (int m = 0; m < 2; ++m) {
        rig.options.yMemory = m;
        GraphCanvas canvas = rig.canvas();
        drawLineGraph(canvas);
    }
    EXPECT_EQ(rig.rig.row(4), std::string(12, ' ') + "North");
    EXPECT_EQ(rig.rig.row(5), std::string(12, ' ') + "South");
    // The state keeps the title of the series drawn last, not of the first one.
    EXPECT_EQ(rig.state.currentTitle, "South");
}

TEST(XLabelTest, SeriesDataAreLabelledWithTheirXValues) {
    test::TypesRig rig;
    rig.options.xLabelPosition = 1;
    rig.fill(0, {1, 2, 3});
    DataMemory& y = rig.state.bank.memories[0];
    y.monthOrLowX = 1990;
    y.yearOrXStep = 1;
    GraphCanvas canvas = rig.canvas();
    const PointTexts texts(canvas, 0, {}, true, false);
    EXPECT_EQ(texts.xLabelText(1), "1990");
    EXPECT_EQ(texts.xLabelText(2), "1991");
    y.yearOrXStep = 0.25F;
    // Point 3 is two steps past the low X: 1990 + 2 x 0.25 = 1990.5. The canvas was built before
    // the step changed, so this also needs it to see the memory as it is now, not a copy.
    EXPECT_EQ(PointTexts(canvas, 0, {}, true, false).xLabelText(3), "1990.5");
    drawLineGraph(canvas);
    const pc::Point first = rig.pointAt(1);
    // "1990.5" and its neighbours on the label row, text row 22.
    int lit = 0;
    // Any lit pixel will do: this shows that labels are drawn under point 1, while the checks
    // above settle what they say.
    for (int row = 168; row < 176; ++row) lit += rig.litInRow(row, first.x - 24, first.x + 24);
    EXPECT_GT(lit, 0);
}

TEST(XLabelTest, PointLabelsAreThoseOfPoints1To64Only) {
    for (const Single dataType : {0.0F, -1.0F}) {
        test::TypesRig rig;
        rig.fill(0, {1, 2, 3}, dataType);
        // The number in the text is the slot less 6, so point 1 reads its label from slot 7 and
        // point 64 from slot 70.
        for (int slot = label::kFirstPointLabel; slot < kLabelSlots; ++slot)
            rig.state.bank.labels[static_cast<std::size_t>(slot)] = "P" + std::to_string(slot - 6);
        rig.options.xLabelPosition = 1;
        GraphCanvas canvas = rig.canvas();
        const PointTexts texts(canvas, 0, {}, true, false);
        EXPECT_EQ(texts.xLabelText(1), "P1");
        // The memory holds three points only; the label is looked up by point number, whatever the
        // count.
        EXPECT_EQ(texts.xLabelText(64), "P64");
        EXPECT_EQ(texts.xLabelText(65), "") << dataType;
    }
}

TEST(XLabelTest, WideLabelsAlternateBetweenTwoRows) {
    test::TypesRig rig;
    rig.options.xLabelPosition = 1;
    // Twenty points bring the spacing down to 3, too close for six-character labels to stand side
    // by side in one row.
    rig.fill(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    for (int slot = label::kFirstPointLabel; slot < kLabelSlots; ++slot)
        rig.state.bank.labels[static_cast<std::size_t>(slot)] = "ABCDEF";
    GraphCanvas canvas = rig.canvas();
    drawLineGraph(canvas);
    ASSERT_EQ(rig.drawing.pointSpacing, 3);
    const int first = rig.pointAt(1).x;
    const int second = rig.pointAt(2).x;
    const auto litIn = [&](int top, int x0, int x1) {
        int lit = 0;
        for (int row = top; row < top + 8; ++row) lit += rig.litInRow(row, x0, x1);
        return lit;
    };
    // No point stands left of point 1, so whatever is lit on that side belongs to its own label.
    EXPECT_GT(litIn(168, first - 20, first - 10), 0) << "point 1 on the label row";
    EXPECT_EQ(litIn(176, first - 20, first - 10), 0);
    EXPECT_GT(litIn(176, second + 10, second + 20), 0) << "point 2 on the row below";
}

TEST(ValueLabelTest, ValuesAreCutToThreeDecimalsAsTheyAreKept) {
    struct Case {
        Single value;
        double shown;
    };
    // The cut goes towards zero, so -2.3456 gives -2.345, and the larger values lose all their
    // decimals. As a Single, 0.29 is about 0.28999999, so a cut of that exact value would show
    // 0.289; the result must still be 0.29.
    for (const Case c : {Case{3.1F, 3.1}, Case{-2.3456F, -2.345}, Case{0.29F, 0.29},
                         Case{1234.9F, 1234}, Case{-1500.5F, -1500}}) {
        // The expected number passes through Single as well, because the double 3.1 and the Single
        // 3.1 differ by more than the comparison allows.
        EXPECT_DOUBLE_EQ(shownDataValue(c.value), static_cast<double>(static_cast<Single>(c.shown)))
            << c.value;
    }
}

TEST(ValueLabelTest, EachPointCarriesItsValueJustAboveIt) {
    test::TypesRig rig;
    rig.options.valueLabels = true;
    rig.fill(0, {40, 80});
    GraphCanvas canvas = rig.canvas();
    drawDotGraph(canvas, '1');
    EXPECT_EQ(rig.drawing.valueLabelCount, 2);
    const pc::Point p = rig.pointAt(2);
    int lit = 0;
    // The label fills one character cell of 8 rows. Its two characters are 16 pixels wide, so with
    // the centre at -6 it starts at -6 - 8 = -14.
    for (int row = p.y - 11; row <= p.y - 4; ++row) lit += rig.litInRow(row, p.x - 14, p.x + 2);
    EXPECT_GT(lit, 0) << "\"80\" centred 6 pixels left of the point";
    EXPECT_EQ(rig.litInRow(p.y - 2, p.x - 14, p.x + 2), 0);
}

}  // namespace
}  // namespace kv
