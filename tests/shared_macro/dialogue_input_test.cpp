// The program input of the dialogues that read keys themselves.
#include <gtest/gtest.h>

#include "tests/shared_macro/macro_rig.h"

namespace kv {
namespace {

namespace ns = number_setting;

pc::Key key(char c) { return pc::Key::character(static_cast<std::uint8_t>(c)); }
const pc::Key kEnter = pc::Key::character(pc::kEnter);

class DialogueInputTest : public ::testing::Test {
protected:
    // The rig has to come before the reference to its input, which is bound when the fixture is
    // built.
    test::MacroRig rig;
    ProgramInput& input = rig.input;
};

TEST_F(DialogueInputTest, ZeroAndTildeAreEnterAndAnAnswerIsTypedKeyByKey) {
    // The CR is passed over, "a" gives A, "0" and "~" give Enter, and ";12;" gives 1 and then 2.
    // The zero byte and the H together make one extended key, Up. The zero is added as a char
    // because it would end a string literal passed as a C string.
    rig.play(std::string("\ra0~;12;") + '\0' + 'H' + "\x1b");
    const std::vector<pc::Key> expected = {key('A'),   kEnter,   kEnter,
                                           key('1'),   key('2'), pc::Key::extended(pc::scan::kUp),
                                           key('\x1b')};
    for (const pc::Key& k : expected) EXPECT_EQ(input.dialogueKey(), k);
    EXPECT_TRUE(rig.frontEnd.tones.empty());
}

TEST_F(DialogueInputTest, TheEndOfTheMacroGivesEnterAndABeep) {
    rig.play("\rA", 1);
    EXPECT_EQ(input.dialogueKey(), key('A'));
    EXPECT_EQ(input.dialogueKey(), kEnter);
    EXPECT_EQ(rig.frontEnd.tones,
              (std::vector<test::FakeFrontEnd::Sounded>{{4000, 0.1}, {2000, 0.1}}));
    EXPECT_FALSE(macroPlays(rig.s()));
    // The end of the macro leaves the information level at the 1 that was given to play().
    EXPECT_EQ(rig.s().infoLevel, 1);

    // From then on the keyboard answers.
    rig.frontEnd.type("Q");
    EXPECT_EQ(input.dialogueKey(), key('Q'));
}

TEST_F(DialogueInputTest, LinesTakeWholeAnswers) {
    // The "0" is Enter, which as a line is an empty answer.
    rig.play("\r;Sales 1990;0");
    EXPECT_EQ(input.dialogueLine(), "Sales 1990");
    EXPECT_EQ(input.dialogueLine(), "");
    EXPECT_EQ(input.dialogueLine(), "");  // the end: Enter, with the beep
    EXPECT_EQ(rig.frontEnd.tones.size(), 2U);
}

TEST_F(DialogueInputTest, KeysAndLinesAreRecordedAndEscIsAnOrdinaryKey) {
    rig.s().settingNumbers[ns::kMacroRecording] = 1;
    rig.frontEnd.type("5\r\x1b");
    rig.userLines({"Title"});
    EXPECT_EQ(input.dialogueKey(), key('5'));
    EXPECT_EQ(input.dialogueKey(), kEnter);
    EXPECT_EQ(input.dialogueKey(), key('\x1b'));
    EXPECT_EQ(input.dialogueLine(), "Title");
    EXPECT_TRUE(macroRecording(rig.s()));
    // Enter is recorded as 0 and Esc as its own character. In a dialogue Esc does not drop the
    // recording, as it does at a command's question.
    EXPECT_EQ(rig.s().macroText, "50\x1b;Title;\r\n");
}

}  // namespace
}  // namespace kv
