// Panel mode: an arrow in column 7 of rows 3-17 picks the letter in column 8.
#include <gtest/gtest.h>

#include "shared/menu/menu_line.h"
#include "tests/support/scripted_machine.h"

namespace kv {
namespace {

// Fills rows 3 to 17 with entries lettered A to O, because panel mode answers with the letter it
// finds on the screen.
class MenuPanelTest : public ::testing::Test {
protected:
    MenuPanelTest() {
        for (int row = 3; row <= 17; ++row) {
            // Printing starts with a blank in column 7, which keeps the arrow's place free and
            // puts the letter in column 8.
            rig.machine.text.locate(row, 7);
            rig.machine.text.print(std::string(" ") + static_cast<char>('A' + row - 3) + " entry");
        }
    }

    // Empty texts with a first column of 80 and a last column of 1, a range that runs backwards,
    // select panel mode.
    std::string ask() { return menu.ask(MenuQuestion{"", "", 80, 1, 0}).key; }
    // Ends with Enter, so one call supplies all the input for one question, even with times at 0.
    void press(std::uint8_t scanCode, int times) {
        for (int i = 0; i < times; ++i) rig.frontEnd.type(pc::Key::extended(scanCode));
        rig.frontEnd.type(pc::Key::character(pc::kEnter));
    }

    test::ScriptedMachine rig;
    MenuLine menu{rig.machine, *rig.state};
};

TEST_F(MenuPanelTest, TheArrowMovesDownAndUpAndWrapsRound) {
    struct Case {
        std::uint8_t scan;
        int times;
        const char* answer;
    };
    // Fifteen steps down the fifteen rows lead back to A, and one step up from A wraps to O. The
    // right arrow acts like the down arrow.
    for (const Case c : {Case{pc::scan::kDown, 0, "A"}, Case{pc::scan::kDown, 2, "C"},
                         Case{pc::scan::kDown, 15, "A"}, Case{pc::scan::kUp, 1, "O"},
                         Case{pc::scan::kRight, 1, "B"}}) {
        press(c.scan, c.times);
        EXPECT_EQ(ask(), c.answer) << int{c.scan} << " x" << c.times;
    }
}

TEST_F(MenuPanelTest, TheArrowStandsInColumnSevenOfItsRowOnly) {
    press(pc::scan::kDown, 1);
    ask();
    // Character 26 is the right-pointing arrow of the PC character set. One step down takes it
    // from row 3 to row 4, and its old cell must be blank again.
    EXPECT_EQ(rig.machine.text.charAt(4, 7), 26);
    EXPECT_EQ(rig.machine.text.charAt(3, 7), ' ');
    EXPECT_EQ(rig.row(1), "");
}

TEST_F(MenuPanelTest, MovingTheMousePointerDownMovesTheArrowDown) {
    rig.state->mouseInUse = 1;
    rig.machine.mouse.setVerticalRange(0, 349);
    // The first move takes the arrow from A to B and the second from B to C, one row each whatever
    // the distance.
    rig.frontEnd.moveMouse(48, 40);
    rig.frontEnd.moveMouse(48, 140);  // below the panel: one more row down, pointer to the top
    rig.frontEnd.act([](pc::Machine& m) { EXPECT_EQ(m.mouse.status().y, 16); });
    rig.frontEnd.click(0);
    EXPECT_EQ(ask(), "C");
}

}  // namespace
}  // namespace kv
