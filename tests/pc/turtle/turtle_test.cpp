/*
 * Drives Graphics::draw with turtle command strings and checks where the last point ends and which
 * pixels are lit. The tables of moves share one test body, so a new case needs only a string, an
 * end point and a picture. Separate tests cover ink, state kept between strings, the last point
 * shared with line and pset, and clipping. Two kinds of failure are told apart: a malformed string
 * draws nothing, while a move that goes out of range or past the step budget leaves the moves
 * before it in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/raster/graphics.h"
#include "tests/support/pixel_grid.h"

namespace kv::pc {
namespace {

// A 640x350 screen with the turtle at (3, 3), the middle of a 7x7 patch the tests look at.
class TurtleTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test and each table row, so scale, angle, ink and
    // screen start afresh and no case depends on another.
    TurtleTest() { graphics.setLastPoint(3, 3); }

    // The display has to be declared before graphics: members are constructed in declaration
    // order, and graphics is built from it.
    Display display{ScreenMode::kEga640};
    Graphics graphics{display};
};

// Pixel rows run from top to bottom, so y grows downward and U lowers it. A dot is an unlit pixel.
struct Move {
    std::string commands;
    Point end;
    std::vector<std::string> pixels;  // the 7x7 patch at (0, 0)
};

class TurtleMoveTest : public TurtleTest, public ::testing::WithParamInterface<Move> {};

// The end point is checked as well as the picture, because undrawn moves such as BR2 leave no
// trace in the pixels.
TEST_P(TurtleMoveTest, DrawsFromTheLastPointAndEndsThere) {
    graphics.draw(GetParam().commands);
    EXPECT_EQ(graphics.lastPoint(), GetParam().end);
    ::kv::pc::testing::expectPixels(display, 0, 0, GetParam().pixels);
}

// Both ends of a stroke are lit: U2 from (3, 3) lights y = 3, 2 and 1, three pixels for a count of
// 2. The diagonals E, F, G and H step the full count on both axes, so H3 goes from (3, 3) to (0,
// 0).
INSTANTIATE_TEST_SUITE_P(
    EightDirections, TurtleMoveTest,
    ::testing::Values(
        Move{"U2",
             {3, 1},
             {".......", "...#...", "...#...", "...#...", ".......", ".......", "......."}},
        Move{"D3",
             {3, 6},
             {".......", ".......", ".......", "...#...", "...#...", "...#...", "...#..."}},
        Move{"L3",
             {0, 3},
             {".......", ".......", ".......", "####...", ".......", ".......", "......."}},
        Move{"R1",
             {4, 3},
             {".......", ".......", ".......", "...##..", ".......", ".......", "......."}},
        Move{"E2",
             {5, 1},
             {".......", ".....#.", "....#..", "...#...", ".......", ".......", "......."}},
        Move{"F2",
             {5, 5},
             {".......", ".......", ".......", "...#...", "....#..", ".....#.", "......."}},
        Move{"G2",
             {1, 5},
             {".......", ".......", ".......", "...#...", "..#....", ".#.....", "......."}},
        Move{"H3",
             {0, 0},
             {"#......", ".#.....", "..#....", "...#...", ".......", ".......", "......."}},
        // No count is a count of 1; a signed count runs the other way.
        Move{"U",
             {3, 2},
             {".......", ".......", "...#...", "...#...", ".......", ".......", "......."}},
        Move{"U-2",
             {3, 5},
             {".......", ".......", ".......", "...#...", "...#...", "...#...", "......."}}));

// The first row closes a loop through (6, 3), (6, 5) and (3, 5) back to (3, 3), so it ends where
// it began although it draws. In the last row B survives C2 and is used up by R2, so only D1
// draws, from (5, 3) to (5, 4) in colour 2.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TurtleMoveTest,
    ::testing::Values(
        Move{"R3D2L3U2",
             {3, 3},
             {".......", ".......", ".......", "...####", "...#..#", "...####", "......."}},
        // Blanks and semicolons between commands are skipped; letters may be lower case.
        Move{" r 3 ; d2;",
             {6, 5},
             {".......", ".......", ".......", "...####", "......#", "......#", "......."}},
        // B moves without drawing, and only the move it stands before.
        Move{"BR2R1",
             {6, 3},
             {".......", ".......", ".......", ".....##", ".......", ".......", "......."}},
        // N comes back to where the move started.
        Move{"NR3D2",
             {3, 5},
             {".......", ".......", ".......", "...####", "...#...", "...#...", "......."}},
        Move{"BNR3",
             {3, 3},
             {".......", ".......", ".......", ".......", ".......", ".......", "......."}},
        // A prefix waits for the next move across state commands.
        Move{"BC2R2D1",
             {5, 4},
             {".......", ".......", ".......", ".....2.", ".....2.", ".......", "......."}}));

// A sign before a zero x still matters: "+ 0 , 3" goes from (3, 3) to (3, 6), while an unsigned
// 0,3 would be the absolute point (0, 3). That row also has a blank between the sign and its
// digits.
INSTANTIATE_TEST_SUITE_P(
    MoveCommand, TurtleMoveTest,
    ::testing::Values(
        Move{"M6,2",
             {6, 2},
             {".......", ".......", ".....##", "...##..", ".......", ".......", "......."}},
        Move{"BM0,6",
             {0, 6},
             {".......", ".......", ".......", ".......", ".......", ".......", "......."}},
        // A sign on x makes the move relative; y takes its sign as written.
        Move{"M+2,-3",
             {5, 0},
             {".....#.", "....#..", "....#..", "...#...", ".......", ".......", "......."}},
        Move{"M-3,2",
             {0, 5},
             {".......", ".......", ".......", "...#...", ".##....", "#......", "......."}},
        Move{"m + 0 , 3",
             {3, 6},
             {".......", ".......", ".......", "...#...", "...#...", "...#...", "...#..."}}));

// The distance is count x scale / 4, so S8R1 and S2R4 both move 2 pixels. With S5 the moves go
// 4.25 to 4, 5.25 to 5 and 6.25 to 6; carrying the fractions would give 6.75 and end on 7 instead.
INSTANTIATE_TEST_SUITE_P(
    Scale, TurtleMoveTest,
    ::testing::Values(
        // S counts quarter pixels a unit.
        Move{"S8R1",
             {5, 3},
             {".......", ".......", ".......", "...###.", ".......", ".......", "......."}},
        Move{"S2R4",
             {5, 3},
             {".......", ".......", ".......", "...###.", ".......", ".......", "......."}},
        // Every move ends on a whole pixel, halves to even: 4.5 gives 4, then 5.5 gives 6.
        Move{"S6R1R1",
             {6, 3},
             {".......", ".......", ".......", "...####", ".......", ".......", "......."}},
        // The fractions are not carried from move to move: three steps of 1.25 make 3.
        Move{"S5BR1BR1BR1",
             {6, 3},
             {".......", ".......", ".......", ".......", ".......", ".......", "......."}},
        Move{"S8M+1,-1",
             {5, 1},
             {".......", ".....#.", "....#..", "...#...", ".......", ".......", "......."}},
        // An absolute point is a pixel whatever the scale.
        Move{"S16M4,3",
             {4, 3},
             {".......", ".......", ".......", "...##..", ".......", ".......", "......."}}));

// A quarter turn makes up into left, so TA90U3 ends at (0, 3). TA45U4 moves 4 x 0.707 = 2.83 on
// each axis, and 3 - 2.83 = 0.17 rounds to 0. Relative M moves turn too, and 360 is the largest
// angle accepted, as 361 is among the refusals below.
INSTANTIATE_TEST_SUITE_P(
    Angle, TurtleMoveTest,
    ::testing::Values(
        // TA turns every move counter-clockwise as seen on the screen.
        Move{"TA90U3",
             {0, 3},
             {".......", ".......", ".......", "####...", ".......", ".......", "......."}},
        Move{"TA90R2",
             {3, 1},
             {".......", "...#...", "...#...", "...#...", ".......", ".......", "......."}},
        Move{"TA-90U3",
             {6, 3},
             {".......", ".......", ".......", "...####", ".......", ".......", "......."}},
        Move{"ta180 u2",
             {3, 5},
             {".......", ".......", ".......", "...#...", "...#...", "...#...", "......."}},
        Move{"TA45U4",
             {0, 0},
             {"#......", ".#.....", "..#....", "...#...", ".......", ".......", "......."}},
        Move{"TA90M+2,0",
             {3, 1},
             {".......", "...#...", "...#...", "...#...", ".......", ".......", "......."}},
        Move{"TA360U1",
             {3, 2},
             {".......", ".......", "...#...", "...#...", ".......", ".......", "......."}}));

TEST_F(TurtleTest, ColourCommandSetsTheInkOfLaterMoves) {
    // Each move draws its starting pixel again in the current ink. Colour 9 therefore replaces 15
    // at x = 4, and colour 0 then clears x = 5, which leaves F, 9 and blank.
    graphics.draw("R1C9R1C0R1");
    ::kv::pc::testing::expectPixels(display, 3, 3, {"F9."});
    EXPECT_EQ(graphics.turtle().colour, 0);
}

TEST_F(TurtleTest, StateCarriesOverToTheNextString) {
    // This string holds no move, so it changes only the state and the turtle stays at (3, 3).
    graphics.draw("S8TA90C4");
    // S8 doubles the single unit and TA90 turns up into left, which takes the turtle from x = 3 to
    // x = 1 and lights three pixels in colour 4.
    graphics.draw("U1");
    EXPECT_EQ(graphics.lastPoint(), (Point{1, 3}));
    ::kv::pc::testing::expectPixels(display, 1, 3, {"444"});
    EXPECT_EQ(graphics.turtle().scale, 8);
    EXPECT_EQ(graphics.turtle().angle, 90);
}

TEST_F(TurtleTest, SharesTheLastPointWithLines) {
    // The line leaves the last point at its second end, (20, 12), and D2 goes on from there.
    graphics.line(10, 10, 20, 12, -1);
    graphics.draw("D2");
    EXPECT_EQ(graphics.lastPoint(), (Point{20, 14}));
    graphics.draw("BM100,50");
    // The sharing works the other way too: after a move made by draw, lastPoint supplies the place
    // for pset.
    graphics.pset(graphics.lastPoint().x, graphics.lastPoint().y, 5);
    EXPECT_EQ(display.pixel(100, 50), 5);
}

TEST_F(TurtleTest, UsesTheColoursOfEachMode) {
    for (ScreenMode mode : {ScreenMode::kCga320, ScreenMode::kCga640, ScreenMode::kEga640}) {
        Display screen(mode);
        Graphics modeGraphics(screen);
        // A new Graphics starts at (0, 0) with the mode's highest colour as its ink. The second R1
        // begins on (1, 0) and repaints it in colour 1, so only (0, 0) keeps the first ink.
        modeGraphics.draw("R1C1R1");
        EXPECT_EQ(screen.pixel(0, 0), screen.geometry().maxColour);
        EXPECT_EQ(screen.pixel(1, 0), 1);
    }
}

TEST_F(TurtleTest, LongMovesClipAtTheScreenEdge) {
    // Clipping affects the pixels only. The last column, 639, is lit, yet the last point is kept
    // at x = 32767, far off the screen.
    graphics.draw("BM0,10R32767");
    EXPECT_EQ(display.pixel(639, 10), 15);
    EXPECT_EQ(graphics.lastPoint(), (Point{32767, 10}));
    // The diagonal leaves through the bottom edge, so (349, 349) is its last visible pixel.
    graphics.draw("BM0,0F32767");
    EXPECT_EQ(display.pixel(349, 349), 15);
    EXPECT_EQ(graphics.lastPoint(), (Point{32767, 32767}));
}

// The parameter is the faulty part of a string; the test puts a valid move in front of it.
class TurtleRefusalTest : public TurtleTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(TurtleRefusalTest, RaisesIllegalFunctionCallAndDrawsNothing) {
    try {
        // The leading R2 is valid, so an unchanged last point and blank pixels prove that the
        // whole string is checked before the first move is made.
        graphics.draw("R2;" + GetParam());
        FAIL() << "no error for " << GetParam();
    } catch (const DosError& error) {
        EXPECT_EQ(error.number(), err::kIllegalFunctionCall);
    }
    EXPECT_EQ(graphics.lastPoint(), (Point{3, 3}));
    ::kv::pc::testing::expectPixels(display, 3, 3, {"..."});
}

// TA is a command, but T90, TB5 and A1 are not, and a number or comma cannot stand without a
// command letter.
INSTANTIATE_TEST_SUITE_P(UnknownCommands, TurtleRefusalTest,
                         ::testing::Values("X", "XU2;", "Q", "P1,2", "A1", "T90", "TB5", "S=", "2",
                                           ",", "#"));

// Several values sit just outside a limit: 0 and 256 for S, 361 either way for TA, 32768 for a
// count. A bare U means 1, but a sign with no digits is an error. The last number is too long for
// a 64-bit integer and must be refused rather than wrap round.
INSTANTIATE_TEST_SUITE_P(BadNumbers, TurtleRefusalTest,
                         ::testing::Values("M10", "M10,", "M,10", "M10;5", "S", "C", "U+", "U-;",
                                           "TA", "S0", "S256", "TA361", "TA-361", "C256", "C-1",
                                           "U32768", "M40000,1", "U99999999999999999999999999"));

TEST_F(TurtleTest, RefusesMovesBeyondReach) {
    // The first move is drawn; the one that would leave the coordinate range is refused.
    graphics.setLastPoint(0, 5);
    // R32767 from x = 0 reaches the largest coordinate, so R1 would need 32768. Unlike a malformed
    // string, this is found only when the move is reached.
    EXPECT_THROW(graphics.draw("R32767R1"), DosError);
    EXPECT_EQ(graphics.lastPoint(), (Point{32767, 5}));
    EXPECT_EQ(display.pixel(0, 5), 15);
    // The count 600 is acceptable by itself; scaled it becomes 600 x 255 / 4 = 38250, which is
    // beyond 32767.
    EXPECT_THROW(graphics.draw("BM0,0S255R600"), DosError);
}

TEST_F(TurtleTest, AStringPastTheStepBudgetStopsWithAnErrorWhereItPassesIt) {
    // Each pair of moves steps 2 x 30000 pixels, so the budget runs out after 70 of them.
    std::string endless;
    // Moves made with B count towards the budget although they draw nothing. Going out and back
    // keeps x between 0 and 30000, so the coordinate range cannot be what raises the error.
    for (int pair = 0; pair < 100; ++pair) endless += "BR30000BL30000";
    graphics.setLastPoint(0, 5);
    EXPECT_THROW(graphics.draw(endless), DosError);
    // x = 30000 is the far end of a pair, so the string stopped between an outward move and its
    // return. Had it run to the end, x would be 0.
    EXPECT_EQ(graphics.lastPoint(), (Point{30000, 5}));
    // A string of 255 characters never reaches the budget.
    std::string longest;
    while (longest.size() + 6 <= 255) longest += longest.size() % 12 == 0 ? "R32767" : "L32767";
    // Starting at x = 0 again is essential, since R32767 from 30000 would leave the range. The
    // string is 42 moves of six characters, right and left in turn, and steps 42 x 32767 = 1376214
    // pixels.
    graphics.setLastPoint(0, 5);
    EXPECT_NO_THROW(graphics.draw(longest));
}

}  // namespace
}  // namespace kv::pc
