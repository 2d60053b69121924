// Recording: keys and typed answers go into the macro text, R saves it as a ".KVM" file.
#include <gtest/gtest.h>

#include "tests/shared_macro/macro_rig.h"

namespace kv {
namespace {

namespace ns = number_setting;
namespace ts = text_setting;

class RecordingTest : public ::testing::Test {
protected:
    bool recording() { return macroRecording(rig.s()); }

    test::MacroRig rig;
};

TEST_F(RecordingTest, KeysAndEnterAreSavedAsOneLineWithEnterAsZero) {
    // The first pass takes both "R" and its answer "C", so six keys need five passes. The last "R"
    // saves, and saving adds the line break at the end of the file.
    rig.userKeys({"R", "C", "G", "L", "\r", "R"});
    rig.userNames({"DEMO"});
    rig.mainPrompts(5);

    EXPECT_TRUE(rig.usedUp());
    EXPECT_EQ(rig.folder.read("DEMO.KVM"), "GL0\r\n");
    EXPECT_FALSE(recording());
    EXPECT_EQ(rig.s().macroText, "");
    EXPECT_EQ(rig.s().settingTexts[ts::kLastMacroName], "DEMO");
    EXPECT_TRUE(rig.tonesInclude(4000));
    const std::vector<std::string> asked = {"[Macro] Create or Append:", "[Record Macro] Name []:"};
    EXPECT_EQ(rig.prompts, asked);
}

TEST_F(RecordingTest, ATypedAnswerClosesItsLine) {
    rig.userKeys({"R", "C", "F", "L", "R"});
    rig.userLines({"SALES"});
    rig.userNames({"LOADS"});
    rig.mainPrompts(3);
    rig.readLine();
    // The answer has closed its own line, so the break added on saving leaves an empty line at the
    // end of the file. Playback skips line breaks.
    EXPECT_EQ(rig.s().macroText, "FL;SALES;\r\n");
    rig.mainPrompt();
    EXPECT_EQ(rig.folder.read("LOADS.KVM"), "FL;SALES;\r\n\r\n");
}

TEST_F(RecordingTest, EachKeyIsRecordedSoThatItPlaysBackAsItself) {
    struct Case {
        std::string key;
        std::string recorded;
    };
    // Written bare, "0" and "~" would play as Enter, so they are stored as answers between
    // semicolons. "!" starts a new line, and the break before it gives no key when played.
    const Case cases[] = {
        {"G", "G"},
        {"\r", "0"},
        {"0", ";0;"},  // the digit itself, not Enter
        {"~", ";~;"},
        {"!", "\r\n!"},
        {std::string{'\0', 'H'}, std::string{'\0', 'H'}},  // an extended key: 0 and its scan code
    };
    for (const Case& c : cases) {
        rig.s().settingNumbers[ns::kMacroRecording] = 1;
        rig.s().macroText.clear();
        recordKey(rig.s(), c.key);
        EXPECT_EQ(rig.s().macroText, c.recorded) << "key " << c.key;

        rig.s().settingNumbers[ns::kMacroRecording] = 0;
        // The text is passed by value, so the macro text can be handed to the very call that
        // replaces it.
        rig.play(rig.s().macroText);
        EXPECT_EQ(rig.readKey(), c.key) << "key " << c.key;
    }
}

TEST_F(RecordingTest, ACommentIsALineOfItsOwn) {
    rig.userKeys({"R", "C", "G", "!", "L", "R"});
    rig.userLines({"draw the sales"});
    rig.userNames({"NOTE"});
    rig.mainPrompts(6);
    // "!" opens a line after "G" and its answer closes it, so "L" starts a third line, which the
    // save ends.
    EXPECT_EQ(rig.folder.read("NOTE.KVM"), "G\r\n!;draw the sales;\r\nL\r\n");
    EXPECT_NE(std::find(rig.prompts.begin(), rig.prompts.end(), "Comment:"), rig.prompts.end());
}

TEST_F(RecordingTest, EscStopsTheRecordingAndNoFileIsWritten) {
    rig.userKeys({"R", "C", "G", test::MacroRig::kEsc});
    rig.mainPrompts(3);
    EXPECT_EQ(rig.mainPrompt(), std::nullopt);
    EXPECT_FALSE(recording());
    EXPECT_EQ(rig.s().macroText, "");

    // The next R starts a new recording instead of saving the old one.
    rig.userKeys({"R", "C"});
    // Had the recording still been on, this "R" would have ended it instead of leaving it on.
    rig.mainPrompt();
    EXPECT_TRUE(recording());
    EXPECT_TRUE(rig.machine.files.list("*.KVM").empty());
}

TEST_F(RecordingTest, LeavingTheNamePromptWithEscWritesNoFile) {
    rig.userKeys({"R", "C", "G", "R"});
    rig.userNames({test::MacroRig::kEsc});
    // The second "R" turns recording off and drops the text even though no name is given, so the
    // "G" is lost.
    rig.mainPrompts(3);
    EXPECT_FALSE(recording());
    EXPECT_EQ(rig.s().macroText, "");
    EXPECT_TRUE(rig.machine.files.list("*.KVM").empty());
    EXPECT_TRUE(rig.tonesInclude(2000));  // the beep
}

TEST_F(RecordingTest, SavingReplacesTheFileAndAnEmptyNameTakesTheLastOne) {
    rig.folder.write("OLD.KVM", "XYZ\r\n");
    rig.s().settingTexts[ts::kLastMacroName] = "OLD";
    rig.userKeys({"R", "C", "A", "R"});
    // The empty answer takes "OLD", the name offered in the brackets. The file's "XYZ" is
    // replaced, not added to.
    rig.userNames({""});
    rig.mainPrompts(3);
    EXPECT_EQ(rig.folder.read("OLD.KVM"), "A\r\n");
    EXPECT_EQ(rig.prompts.back(), "[Record Macro] Name [OLD]:");
}

TEST_F(RecordingTest, TheMacroCommandsAreRecordedNotCarriedOut) {
    rig.userKeys({"R", "C", "T", "J", "}", "*", "R"});
    rig.userLines({"5", "1", "Which file?"});
    rig.userNames({"CMDS"});
    rig.mainPrompts(7);
    EXPECT_TRUE(rig.usedUp());
    // "T", "J" and "}" still ask for their answers, which go into the text, but no delay runs. "*"
    // takes no answer and so gets no line break of its own; the one after it comes from saving.
    EXPECT_EQ(rig.folder.read("CMDS.KVM"), "T;5;\r\nJ;1;\r\n};Which file?;\r\n*\r\n");
    EXPECT_TRUE(rig.frontEnd.waits.empty());
    const std::vector<std::string> asked = {
        "[Macro] Create or Append:", "Time delay:", "Jump to instr.[1]:", "Enter prompt:", "",
        "[Record Macro] Name []:"};
    EXPECT_EQ(rig.prompts, asked);
}

TEST_F(RecordingTest, ControlRShowsTheRecordingSoFarWithoutKeepingItself) {
    rig.userKeys({"R", "C", "G", "\x12"});
    rig.userLines({"SALES"});
    rig.mainPrompts(2);
    rig.readLine();
    // This Enter answers the "(Press <Ent>)" of the display. It comes from the front end rather
    // than from the scripted keys, and it is not recorded.
    rig.frontEnd.type("\r");
    rig.mainPrompt();

    EXPECT_EQ(rig.s().macroText, "G;SALES;\r\n");
    EXPECT_EQ(rig.row(1), "Macro entered so far:");
    EXPECT_EQ(rig.row(2), "G;SALES;");
    EXPECT_EQ(rig.row(3), "(Press <Ent>)");
    EXPECT_EQ(rig.screenRestores, 1);
}

}  // namespace
}  // namespace kv
