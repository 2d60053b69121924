// The start of the graphing program.
#include <gtest/gtest.h>

#include "shared/program/settings_file.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::GraphRig;

// Joins the two halves with nothing between them, so `firstItems` has to end in its own comma.
// Tests vary items 1-5 this way and keep the later ones the same.
std::string record(std::string_view firstItems, std::string_view rest) {
    return std::string(firstItems) + std::string(rest);
}

// Items 6-30 of a settings file with texts of their own.
const char* const kLaterItems =
    "\"B:\",1,48,0,15,0,3,0,0,0,5,15,0,\"2\",\"FILEMAC\",\"Heading\",\"PIC\",\"DATA\",\"A\","
    "0,15,22,31,\"Weeks\",\"drawing\"\r\n";

// A true result from the run means that the program ended by itself; the first starts below give
// false and are left standing at the main prompt.
TEST(GraphStartTest, ABareStartClearsTheScreenAndEndsAtOnce) {
    GraphRig rig;
    rig.machine.text.print("left by someone");
    rig.state->switchCode = switch_code::kBare;
    // A copy of the whole block is taken before the run, so a change to a field that no one
    // thought to list here still fails the comparison.
    const SharedState before = *rig.state;

    EXPECT_TRUE(rig.run());

    const std::vector<std::uint8_t> frame = rig.machine.display.frame().indices;
    EXPECT_TRUE(std::all_of(frame.begin(), frame.end(), [](std::uint8_t i) { return i == 0; }));
    EXPECT_TRUE(*rig.state == before);
    EXPECT_TRUE(rig.frontEnd.tones.empty());
    EXPECT_FALSE(std::filesystem::exists(rig.folder / "TFR.KVZ"));
}

// The block goes in nearly empty and the file supplies the rest, so the values checked after the
// run show which item reaches which setting.
TEST(GraphStartTest, AFirstStartTakesTheSettingsFileAndShowsTheMainPrompt) {
    GraphRig rig;
    rig.folder.write("TFR.KVZ", record("0,0,639,80,15,", kLaterItems));
    SharedState& s = *rig.state;
    s.switchCode = switch_code::kFirstStart;
    // Set before the run and different from the FILEMAC in the file, so the result shows which of
    // the two sources is kept.
    s.settingTexts[text_setting::kLastMacroName] = "BLOCKMAC";

    EXPECT_FALSE(rig.run());

    EXPECT_TRUE(test::showsMainPrompt(rig.row(1)));
    EXPECT_EQ(s.switchCode, switch_code::kNormal);
    EXPECT_EQ(s.originCode, origin_code::kFromGraph);
    EXPECT_EQ(s.dataDrive, "B:");
    EXPECT_EQ(s.fontNumber, "2");
    EXPECT_EQ(s.settingTexts[text_setting::kHeading], "Heading");
    EXPECT_EQ(s.settingTexts[text_setting::kDrawingText], "drawing");
    EXPECT_EQ(s.settingTexts[text_setting::kDataFileName], "DATA");
    EXPECT_EQ(s.settingTexts[text_setting::kXTitleRow], "22");
    EXPECT_EQ(s.bank.labels[label::kXAxisTitle], "Weeks");
    EXPECT_EQ(s.settingTexts[text_setting::kLastMacroName], "BLOCKMAC") << "the block's name wins";
    EXPECT_EQ(s.settingNumbers[number_setting::kTextColumns], 80);
    EXPECT_EQ(s.settingNumbers[number_setting::kGridType], 1);
    EXPECT_EQ(s.dataType, 12) << "a first start begins with monthly data";
    EXPECT_EQ(rig.frontEnd.tones.front(), (test::FakeFrontEnd::Sounded{5000, 0.05}));
}

// Four cases: an empty file, one that stops after two items, one with control bytes and stray
// quotes, and no file at all. Each has to reach the main prompt in the normal state.
TEST(GraphStartTest, AFirstStartSurvivesAMissingShortOrDamagedSettingsFile) {
    const std::vector<const char*> files{"", "0,1", "\x01\x02 garbage \"\"\",,,\r\n\r\n\x1a more",
                                         nullptr};
    for (const char* bytes : files) {
        GraphRig rig;
        // The null entry writes nothing, which tests a file that cannot be opened; the empty
        // string does create a file, with no bytes in it.
        if (bytes != nullptr) rig.folder.write("TFR.KVZ", bytes);
        rig.state->switchCode = switch_code::kFirstStart;
        // Set beforehand so that a failed read can be told from a successful one: the drive has to
        // stay A: and not become empty or take a piece of the garbage.
        rig.state->dataDrive = "A:";

        EXPECT_FALSE(rig.run());

        EXPECT_TRUE(test::showsMainPrompt(rig.row(1))) << (bytes ? bytes : "missing");
        EXPECT_EQ(rig.state->switchCode, switch_code::kNormal);
        EXPECT_EQ(rig.state->dataDrive, "A:");
    }
}

// Here the origin code asks for the start macro, so the name comes from the file, unlike the plain
// first start above, which keeps the block's name.
TEST(GraphStartTest, AStartMacroTakesItsNameFromTheSettingsFile) {
    GraphRig rig;
    // Information level 1, and the playing flag of a run that quit while a macro played.
    std::string later = kLaterItems;
    // The text found is 27 characters long and its replacement has the same length, so the items
    // after it keep their places. Just two items differ: the third and the twelfth go from 0 to 1.
    later.replace(later.find("1,48,0,15,0,3,0,0,0,5,15,0,"), 27, "1,48,1,15,0,3,0,0,0,5,15,1,");
    rig.folder.write("TFR.KVZ", record("0,0,639,80,15,", later));
    // The macro pauses, so it still plays when the script is used up.
    rig.folder.write("FILEMAC.KVM", "*\r\n");
    SharedState& s = *rig.state;
    s.switchCode = switch_code::kFirstStart;
    s.originCode = origin_code::kRunStartMacro;

    rig.run();

    EXPECT_EQ(s.settingTexts[text_setting::kLastMacroName], "FILEMAC");
    EXPECT_EQ(s.macroPlaying, 1);
    // The file says level 1, but the run stands at 2 while the macro plays, and the 1 is kept
    // aside in the saved level.
    EXPECT_EQ(s.infoLevel, 2);
    EXPECT_EQ(s.settingNumbers[number_setting::kSavedInfoLevel], 1) << "the level to go back to";
    EXPECT_EQ(s.originCode, origin_code::kFromGraph);
}

// The fifth item is 1 in the three files, yet the expected highest colour is 15 on EGA and 3 in
// both CGA modes, so it follows the screen mode and not the file. The start must also leave that
// mode as it was.
TEST(GraphStartTest, MonochromeAtAFirstStartSetsTheHighestColourOfTheAdapter) {
    struct Case {
        pc::ScreenMode mode;
        const char* items;
        Single maxColour;
    };
    for (const Case c : {Case{pc::ScreenMode::kEga640, "0,1,639,80,1,", 15},
                         Case{pc::ScreenMode::kCga640, "0,1,639,80,1,", 3},
                         Case{pc::ScreenMode::kCga320, "0,1,319,40,1,", 3}}) {
        GraphRig rig(c.mode);
        rig.folder.write("TFR.KVZ", record(c.items, kLaterItems));
        rig.state->switchCode = switch_code::kFirstStart;
        rig.run();
        EXPECT_EQ(rig.state->maxColour, c.maxColour) << static_cast<int>(c.mode);
        EXPECT_EQ(rig.machine.display.mode(), c.mode);
    }
}

TEST(GraphStartTest, AReturnFollowsWhatTheOtherProgramLeftInTheBlock) {
    GraphRig rig;
    SharedState& s = *rig.state;
    // The standard returning block is laid down first, and the fields under test are then set on
    // top of it.
    test::returningBlock(s);
    s.pointCount = 7;
    s.firstPeriod = 4;
    s.firstYear = 91;
    s.pictureProgram = 1;
    s.blockChart = 3;
    s.blockMemories = 4;

    rig.run();

    const DataMemory& y = s.bank.memories[0];
    // Count, period and year travel from the block into memory 0: 7, 4 and 91 were set in the
    // shared fields alone.
    EXPECT_EQ(y.count, 7);
    EXPECT_EQ(y.monthOrLowX, 4);
    EXPECT_EQ(y.yearOrXStep, 91);
    EXPECT_EQ(s.pictureProgram, 0);
    EXPECT_EQ(s.blockChart, 0) << "back from a block chart";
    // The block held 4 before the start, so this field is moved on by the return and not just
    // kept.
    EXPECT_EQ(s.blockMemories, 5);
    EXPECT_TRUE(test::showsMainPrompt(rig.row(1)));
}

TEST(GraphStartTest, TheScreenLeftByTheOtherProgramStaysAndIsKeptInPageOne) {
    GraphRig rig;
    test::returningBlock(*rig.state);
    // Drawn before the run, as the other program would leave it; a start that cleared the screen
    // would lose it.
    rig.machine.graphics.pset(300, 200, 12);

    rig.run();

    EXPECT_EQ(rig.machine.display.pixel(300, 200), 12);
    // Pixel reads follow the active page, so the same read after this call looks at the copy in
    // page one.
    rig.machine.display.setActivePage(1);
    EXPECT_EQ(rig.machine.display.pixel(300, 200), 12);
}

}  // namespace
}  // namespace kv
