// The menu line with the mouse: buttons answer, movement steps the highlight.
#include <gtest/gtest.h>

#include "shared/menu/menu_line.h"
#include "tests/support/scripted_machine.h"

namespace kv {
namespace {

using Sounded = test::FakeFrontEnd::Sounded;

const MenuQuestion kGrid{"[Grid] Dots Lines None:", "", 8, 23, 0};

// Sets the mouse state directly instead of calling startMouse, which has a test of its own. Clicks
// and moves are queued like keys and take effect while ask runs.
class MenuMouseTest : public ::testing::Test {
protected:
    MenuMouseTest() {
        rig.state->mouseInUse = 1;
        // Allows pointer rows 0 to 349, so that a position such as y = 200 is kept and not
        // limited.
        rig.machine.mouse.setVerticalRange(0, 349);
    }

    std::string ask(const MenuQuestion& question) { return menu.ask(question).key; }

    test::ScriptedMachine rig;
    MenuLine menu{rig.machine, *rig.state};
};

TEST_F(MenuMouseTest, TheRightButtonAlwaysAnswersEsc) {
    // Covers a shown menu and a key-only question, since the button must work in both.
    for (const MenuQuestion& question : {kGrid, MenuQuestion{}}) {
        rig.frontEnd.click(1);
        EXPECT_EQ(ask(question), "\x1b");
    }
    // Tones add up over both questions, one for each click. The right button sounds 3000, the left
    // one 5000.
    EXPECT_EQ(rig.frontEnd.tones, (std::vector<Sounded>{{3000, 0.2}, {3000, 0.2}}));
}

TEST_F(MenuMouseTest, TheLeftButtonAnswersTheChoiceUnderTheHighlight) {
    rig.frontEnd.click(0);
    EXPECT_EQ(ask(kGrid), "D");
    EXPECT_EQ(rig.frontEnd.tones, (std::vector<Sounded>{{5000, 0.2}}));
}

TEST_F(MenuMouseTest, MovingThePointerStepsTheHighlightOneChoiceAtATime) {
    // The question puts the pointer at x = 8 x first column = 64.
    rig.frontEnd.moveMouse(70, 16);
    // Only the direction counts, not the distance: 70 to 75 is one step forward, 75 to 72 one step
    // back, and 72 to 80 again a single step.
    rig.frontEnd.moveMouse(75, 16);
    rig.frontEnd.moveMouse(72, 16);
    rig.frontEnd.moveMouse(80, 16);
    rig.frontEnd.click(0);
    EXPECT_EQ(ask(kGrid), "N");  // D -> L -> N -> L -> N
}

TEST_F(MenuMouseTest, APointerBeyondTheLastChoiceWrapsRoundToTheFirst) {
    rig.frontEnd.moveMouse(8 * 23 + 1, 16);  // past the last column: forward once, then put back
    rig.frontEnd.act([](pc::Machine& m) { EXPECT_EQ(m.mouse.status().x, 64); });
    rig.frontEnd.moveMouse(60, 16);  // before the first column: back once
    rig.frontEnd.act([](pc::Machine& m) { EXPECT_EQ(m.mouse.status().x, 8 * 23); });
    rig.frontEnd.click(0);
    // The two moves cancel out: past the right end steps D to L, and before the left end steps L
    // back to D. Each time the pointer is put at the opposite end of the range, 64 or 184, so it
    // can go on moving the same way.
    EXPECT_EQ(ask(kGrid), "D");
}

TEST_F(MenuMouseTest, AQuestionPutsThePointerBackWhereItWas) {
    // A position away from the menu's own starting x of 64, so a missing restore would be noticed.
    rig.machine.mouse.setPosition(300, 200);
    rig.frontEnd.type("L");
    ask(kGrid);
    EXPECT_EQ(rig.machine.mouse.status().x, 300);
    EXPECT_EQ(rig.machine.mouse.status().y, 200);
}

TEST(MenuMouseStartTest, StartingTheMouseSetsTheFlagsThePointerAndItsRange) {
    test::ScriptedMachine rig;
    MenuLine menu(rig.machine, *rig.state);
    // The first two values place the pointer; the last two are kept free at the right and bottom
    // edges of its range.
    const MouseButtonTexts texts = menu.startMouse({100, 50, 8, 20});

    EXPECT_EQ(texts.choose, "Left");
    EXPECT_EQ(texts.pen, " /");
    const SharedState& s = *rig.state;
    EXPECT_EQ(s.mouseInUse, 1);
    EXPECT_EQ(s.drawing.mouseFlag1, 1);
    EXPECT_EQ(s.drawing.mouseFlag2, 1);
    EXPECT_EQ(rig.machine.mouse.status().x, 100);
    EXPECT_EQ(rig.machine.mouse.status().y, 50);
    // Far outside the screen on purpose, so that the position read back is the limit itself: 631
    // across and 328 down.
    rig.machine.mouse.moveTo(5000, 5000);
    EXPECT_EQ(rig.machine.mouse.status().x, 639 - 8);
    EXPECT_EQ(rig.machine.mouse.status().y, 348 - 20);  // 199 x 1.75, rounded
}

}  // namespace
}  // namespace kv
