// The three-dimensional block chart: its refusals, the room and a block's faces on both
// screen heights, all twelve blocks of a long memory, and stacked layers.
#include <gtest/gtest.h>

#include "piebl/block_layout.h"
#include "tests/piebl/block_fixture.h"

namespace kv {
namespace {

using test::BlockFixture;

int pixel(BlockFixture& chart, double x, double y) {
    return chart.m.machine.display.pixel(static_cast<int>(x), static_cast<int>(y));
}

TEST(BlockChart, TooFewPointsOrAScaleWithoutAStepAreReportedAndTheGraphComesBack) {
    struct Case {
        std::vector<Single> values;
        Single step;
        const char* shown;
    };
    // Each case breaks one rule only: three points with a good step, then four points, the fewest
    // allowed, with a step of 0.
    for (const Case& c : {Case{{1, 2, 3}, 10, "Must be 4-12 data points. Press <Ent>."},
                          Case{{1, 2, 3, 4}, 0, "The value scale has no step. Press <Ent>."}}) {
        BlockFixture chart(pc::ScreenMode::kEga640);
        chart.series(0, c.values, "Sales");
        // Replaces the step of 10 set by the fixture, so it has to come after construction and
        // before run.
        chart.state().settingNumbers[9] = c.step;
        std::string shown;
        // The action has to be handed over before run starts the program; it copies the message
        // row while the message is waiting for Enter.
        chart.m.frontEnd.act([&](pc::Machine& m) { shown = m.text.rowText(1); });
        chart.run("{Enter}");
        EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
        EXPECT_TRUE(chart.graphStarted);
        EXPECT_EQ(chart.state().pointCount, static_cast<Single>(c.values.size()));
    }
}

// The floor's near corners are the back wall's lower corners moved 22 right and 31 down: (96, 188)
// gives (118, 219).
TEST(BlockChart, TheTallRoomAndABlocksThreeFaces) {
    BlockFixture chart(pc::ScreenMode::kEga640);
    chart.series(0, {30, 10, 20, 40, 50, 60, 25}, "Sales");
    chart.run("");
    // Seven points: the pitch divisor is 3, so the back wall ends at 120 + 7 x 43.3.
    for (const auto& [x, y] :
         {std::pair{96, 188}, {96, 84}, {423, 84}, {423, 188}, {118, 219}, {445, 219}}) {
        EXPECT_EQ(pixel(chart, x, y), 15) << "room corner " << x << "," << y;
    }
    const BlockLayout l = blockLayoutOf(chart.state());
    const double x = l.startX(0);
    const double b = l.baseLine(0);
    const int h = *l.height(30, 0);
    const double w = 160.0 / 7;
    // The front face lies l.depth to the right of and below the block's base position, hence the
    // depth added on both axes. Half of w, about 11, plus 5 keeps the sample off the face's edges.
    EXPECT_EQ(pixel(chart, x + l.depth + w / 2 + 5, b - h / 2.0 + l.depth), 15) << "front";
    EXPECT_EQ(pixel(chart, x + w / 2, b - h - 1 + l.depth / 2.0 + 1), 15) << "top";
    // Which of two neighbouring rows is the darker depends on how the height rounds, so both are
    // read and compared as a minimum and a maximum.
    const int left1 = pixel(chart, x + 2, b - h / 2.0);
    const int left2 = pixel(chart, x + 2, b - h / 2.0 + 1);
    EXPECT_EQ(std::min(left1, left2), 7) << "the left face's lines alternate";
    EXPECT_EQ(std::max(left1, left2), 15);
}

TEST(BlockChart, TheShortRoomAndABlocksFacesOnACgaScreen) {
    BlockFixture chart(pc::ScreenMode::kCga320);
    chart.series(0, {30, 10, 20, 40, 50, 60, 25}, "Sales");
    chart.run("");
    for (const auto& [x, y] : {std::pair{48, 108}, {48, 48}, {204, 48}, {204, 108}}) {
        EXPECT_EQ(pixel(chart, x, y), 3) << "room corner " << x << "," << y;
    }
    const BlockLayout l = blockLayoutOf(chart.state());
    const double x = l.startX(0);
    const double b = l.baseLine(0);
    const int h = *l.height(30, 0);
    // On this screen the front face is lowered by 1.75 more than the depth, while its sideways
    // shift is still l.depth.
    const double e = l.depth + 7 / 4.0;
    EXPECT_EQ(pixel(chart, x + l.depth + 5, b - h / 2.0 + e), 1) << "front in the first colour";
    EXPECT_EQ(pixel(chart, x + 8, b - h - 1 + e / 2), 1) << "top";
    // The left face between the block's left edge and its front face: dotted.
    int shaded = 0;
    int inside = 0;
    for (int y = static_cast<int>(b - h + 6); y < b; ++y) {
        // The columns start one past the left edge and stop short of the front face, so neither
        // solid area adds to the count.
        for (double u = x + 1; u < x + l.depth; ++u, ++inside) shaded += pixel(chart, u, y) == 1;
    }
    // Together the two limits rule out a blank face and a solid one: some pixels are lit, but
    // fewer than half.
    EXPECT_GT(shaded, 0) << "the left face is shaded with a pattern";
    EXPECT_LT(shaded, inside / 2);
}

TEST(BlockChart, ALongMemoryShowsTwelveBlocksAndKeepsItsCount) {
    BlockFixture chart(pc::ScreenMode::kEga640);
    // The chart is pointed at memory 2, and memory 0 gets a different count, so that reading or
    // overwriting the wrong memory shows up.
    chart.state().settingNumbers[number_setting::kYMemory] = 2;
    chart.state().bank.memories[0].count = 5;
    // Equal values give blocks of equal height, so one row can cross all the front faces.
    chart.series(2, std::vector<Single>(20, 30), "Sales");
    chart.run("");
    // Along a row clear of the grid, every front face is a run of the block colour.
    int runs = 0;
    for (int x = 0, run = 0; x < 640; ++x) {
        run = pixel(chart, x, 175) == 15 ? run + 1 : 0;
        // Testing for exactly 8 counts a wide face once, as its run reaches 8 and then passes it;
        // thin outlines never get that far.
        if (run == 8) ++runs;
    }
    EXPECT_EQ(runs, 12);
    EXPECT_EQ(chart.state().pointCount, 20);
    EXPECT_EQ(chart.state().bank.memories[0].count, 5) << "memory 0 is not the chart's";
}

TEST(BlockChart, StackedLayersGetTheirOwnColoursAndALegend) {
    // Two layers make the fixture set blockChart to 3, as it stores the layer count plus one.
    BlockFixture chart(pc::ScreenMode::kEga640, 2);
    chart.series(0, {10, 20, 30, 40, 10}, "Sales");
    chart.series(1, {20, 20, 20, 20, 60}, "Costs");
    chart.run("");
    EXPECT_EQ(pixel(chart, 100, 60), 15);
    // Five letters of 8 pixels and a gap of 40 put the second entry 80 pixels after the first, at
    // 180. The same 80 pixels are the ten text columns between 15 and 25 below.
    EXPECT_EQ(pixel(chart, 180, 60), 9) << "the second entry after 'Sales' and 40 pixels";
    const std::string legend = chart.m.machine.text.rowText(5);
    EXPECT_EQ(legend.find("Sales"), 15u);
    EXPECT_EQ(legend.find("Costs"), 25u);

    const BlockLayout l = blockLayoutOf(chart.state());
    const double x = l.startX(0) + l.pitch;  // the second point: 20 on 20
    const double b = l.baseLine(0);
    const int lower = *l.height(20, 0);
    const int upper = *l.height(20, 1);
    const double front = x + l.depth + 10;
    EXPECT_EQ(pixel(chart, front, b - lower / 2.0 + l.depth), 15);
    // The upper block begins one pixel above the lower one, so its middle is found from b - lower
    // - 1.
    EXPECT_EQ(pixel(chart, front, b - lower - 1 - upper / 2.0 + l.depth), 9);
    // The fifth stack would rise past the wall: it ends at the wall's top.
    const double fifth = l.startX(0) + 4 * l.pitch + l.depth + 10;
    // The fifth stack adds up to 10 + 60 = 70 on a scale that ends at 60. Two pixels below the
    // wall's top, shifted to the front face, must be lit, and 12 above it must still be
    // background.
    EXPECT_NE(pixel(chart, fifth, b - l.wallHeight() + l.depth + 2), 0);
    EXPECT_EQ(pixel(chart, fifth, b - l.wallHeight() + l.depth - 12), 0);
}

}  // namespace
}  // namespace kv
