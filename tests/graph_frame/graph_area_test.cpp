// Preparing the graph area for the first series, and clearing the graph.
#include <gtest/gtest.h>

#include <vector>

#include "graph/frame/graph_area.h"
#include "tests/graph_frame/frame_rig.h"

namespace kv {
namespace {

using Sounded = test::FakeFrontEnd::Sounded;

// Calls prepareGraphArea with the values of a first or later series and checks the scale it stores
// in the frame, the labels it writes and the lines it draws. The frame's setUp flag steers the
// work: while it is false the area is scaled and drawn, and once it is true a further series uses
// what is there. The last two tests run clearGraph, which empties the screen, draws the frame
// again and clears the flag.
class GraphAreaTest : public ::testing::Test {
protected:
    GraphAreaTest() { rig.frame.layout.grid = GridType::kNone; }

    // The values are kept in a member so that they last as long as the request that refers to
    // them. The request is also kept between calls, so marks and label choices carry over until a
    // test changes them.
    void prepare(std::vector<Single> values) {
        values_ = std::move(values);
        request.yValues = values_;
        prepareGraphArea(rig.machine(), rig.state, rig.frame, request);
    }
    std::string row(int r) { return rig.rig.row(r); }

    test::FrameRig rig{pc::ScreenMode::kCga640};
    GraphAreaRequest request;

private:
    std::vector<Single> values_;
};

TEST_F(GraphAreaTest, LabelsRunUpTheLeftOfTheFrameWithZeroOnItsDivision) {
    prepare({-50, 10, 100});
    EXPECT_TRUE(rig.frame.setUp);
    // Six steps of 30 lead from -60 to 120, and each division is three text rows high, so the
    // labels go from row 21 up to row 3. They are padded to end in column 8, just left of the
    // frame.
    const std::vector<std::pair<int, const char*>> labels{
        {21, "     -60"}, {18, "     -30"}, {15, "       0"}, {12, "      30"},
        {9, "      60"},  {6, "      90"},  {3, "     120"}};
    for (const auto& [r, text] : labels) EXPECT_EQ(row(r), text) << "row " << r;
    EXPECT_EQ(rig.frame.widestLabel, 3);
    // The zero line crosses at the third division, where the "0" label's tick is.
    EXPECT_EQ(rig.columnAt(300, 113, 5), "..#..");
    // The label's tick is on the same row as the zero line, 115, and is short: it covers x 66 but
    // not x 64.
    EXPECT_EQ(rig.columnAt(66, 113, 5), "..#..");
    EXPECT_EQ(rig.columnAt(64, 113, 5), ".....");
}

TEST_F(GraphAreaTest, ThousandsAreLabelledWithTheirNote) {
    prepare({0, 12000});
    EXPECT_EQ(rig.frame.yScale.multiplier.text, "x 1000");
    EXPECT_EQ(row(3), "      15");
    // The scale runs to 15000 in six steps of 2500; shown in thousands, the first division above
    // the bottom reads 2.5.
    EXPECT_EQ(row(18), "     2.5");
}

TEST_F(GraphAreaTest, LabelsTakeTheirMarksOrTheRightSideOrStayAway) {
    request.marks = {true, true, "$", "%"};
    prepare({0, 100});
    EXPECT_EQ(row(18), "    $20%");

    rig.machine().text.clear();
    // With setUp still true the next call would draw no labels, so it is reset along with the text
    // before each new case.
    rig.frame.setUp = false;
    rig.frame.layout.yLabelsRight = true;
    request.marks = {};
    prepare({0, 100});
    EXPECT_EQ(row(18), std::string(73, ' ') + "20");

    rig.machine().text.clear();
    rig.frame.setUp = false;
    request.yLabels = false;
    prepare({0, 100});
    EXPECT_EQ(row(18), "");
    EXPECT_EQ(rig.frame.widestLabel, 0);
}

TEST_F(GraphAreaTest, ASeriesAddedToASetUpAreaKeepsItsScale) {
    prepare({0, 100});
    rig.machine().text.clear();
    prepare({0, 7000});
    EXPECT_EQ(rig.frame.yScale.step, 20);
    // The low, high and step of the first series stay, but the multiplier text follows the new
    // values.
    EXPECT_EQ(rig.frame.yScale.multiplier.text, "x 1000");
    EXPECT_EQ(row(18), "") << "nothing drawn again";
}

TEST_F(GraphAreaTest, ABlockChartGetsTheLabelValuesInsteadOfLabels) {
    request.blockChart = true;
    prepare({-50, 100});
    EXPECT_EQ(row(21), "");
    // The seven label values, from low to high, are left at the start of settingNumbers, one for
    // each end of the six divisions.
    const std::vector<Single> stored(rig.state.settingNumbers.begin(),
                                     rig.state.settingNumbers.begin() + 7);
    EXPECT_EQ(stored, (std::vector<Single>{-60, -30, 0, 30, 60, 90, 120}));
    EXPECT_EQ(rig.columnAt(300, 113, 5), ".....") << "no zero line for the chart program";
}

TEST_F(GraphAreaTest, TheZeroLineNeedsAFrameOrXLabelsOnTheAxis) {
    rig.frame.layout.frame = FrameType::kNone;
    request.xLabelsOnAxis = false;
    prepare({-50, 100});
    EXPECT_EQ(rig.columnAt(300, 113, 5), ".....");
    // The area has to be prepared afresh, otherwise the changed request would have no effect on
    // the drawing.
    rig.frame.setUp = false;
    request.xLabelsOnAxis = true;
    prepare({-50, 100});
    EXPECT_EQ(rig.columnAt(300, 113, 5), "..#..");
}

TEST_F(GraphAreaTest, ALogScaleLabelsEveryDecadeAndHalfDecade) {
    // Painting the screen beforehand shows which part the log scale blanks; the columns it leaves
    // alone read back as full blocks.
    rig.machine().graphics.filledBox(0, 0, 639, 199, 1);
    rig.frame.ySettings.logarithmic = true;
    prepare({1, 50, 2000});
    ASSERT_TRUE(rig.frame.yLog);
    EXPECT_EQ(rig.frame.yLog->decades, 4);
    // The area was blanked first, from the left frame column (4) on.
    EXPECT_EQ(row(10), "\xDB\xDB\xDB");
    // Skips the three block characters that remain in columns 1 to 3.
    const auto shown = [&](int r) { return row(r).substr(3); };
    // A label stands in the text row that holds its pixel row. 50 is about 1.7 decades up, or 61.6
    // rows at 36.25 a decade, so it falls near row 101, which is in text row 13.
    const std::vector<std::pair<int, const char*>> labels{
        {21, "    1"}, {18, "    5"}, {16, "   10"}, {13, "   50"},
        {12, "  100"}, {9, "  500"},  {7, " 1000"},  {4, " 5000"}};
    for (const auto& [r, text] : labels) EXPECT_EQ(shown(r), text) << "row " << r;
    EXPECT_EQ(shown(2), "") << "10000 would stand on the top edge";
}

TEST_F(GraphAreaTest, ALogScaleWithoutPositiveValuesIsRefusedAndDrawnLinear) {
    rig.frame.ySettings.logarithmic = true;
    prepare({-5, 0});
    EXPECT_FALSE(rig.frame.yLog);
    // The setting itself is switched off, so later graphs start linear too.
    EXPECT_FALSE(rig.frame.ySettings.logarithmic);
    EXPECT_EQ(rig.rig.frontEnd.tones, (std::vector<Sounded>{{4000, 0.1}, {2000, 0.1}}));
    EXPECT_EQ(row(3), "       0");
}

TEST(ClearGraphTest, ShowsTheBoxFrameOnAnEmptyScreenInTheColoursOfANewGraph) {
    test::FrameRig rig(pc::ScreenMode::kCga320);
    // These differ from the values of a new graph, so the checks below show which ones are reset
    // (maxColour and drawingColour).
    rig.state.maxColour = 2;
    rig.state.drawingColour = 3;
    rig.state.monochromeDisplay = 1;
    rig.state.colourSelect320 = 48;
    rig.machine().graphics.filledBox(0, 0, 319, 199, 2);
    rig.frame.setUp = true;
    clearGraph(rig.machine(), rig.state, rig.frame);
    EXPECT_FALSE(rig.frame.setUp);
    EXPECT_EQ(rig.state.maxColour, 3);
    EXPECT_EQ(rig.state.drawingColour, 1);
    EXPECT_EQ(rig.colourSelect(), 48);
    // The digits are colour numbers: the frame is in colour 1, so the drawing colour must be reset
    // from 3 before the frame is drawn.
    EXPECT_EQ(rig.columnAt(200, 16, 5), "..11.");
    EXPECT_EQ(rig.columnAt(200, 161, 5), "..11.");
    EXPECT_EQ(rig.display().pixel(5, 5), 0);
}

TEST(ClearGraphTest, OnEgaTheScreenTakesItsColoursAgain) {
    test::FrameRig rig(pc::ScreenMode::kEga640);
    rig.state.egaForeground = 14;
    rig.state.egaBackground = 1;
    clearGraph(rig.machine(), rig.state, rig.frame);
    EXPECT_EQ(rig.display().egaForeground(), 14);
    EXPECT_EQ(rig.display().egaBackground(), 1);
    EXPECT_EQ(rig.columnAt(300, 30, 5), "..##.");
}

}  // namespace
}  // namespace kv
