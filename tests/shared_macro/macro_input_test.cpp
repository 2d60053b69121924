// The macro-aware input of the dialogues that read keys themselves.
#include <gtest/gtest.h>

#include "tests/shared_macro/macro_rig.h"

namespace kv {
namespace {

namespace ns = number_setting;

pc::Key key(char c) { return pc::Key::character(static_cast<std::uint8_t>(c)); }
const pc::Key kEnter = pc::Key::character(pc::kEnter);

class MacroInputTest : public ::testing::Test {
protected:
    // The input is built from the rig's machine and state, so the rig must be declared first.
    test::MacroRig rig;
    MacroInput input{rig.machine, rig.s()};
};

TEST_F(MacroInputTest, ZeroAndTildeAreEnterAndAnAnswerIsTypedKeyByKey) {
    // The zero byte is appended as a char, since inside the literal it would end the text. With
    // the "H" after it, it plays as one extended key, the up arrow. The line break gives no key,
    // and "a" comes in upper case.
    rig.play(std::string("\ra0~;12;") + '\0' + 'H' + "\x1b");
    const std::vector<pc::Key> expected = {key('A'),   kEnter,   kEnter,
                                           key('1'),   key('2'), pc::Key::extended(pc::scan::kUp),
                                           key('\x1b')};
    for (const pc::Key& k : expected) EXPECT_EQ(input.key(), k);
    EXPECT_TRUE(rig.frontEnd.tones.empty());
}

TEST_F(MacroInputTest, TheEndOfTheMacroGivesEnterAndABeep) {
    rig.play("\rA", 1);
    EXPECT_EQ(input.key(), key('A'));
    EXPECT_EQ(input.key(), kEnter);
    EXPECT_EQ(rig.frontEnd.tones,
              (std::vector<test::FakeFrontEnd::Sounded>{{4000, 0.1}, {2000, 0.1}}));
    EXPECT_FALSE(macroPlays(rig.s()));
    EXPECT_EQ(rig.s().infoLevel, 1);

    // From then on the keyboard answers.
    rig.frontEnd.type("Q");
    EXPECT_EQ(input.key(), key('Q'));
}

TEST_F(MacroInputTest, LinesTakeWholeAnswers) {
    // The answer comes without its semicolons; the "0" after it is Enter, so the second line read
    // is empty.
    rig.play("\r;Sales 1990;0");
    EXPECT_EQ(input.line({}), "Sales 1990");
    EXPECT_EQ(input.line({}), "");
    EXPECT_EQ(input.line({}), "");  // the end: Enter, with the beep
    EXPECT_EQ(rig.frontEnd.tones.size(), 2U);
}

TEST_F(MacroInputTest, KeysAndLinesAreRecordedAndEscIsAnOrdinaryKey) {
    // The setting turns recording on without the question that "R" asks. Enter is then kept as
    // "0", and the line goes between semicolons with a line break after it.
    rig.s().settingNumbers[ns::kMacroRecording] = 1;
    rig.frontEnd.type("5\r\x1b");
    const KeySource keys = input.keys();
    EXPECT_EQ(keys(), key('5'));
    EXPECT_EQ(keys(), kEnter);
    EXPECT_EQ(keys(), key('\x1b'));
    EXPECT_EQ(input.line([] { return std::string("Title"); }), "Title");
    EXPECT_TRUE(macroRecording(rig.s()));
    EXPECT_EQ(rig.s().macroText, "50\x1b;Title;\r\n");
}

}  // namespace
}  // namespace kv
