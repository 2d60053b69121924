// Alter F: moving the frame's edges, showing them, and the defaults.
#include <gtest/gtest.h>

#include "graph/frame/frame_commands.h"
#include "graph/frame/prompt_choices.h"
#include "tests/graph_frame/frame_rig.h"

namespace kv {
namespace {

using Sounded = test::FakeFrontEnd::Sounded;
// Runs alterFrame with scripted keys and typed lines, then checks the layout it leaves, the
// prompts it showed, the tones it sounded and the pixels on the display. A key picks the edge or
// action and a line gives the new position. Answers out of range are replaced or clamped, while
// edges that would meet, cross or leave the screen are refused with an error beep. The rig lives
// for a whole test, so each command starts from the layout the one before it left.
const std::vector<Sounded> kErrorBeep{{4000, 0.1}, {2000, 0.1}};

class AlterFrameTest : public ::testing::Test {
protected:
    // The question is taken from this prompt text, so the letters and columns expected below
    // depend on its exact wording.
    AlterFrameTest() { rig.state.promptTexts[49] = "[Frame] Top Bottom Left Right Show deFaults"; }

    // setUp goes in as true so that a test can tell a command that changed the layout, which
    // clears it, from one that left the graph area alone.
    void alter(const std::string& letter, const std::string& line = "") {
        rig.answers.keys({letter});
        rig.answers.lines({line});
        rig.frame.setUp = true;
        test::ColourRig::abandons(
            [&] { alterFrame(rig.machine(), rig.state, rig.frame, rig.answers); });
    }
    const GraphLayout& layout() const { return rig.frame.layout; }
    const std::vector<Sounded>& tones() const { return rig.rig.frontEnd.tones; }

    test::FrameRig rig{pc::ScreenMode::kCga640};
};

TEST_F(AlterFrameTest, TheQuestionOffersTheLettersOfItsPromptText) {
    alter("\x1b");
    ASSERT_EQ(rig.answers.asked.size(), 1U);
    // "[Frame] " fills eight columns, so the T of Top stands in column 9; the last capital, the F
    // of deFaults, is in column 38.
    EXPECT_EQ(rig.answers.asked[0].firstColumn, 9);
    EXPECT_EQ(rig.answers.asked[0].lastColumn, 38);
    EXPECT_TRUE(rig.frame.setUp) << "Esc changes nothing";
    // The frame is shown while the question is asked.
    EXPECT_EQ(rig.columnAt(300, 16, 5), "..##.");
}

TEST_F(AlterFrameTest, TopTakesWholeDivisionsFromOneToSix) {
    struct Case {
        const char* answer;
        int divisions, top;
    };
    // The top lands on the row of the chosen division: 3 gives row 91, and an empty answer gives 6
    // and row 18. Numbers out of range, fractions and text all become 1 without a beep.
    for (const Case c : {Case{"3", 3, 91}, Case{"", 6, 18}, Case{"1", 1, 139}, Case{"7", 1, 139},
                         Case{"0", 1, 139}, Case{"2.5", 1, 139}, Case{"x", 1, 139}}) {
        alter("T", c.answer);
        EXPECT_EQ(layout().topDivisions, c.divisions) << "answer " << c.answer;
        EXPECT_EQ(layout().topPixel, c.top) << "answer " << c.answer;
    }
    EXPECT_EQ(rig.answers.linePrompts.front(), "[Frame Top] line(2-[6]):");
    EXPECT_TRUE(tones().empty());
}

TEST_F(AlterFrameTest, BottomMovesUpByDivisionsAndTakesTheXTitleAlong) {
    alter("B", "2");
    EXPECT_EQ(layout().bottomPixel, 115);
    // The bottom rose from 163 to 115, which is 48 pixels or six text rows of 8, so the title goes
    // from row 23 to row 17.
    EXPECT_EQ(layout().xTitleRow, 17);
    EXPECT_FALSE(rig.frame.setUp);
    // The top edge stays where it was, so two of the six divisions are lost.
    EXPECT_EQ(divisionCount(layout(), unitsOf(rig.state)), 4);
    alter("B", "");
    EXPECT_EQ(layout().bottomPixel, 163);
    EXPECT_EQ(layout().xTitleRow, 23);
    // A negative answer moves the edge down: one division below 163 is 187, still on a 200-line
    // screen.
    alter("B", "-1");
    EXPECT_EQ(layout().bottomPixel, 187);
    EXPECT_EQ(rig.answers.linePrompts.front(), "[Frame Bottom] line ([0]-6):");
}

TEST_F(AlterFrameTest, EdgesThatWouldMeetOrLeaveTheScreenAreRefused) {
    alter("B", "6");   // onto the top edge
    alter("B", "-2");  // below the screen
    alter("B", "3");
    alter("T", "3");  // onto the bottom edge
    EXPECT_EQ(layout().bottomPixel, 91);
    EXPECT_EQ(layout().topDivisions, 6);
    // Three of the four commands are refused and each refusal sounds two tones. Only the move of
    // the bottom to 91 is accepted, and that is the row where a top of 3 would then fall.
    EXPECT_EQ(tones().size(), 6U);
    EXPECT_EQ((std::vector<Sounded>(tones().begin(), tones().begin() + 2)), kErrorBeep);
}

TEST_F(AlterFrameTest, LeftTakesAColumnWithinItsRange) {
    struct Case {
        const char* answer;
        int column, pixel;
    };
    // The pixel is 8 times the column plus 37, so column 10 gives 117. The empty answer keeps the
    // 10 set by the case before it, so the order of the cases matters; 99 and 1 are clamped to 70
    // and 2.
    for (const Case c : {Case{"10", 10, 117}, Case{"", 10, 117}, Case{"99", 70, 597},
                         Case{"1", 2, 53}, Case{"4", 4, 69}}) {
        alter("L", c.answer);
        EXPECT_EQ(layout().leftFrameColumn, c.column) << "answer " << c.answer;
        EXPECT_EQ(layout().leftPixel, c.pixel) << "answer " << c.answer;
    }
    // The prompt shows the text column that holds the edge, not leftFrameColumn: pixel 69 lies in
    // column 9.
    EXPECT_EQ(rig.answers.linePrompts.front(), "[Frame Left] (2- 70)[ 9]:");
}

TEST_F(AlterFrameTest, RightTakesAColumnOrGoesBackToTheScreenEdge) {
    alter("R", "40");
    EXPECT_EQ(layout().rightFrameColumn, 40);
    EXPECT_EQ(layout().rightPixel, 311);
    // 5 is below the lowest column, 12, and gives the screen edge instead of being clamped to 12.
    alter("R", "5");
    EXPECT_EQ(layout().rightFrameColumn, 80);
    EXPECT_EQ(layout().rightPixel, 631);
    EXPECT_EQ(rig.answers.linePrompts.front(), "[Frame Right] (12- 80)[ 80]:");
    rig.frame.layout.yLabelsRight = true;
    alter("R", "80");
    // The same column 80 now ends 72 pixels, or nine text columns, further left than 631.
    EXPECT_EQ(layout().rightPixel, 559) << "room for labels on the right";
}

TEST_F(AlterFrameTest, LeftAndRightMayNotCross) {
    alter("L", "70");
    // Column 12 would put the right edge at 12 * 8 - 9 = 87, far left of the left edge at 597, so
    // the right edge keeps its place.
    alter("R", "12");
    EXPECT_EQ(layout().rightPixel, 631);
    EXPECT_EQ(tones(), kErrorBeep);
}

TEST_F(AlterFrameTest, ShowTellsWhereTheEdgesAreAndWaitsForAKey) {
    alter("B", "1");
    rig.answers.keys({"S", "\r"});
    alterFrame(rig.machine(), rig.state, rig.frame, rig.answers);
    EXPECT_EQ(rig.rig.row(1), "Bot: 1Top: 6Left: 9Right: 80<Ent>");
    // The Enter key must have been taken by the wait after the edges were shown.
    EXPECT_TRUE(rig.answers.usedUp());
    EXPECT_EQ(rig.answers.asked.back().lastColumn, 0) << "one key, no choices";
}

TEST_F(AlterFrameTest, DefaultsRestoreTheLayoutAndClearTheGraph) {
    alter("B", "2");
    alter("L", "20");
    rig.frame.layout.yLabelsRight = true;
    rig.frame.layout.frame = FrameType::kNone;
    // The whole screen is painted first, so the 0 at (5, 5) below proves that it was cleared and
    // not just drawn over.
    rig.machine().graphics.filledBox(0, 0, 639, 199, 1);
    alter("F");
    EXPECT_EQ(layout().bottomPixel, 163);
    EXPECT_EQ(layout().leftPixel, 69);
    EXPECT_FALSE(layout().yLabelsRight);
    EXPECT_FALSE(rig.frame.setUp);
    EXPECT_EQ(rig.columnAt(300, 16, 5), "..##.");
    EXPECT_EQ(rig.display().pixel(5, 5), 0);
}

TEST(PromptChoicesTest, ChoicesAreTheCapitalsAfterTheBracketedName) {
    const MenuQuestion scale = questionOf("[Alter Y scale] Exp loG Xmemory");
    // The capitals A and Y inside the brackets do not count. The bracketed name and its space fill
    // 16 columns, so Exp starts at 17, and the X of Xmemory is at 25.
    EXPECT_EQ((std::pair{scale.firstColumn, scale.lastColumn}), (std::pair{17, 25}));
    const MenuQuestion limits = questionOf(" High Low Increment Fix");
    // Without a bracketed name the search starts at the beginning of the text, where the leading
    // space puts High in column 2.
    EXPECT_EQ((std::pair{limits.firstColumn, limits.lastColumn}), (std::pair{2, 21}));
    const MenuQuestion colon = questionOf("[Grid] Dots Lines None:");
    EXPECT_EQ((std::pair{colon.firstColumn, colon.lastColumn}), (std::pair{8, 19}));
}

}  // namespace
}  // namespace kv
