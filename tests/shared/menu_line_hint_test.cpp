// The hint line of information level 3: row 25 shows the asking program's hint for the choice
// under the highlight.
#include <gtest/gtest.h>

#include "shared/menu/menu_line.h"
#include "tests/support/scripted_machine.h"

namespace kv {
namespace {

const pc::Key kRight = pc::Key::extended(pc::scan::kRight);
// Column 35 is the "S" of Stats, so the arrows do not reach Quit.
const MenuQuestion kMain{"* Alter Draw File Graph Mem Print Stats  Quit", "", 3, 35, 0};

// The asking program's hints: a menu line for some of its choices, none for the others.
std::string groupMenus(std::uint8_t letter) {
    // An empty result stands for a choice without a hint, such as "F", which the highlight crosses
    // on its way to "G".
    switch (letter) {
        case 'A': return "[Alter] Colour Zoom";
        case 'D': return "[Draw] Draw Heading";
        case 'G': return "[Graph] Line Area Value Grid";
        default: return {};
    }
}

// One combination of screen mode and settings, with whether row 25 should then show the hint.
struct HintCase {
    const char* name;
    pc::ScreenMode mode;
    Single infoLevel;
    Single functionKeyCommand;
    bool shown;
};

class MenuHintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(MenuHintTest, MovingOntoGShowsTheGraphMenuOnlyAtLevelThreeInEightyColumns) {
    const HintCase& c = GetParam();
    test::ScriptedMachine rig(c.mode);
    SharedState& s = *rig.state;
    s.infoLevel = c.infoLevel;
    s.settingNumbers[number_setting::kFunctionKeyCommand] = c.functionKeyCommand;
    // The third argument is the hint source: the menu line calls it with the letter under the
    // highlight.
    MenuLine menu(rig.machine, s, groupMenus);

    for (int i = 0; i < 3; ++i) rig.frontEnd.type(kRight);  // A, D, F, G
    rig.frontEnd.type(pc::Key::character(pc::kEnter));
    EXPECT_EQ(menu.ask(kMain).key, "G");

    EXPECT_EQ(rig.row(25), c.shown ? "[Graph] Line Area Value Grid" : "");
    // The column is recorded in all four cases, even where no hint is shown.
    EXPECT_EQ(s.settingNumbers[number_setting::kHighlightColumn], 19) << "G stands in column 19";
}

// The first case meets all the conditions. Each of the others changes just one: the level, the
// running command or the screen width.
INSTANTIATE_TEST_SUITE_P(
    Levels, MenuHintTest,
    ::testing::Values(HintCase{"LevelThree", pc::ScreenMode::kEga640, 3, 0, true},
                      HintCase{"LevelTwo", pc::ScreenMode::kEga640, 2, 0, false},
                      HintCase{"FunctionKeyCommandRunning", pc::ScreenMode::kEga640, 3, 1, false},
                      HintCase{"FortyColumns", pc::ScreenMode::kCga320, 3, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuHintStartTest, APendingHintIsShownAtTheStartAndThenCleared) {
    test::ScriptedMachine rig;
    SharedState& s = *rig.state;
    s.infoLevel = 3;
    // Asks for the hint of the starting choice, which otherwise appears only when the highlight
    // moves.
    s.settingNumbers[number_setting::kHintPending] = 1;
    MenuLine menu(rig.machine, s, groupMenus);

    // Queued ahead of the arrow, so it runs inside ask while "A" is still highlighted. After ask
    // returns, row 25 already holds the hint for "D", and the first hint could no longer be
    // checked.
    rig.frontEnd.act([&](pc::Machine&) { EXPECT_EQ(rig.row(25), "[Alter] Colour Zoom"); });
    rig.frontEnd.type(kRight);
    rig.frontEnd.type(pc::Key::character(pc::kEnter));
    EXPECT_EQ(menu.ask(kMain).key, "D");

    EXPECT_EQ(rig.row(25), "[Draw] Draw Heading");
    EXPECT_EQ(s.settingNumbers[number_setting::kHintPending], 0);
}

}  // namespace
}  // namespace kv
