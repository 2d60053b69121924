// Macro files: running one (File M and the start-up), appending to one, their names.
#include <gtest/gtest.h>

#include "shared/macro/macro_file.h"
#include "tests/shared_macro/macro_rig.h"

namespace kv {
namespace {

namespace ns = number_setting;
namespace ts = text_setting;

class MacroFileTest : public ::testing::Test {
protected:
    // Gives no name, so the command has to ask for one.
    void runFileM() { rig.runMacroCommand(); }

    test::MacroRig rig;
};

TEST_F(MacroFileTest, FileMPlaysTheChosenMacroAtInformationLevelTwo) {
    rig.folder.write("SALES.KVM", "GL0\r\n=S;PIC;\r\n");
    rig.s().infoLevel = 1;
    rig.s().promptTexts[43] = "Press arrow key to display all files.";
    rig.userNames({"sales"});
    runFileM();

    EXPECT_TRUE(macroPlays(rig.s()));
    // Loading puts a CR before each line and drops the line ends: two lines in the file give two
    // CRs, one of them at the very start.
    EXPECT_EQ(rig.s().macroText, "\rGL0\r=S;PIC;");
    EXPECT_EQ(rig.s().macroPosition, 0);
    EXPECT_EQ(rig.s().infoLevel, 2);
    // The level from before the macro is kept here while the macro runs at 2.
    EXPECT_EQ(rig.s().settingNumbers[ns::kSavedInfoLevel], 1);
    EXPECT_EQ(rig.s().settingTexts[ts::kLastMacroName], "sales");
    EXPECT_EQ(rig.prompts, std::vector<std::string>{"[Macro] Enter name []:"});
    EXPECT_EQ(rig.statusTexts.back(), "Press arrow key to display all files.");

    // The CR at the front is passed over, so the first key is the G.
    EXPECT_EQ(rig.readKey(), "G");
}

TEST_F(MacroFileTest, ACommentLineIsDroppedWhenPlayedAndKeptWhenAppendedTo) {
    rig.folder.write("NOTES.KVM", "!;first;\r\nG\r\n!;middle;\r\nL\r\n!;last;\r\n");
    rig.runMacroCommand("NOTES");
    EXPECT_EQ(rig.s().macroText, "\rG\rL");

    // Stops the macro by hand; otherwise its letters would answer in place of the keys queued
    // next.
    rig.s().macroPlaying = 0;
    rig.userKeys({"R", "A", "X", "R"});
    // Two names are needed: the file that is appended to, and the one that receives the result.
    rig.userNames({"NOTES", "MORE"});
    rig.mainPrompts(3);
    EXPECT_TRUE(rig.usedUp());
    // The comment lines come through although playing drops them, and the recorded X follows as a
    // line of its own.
    EXPECT_EQ(rig.folder.read("MORE.KVM"), "!;first;\r\nG\r\n!;middle;\r\nL\r\n!;last;\r\nX\r\n");
    EXPECT_EQ(rig.prompts[1], "[Append Macro] Name [NOTES]:");
}

TEST_F(MacroFileTest, AppendingToAMissingFileDropsTheRecording) {
    rig.userKeys({"R", "A"});
    rig.userNames({"NONE"});
    rig.mainPrompt();
    EXPECT_FALSE(macroRecording(rig.s()));
    // The report names the file with the extension added to what was typed.
    EXPECT_EQ(rig.notFound, std::vector<std::string>{"NONE.KVM"});
}

TEST_F(MacroFileTest, AMacroThatStartsAnotherAbandonsTheFirst) {
    // The X is there to be lost: once SECOND has replaced the text, nothing returns to the rest of
    // FIRST.
    rig.folder.write("FIRST.KVM", "FM;SECOND;X\r\n");
    rig.folder.write("SECOND.KVM", "Y\r\n");
    rig.s().infoLevel = 1;
    rig.userNames({"FIRST"});
    runFileM();

    EXPECT_EQ(rig.readKey(), "F");
    EXPECT_EQ(rig.readKey(), "M");
    // The user has no more names queued; this call takes "SECOND" from the playing macro.
    runFileM();
    EXPECT_EQ(rig.s().settingTexts[ts::kLastMacroName], "SECOND");
    EXPECT_EQ(rig.readKey(), "Y");
    EXPECT_EQ(rig.readKey(), std::nullopt);
    // The level is the one from before the first macro, not the first macro's own.
    EXPECT_EQ(rig.s().infoLevel, 1);
}

TEST_F(MacroFileTest, AMissingMacroIsReportedAndNothingPlays) {
    // The drive goes in front of a name typed without one, so the report below reads "B:LOST.KVM".
    rig.s().dataDrive = "B:";
    rig.s().infoLevel = 1;
    rig.userNames({"LOST"});
    runFileM();
    EXPECT_EQ(rig.notFound, std::vector<std::string>{"B:LOST.KVM"});
    EXPECT_FALSE(macroPlays(rig.s()));
    EXPECT_EQ(rig.s().infoLevel, 1);
}

TEST_F(MacroFileTest, LeavingTheNamePromptOrGivingNoNameStartsNothing) {
    // Two ways to give no name: Esc at the prompt, and an empty answer when there is no last macro
    // to fall back on.
    for (const std::string name : {test::MacroRig::kEsc, ""}) {
        rig.s().infoLevel = 1;
        rig.userNames({name});
        runFileM();
        EXPECT_FALSE(macroPlays(rig.s()));
        EXPECT_EQ(rig.s().infoLevel, 1);
        EXPECT_TRUE(rig.notFound.empty());
    }
}

TEST_F(MacroFileTest, TheStartUpMacroIsNamedWithoutAPrompt) {
    rig.folder.write("BOOT.KVM", "G\r\n");
    rig.runMacroCommand("BOOT");
    // The name came with the command, so nothing was asked.
    EXPECT_TRUE(rig.prompts.empty());
    EXPECT_EQ(rig.readKey(), "G");
}

TEST_F(MacroFileTest, AMacroStartedWhileRecordingIsRecordedNotPlayed) {
    // The file exists, so when nothing plays the reason is the recording and not a missing macro.
    rig.folder.write("SUB.KVM", "G\r\n");
    rig.s().settingNumbers[ns::kMacroRecording] = 1;
    rig.s().macroText = "FM";
    rig.userNames({"SUB"});
    runFileM();
    EXPECT_FALSE(macroPlays(rig.s()));
    EXPECT_EQ(rig.s().macroText, "FM;SUB;\r\n");
}

TEST_F(MacroFileTest, TheEndOfFileMarkEndsTheLoadedText) {
    // The literal is split after \x1a because D is a hexadecimal digit and would be read as part
    // of the escape.
    rig.folder.write("CUT.KVM",
                     "AB\r\nC\x1a"
                     "D\r\n");
    rig.runMacroCommand("CUT");
    EXPECT_EQ(rig.s().macroText, "\rAB\rC");
}

// A line of a megabyte is taken whole and its blanks are passed over like any others.
TEST_F(MacroFileTest, AMegabyteLineLoadsAndPlays) {
    const std::string blanks((1 << 20) - 8, ' ');
    rig.folder.write("LONG.KVM", "G" + blanks + "L\r\n");
    rig.runMacroCommand("LONG");
    // The 3 are the CR put before the line, the G and the L; the line end is not kept.
    EXPECT_EQ(rig.s().macroText.size(), blanks.size() + 3);
    EXPECT_EQ(rig.readKey(), "G");
    EXPECT_EQ(rig.readKey(), "L");
    EXPECT_EQ(rig.readKey(), std::nullopt);
}

TEST(MacroFileName, NamesAreResolvedAgainstTheLastNameAndTheDataDrive) {
    struct Case {
        const char* typed;
        const char* lastName;
        std::optional<MacroFile> file;
    };
    // A name without a drive gets "B:", and one with a drive keeps it. ".KVM" is added unless it
    // is there already in either case. The last name is stored without drive and extension. "A:"
    // has a drive but no name, so it gives nothing.
    const Case cases[] = {
        {"DEMO", "", MacroFile{"B:DEMO.KVM", "DEMO"}},
        {"  DEMO ", "", MacroFile{"B:DEMO.KVM", "DEMO"}},
        {"", "LAST", MacroFile{"B:LAST.KVM", "LAST"}},
        {"A:DEMO", "", MacroFile{"A:DEMO.KVM", "DEMO"}},
        {"DEMO.KVM", "", MacroFile{"B:DEMO.KVM", "DEMO"}},  // as picked from a listing
        {"demo.kvm", "", MacroFile{"B:demo.kvm", "demo"}},
        {"", "", std::nullopt},
        {"A:", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<MacroFile> file = macroFileOf(c.typed, c.lastName, "B:");
        EXPECT_EQ(file.has_value(), c.file.has_value()) << c.typed;
        // Compares the parts only when both sides hold a file; a mismatch has already been
        // reported above, and reading an empty optional would be undefined.
        if (file && c.file) {
            EXPECT_EQ(file->file, c.file->file) << c.typed;
            EXPECT_EQ(file->lastName, c.file->lastName) << c.typed;
        }
    }
}

}  // namespace
}  // namespace kv
