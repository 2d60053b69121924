// Graph G and Graph F: the grid and the frame shape, drawn at once; and Alter C, which
// redraws the frame when its colour changes.
#include <gtest/gtest.h>

#include "graph/frame/frame_commands.h"
#include "tests/graph_frame/frame_rig.h"
#include "tests/support/pixel_grid.h"

namespace kv {
namespace {

using pc::testing::expectPixels;

// Answers the grid, frame type and colour questions with scripted keys, or with typed ones in one
// case, and checks both the stored setting and the pixels. The commands draw at once, so a test
// can look at the display right after each call. Calls in one test share a rig, and each new
// choice must also remove what the previous one drew. An Esc in the middle must leave the layout
// untouched.
class GridCommandTest : public ::testing::Test {
protected:
    void grid(const std::vector<std::string>& keys) {
        rig.answers.keys(keys);
        test::ColourRig::abandons(
            [&] { chooseGrid(rig.machine(), rig.state, rig.frame, rig.answers, {}); });
    }

    test::FrameRig rig{pc::ScreenMode::kCga640};
};

TEST_F(GridCommandTest, GridLinesLieOnTheDivisionRowsInEachPattern) {
    // From x 73, step 4 of each pattern, which starts at the left edge (69).
    const std::pair<const char*, const char*> patterns[] = {
        {"0", "............####"}, {"1", "....####....####"}, {"2", "####........####"},
        {"3", "########....####"}, {"4", "################"}, {"9", "################"}};
    for (const auto& [digit, pixels] : patterns) {
        grid({"L", digit});
        // The windows include the rows above and below, so a line that is too thick or one row off
        // fails as well.
        for (const int row : {139, 115, 91, 67, 42}) {
            expectPixels(rig.display(), 73, row - 1,
                         {"................", pixels, "................"});
        }
    }
    EXPECT_EQ(rig.frame.layout.grid, GridType::kLines);
    EXPECT_EQ(rig.frame.layout.gridStyle, 0xFFFF);
    EXPECT_EQ(rig.answers.asked[1].line1, "[Line Pattern] 0 1 2 3 4");
    // "[Line Pattern] " fills 15 columns, which puts the 0 in column 16 and the 4 in column 24.
    EXPECT_EQ((std::pair{rig.answers.asked[1].firstColumn, rig.answers.asked[1].lastColumn}),
              (std::pair{16, 24}));
}

TEST_F(GridCommandTest, SolidLinesRunUpEveryEightyPixelsToo) {
    grid({"L", "4"});
    // From the top edge (18) down to the tick's end, 3 rows below the bottom edge (163).
    EXPECT_EQ(rig.columnAt(149, 17, 151), "." + std::string(149, '#') + ".");
    // The vertical lines are at 69 + 80 = 149 and 69 + 160 = 229. Row 120 is between two division
    // rows, so no horizontal line hides a missing one.
    expectPixels(rig.display(), 147, 120, {"..#.."});
    expectPixels(rig.display(), 227, 120, {"..#.."});
}

TEST_F(GridCommandTest, NoneRemovesTheGridAndOtherKeysGiveDots) {
    // Solid lines are drawn first so that N has something to remove.
    grid({"L", "4"});
    grid({"N"});
    EXPECT_EQ(rig.frame.layout.grid, GridType::kNone);
    expectPixels(rig.display(), 73, 139, {"................"});
    grid({"X"});
    EXPECT_EQ(rig.frame.layout.grid, GridType::kDots);
    expectPixels(rig.display(), 75, 139, {"....#.........#."});
    EXPECT_EQ(rig.columnAt(300, 16, 5), "..##.") << "the frame is drawn with the grid";
}

TEST_F(GridCommandTest, EscAtThePatternLeavesTheGridAsItWas) {
    rig.frame.setUp = true;
    grid({"L", "\x1b"});
    // The type L was already answered, but it is stored only together with a pattern.
    EXPECT_EQ(rig.frame.layout.grid, GridType::kDots);
    EXPECT_TRUE(rig.frame.setUp);
}

TEST_F(GridCommandTest, TheFrameTypeIsChosenAndDrawnAtOnce) {
    // Q is not one of the offered letters and gives the L shape. B comes last so that the box is
    // on the screen for the checks after the loop.
    const std::pair<const char*, FrameType> types[] = {{"S", FrameType::kShadow},
                                                       {"L", FrameType::kLShape},
                                                       {"Q", FrameType::kLShape},
                                                       {"N", FrameType::kNone},
                                                       {"B", FrameType::kBox}};
    for (const auto& [key, type] : types) {
        rig.answers.keys({key});
        chooseFrameType(rig.machine(), rig.state, rig.frame, rig.answers, {});
        EXPECT_EQ(rig.frame.layout.frame, type) << key;
    }
    EXPECT_EQ(rig.answers.asked[0].line1, "[Graph Frame] Box L None Shadow");
    EXPECT_EQ(rig.columnAt(300, 16, 5), "..##.");
    rig.answers.keys({"L"});
    chooseFrameType(rig.machine(), rig.state, rig.frame, rig.answers, {});
    EXPECT_EQ(rig.columnAt(300, 16, 5), ".....") << "the box is gone";
    // Only the single bottom row of the L shape, 164, is left where the box had two.
    EXPECT_EQ(rig.columnAt(300, 162, 4), "..#.");
}

TEST(GridKeysTest, TypingLThen4AtTheMenuLineDrawsSolidGridLines) {
    test::FrameRig rig(pc::ScreenMode::kEga640);
    // The real keyboard input takes the place of the scripted answers here, so the lower-case l
    // must be accepted for L.
    ProgramInput keyboard(rig.machine(), rig.state);
    rig.rig.frontEnd.type("l4");
    chooseGrid(rig.machine(), rig.state, rig.frame, keyboard, {});
    EXPECT_EQ(rig.frame.layout.gridStyle, 0xFFFF);
    // The first division above the bottom edge of a 350-line screen: 285 - 42.12.
    expectPixels(rig.display(), 72, 242, {"........", "########", "........"});
    EXPECT_EQ(rig.rig.frontEnd.prompts,
              (std::vector<std::string>{"[Grid] Dots Lines None:", "[Line Pattern] 0 1 2 3 4"}));
}

TEST(AlterColourCommandTest, TheInsideColourComesBackFromItsSettingNumber) {
    test::FrameRig rig(pc::ScreenMode::kEga640);
    rig.state.fillColour = 5;
    rig.answers.keys({"B", "R", "F"});
    alterColourCommand(rig.machine(), rig.state, rig.frame, rig.answers, {});
    // The keys change the fill colour from 5 to 12; the frame is not drawn, so the inside stays at
    // 0.
    EXPECT_EQ(rig.state.fillColour, 12);
    EXPECT_EQ(rig.display().pixel(300, 200), 0) << "the frame colour is unchanged: no redraw";
}

TEST(AlterColourCommandTest, ANewFrameColourRedrawsTheFrameItsInsideAndTheGrid) {
    test::FrameRig rig(pc::ScreenMode::kEga640);
    rig.state.fillColour = 1;
    rig.answers.keys({"F", "Y", "F"});
    alterColourCommand(rig.machine(), rig.state, rig.frame, rig.answers, {});
    EXPECT_EQ(rig.state.drawingColour, 14);
    // Three places show the three parts of the redraw: the bottom side in the new colour, the
    // inside still in fill colour 1, and a grid dot at 69 + 10 in the new colour.
    EXPECT_EQ(rig.display().pixel(300, 285), 14);
    EXPECT_EQ(rig.display().pixel(301, 200), 1);
    // A grid dot of the first division above the bottom, 42.12 rows up.
    EXPECT_EQ(rig.display().pixel(79, 243), 14);
}

}  // namespace
}  // namespace kv
