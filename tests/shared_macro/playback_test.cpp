// Playing: what each character of the macro text means, and the ways a macro ends.
#include <gtest/gtest.h>

#include "tests/shared_macro/macro_rig.h"

namespace kv {
namespace {

namespace ns = number_setting;

using Keys = std::vector<std::optional<std::string>>;

class PlaybackTest : public ::testing::Test {
protected:
    // The keys read at the main prompt, as many as `count`.
    Keys mainPromptKeys(int count) {
        Keys keys;
        for (int i = 0; i < count; ++i) keys.push_back(rig.mainPrompt());
        return keys;
    }
    // A macro stopped by Esc at a pause keeps its text, so it does not count as ended here.
    bool ended() { return !macroPlays(rig.s()) && rig.s().macroText.empty(); }

    test::MacroRig rig;
};

TEST_F(PlaybackTest, KeysAnswersAndEnterComeAsTypedAndLineBreaksAreIgnored) {
    // Letters come in upper case, so "g" reads as "G". The blank and the line break between "h"
    // and the answer are skipped and do not reach the line read.
    rig.play("\rgl0\r=h \r\n;My sales;~");
    EXPECT_EQ(rig.readKey(), "G");
    EXPECT_EQ(rig.readKey(), "L");
    EXPECT_EQ(rig.readKey(), "\r");
    // "=" and its function letter come as two keys, as the function keys type them.
    EXPECT_EQ(rig.readKey(), "=");
    EXPECT_EQ(rig.readKey(), "H");
    EXPECT_EQ(rig.readLine(), "My sales");
    EXPECT_EQ(rig.readLine(), "");  // "~" is Enter: the empty answer
    EXPECT_EQ(rig.readKey(), std::nullopt);
    EXPECT_TRUE(ended());
}

TEST_F(PlaybackTest, TheMacroEndsCleanlyWhereverItsTextRunsOut) {
    struct Case {
        const char* name;
        std::string text;
        Keys keys;
    };
    // The last entry of each list is the read that finds nothing more; it must give nothing rather
    // than part of an answer such as "PIC". 1E30 is far too large for an integer position, yet it
    // has to end the macro just as 99 does.
    const Case cases[] = {
        {"end of the text", "\rAB", {"A", "B", std::nullopt}},
        {"code 26", std::string("\rA\x1a") + "B", {"A", std::nullopt}},
        {"unclosed answer", "\rA;PIC", {"A", std::nullopt}},
        {"function letter missing", "\rA=", {"A", "=", std::nullopt}},
        {"jump past the end", "\rAJ;99;B", {"A", "J", std::nullopt}},
        {"jump to a huge position", "\rJ;1E30;B", {"J", std::nullopt}},
    };
    for (const Case& c : cases) {
        rig.play(c.text, 1);
        EXPECT_EQ(mainPromptKeys(static_cast<int>(c.keys.size())), c.keys) << c.name;
        EXPECT_TRUE(ended()) << c.name;
        EXPECT_EQ(rig.s().infoLevel, 1) << c.name;
    }
}

TEST_F(PlaybackTest, AJumpGoesOnAfterThePositionAndANegativeOneRestarts) {
    // Positions count from 1 and include the line break: "\r" is 1, "A" is 2 and "J" is 3, so
    // going on after 6 reads "B".
    rig.play("\rAJ;6;BCD");  // position 6 is the closing ";"
    EXPECT_EQ(mainPromptKeys(3), (Keys{"A", "J", "B"}));
    rig.play("\rAJ;-3;");
    EXPECT_EQ(mainPromptKeys(3), (Keys{"A", "J", "A"}));
}

TEST_F(PlaybackTest, EscTypedDuringPlaybackStopsIt) {
    rig.play("\rABC", 1);
    EXPECT_EQ(rig.readKey(), "A");
    // The Esc goes straight into the machine's keyboard, as if pressed between two keys, so the
    // next read finds it before "B" is played.
    rig.machine.keyboard.push(pc::Key::character(pc::kEsc));
    EXPECT_EQ(rig.readKey(), std::nullopt);
    EXPECT_TRUE(ended());
    EXPECT_EQ(rig.s().infoLevel, 1);
    // The keyboard was only looked at: the front end typed nothing.
    EXPECT_EQ(rig.frontEnd.idles, 0);
    EXPECT_GT(rig.frontEnd.pumps, 0);
}

TEST_F(PlaybackTest, ABlankTypedDuringPlaybackPausesIt) {
    rig.play("\rABC");
    // The blank is already in the keyboard and starts the pause; the "x" stays with the front end
    // until the pause waits for a key, and ends it. The read still returns "A", so the pause loses
    // no key of the macro.
    rig.machine.keyboard.push(pc::Key::character(' '));
    rig.frontEnd.type("x");
    EXPECT_EQ(rig.readKey(), "A");
    EXPECT_EQ(rig.row(1), "*");
    EXPECT_EQ(rig.readKey(), "B");

    // Esc at that pause stops the macro, which keeps its text.
    rig.machine.keyboard.push(pc::Key::character(' '));
    rig.frontEnd.type("\x1b");
    EXPECT_EQ(rig.readKey(), std::nullopt);
    EXPECT_FALSE(macroPlays(rig.s()));
    EXPECT_EQ(rig.s().macroText, "\rABC");
    EXPECT_EQ(rig.s().macroPosition, 0);
    EXPECT_TRUE(rig.tonesInclude(3000));
}

TEST_F(PlaybackTest, MinusAtAPauseStepsBackToThePreviousMark) {
    struct Case {
        const char* name;
        int keysBefore;  // the main prompt keys up to and including the pause
        const char* next;
    };
    // Marks at positions 3 and 5: "\r" A * B * C.
    const Case cases[] = {
        {"two marks: after the earlier one", 4, "B"},
        {"one mark: from the beginning", 2, "A"},
    };
    // Every second key is a "*", so four keys hold two pauses, and 4 / 2 - 1 = 1 "x" gets past the
    // first. The "-" at position 5 then goes back to the mark at 3 and "B" comes next. With two
    // keys no "x" is typed, there is no earlier mark, and "A" comes again.
    for (const Case& c : cases) {
        rig.play("\rA*B*C");
        rig.graphResets = 0;
        // Each pause waits for a key; the last one gets "-".
        for (int i = 0; i < c.keysBefore / 2 - 1; ++i) rig.frontEnd.type("x");
        rig.frontEnd.type("-");
        mainPromptKeys(c.keysBefore);
        EXPECT_EQ(rig.graphResets, 1) << c.name;
        EXPECT_EQ(rig.mainPrompt(), c.next) << c.name;
        rig.s().macroPlaying = 0;
    }
}

TEST_F(PlaybackTest, AnyOtherKeyAtAPauseGoesOnWithATone) {
    rig.play("\rA*B");
    rig.frontEnd.type("x");
    EXPECT_EQ(mainPromptKeys(3), (Keys{"A", "*", "B"}));
    EXPECT_EQ(rig.graphResets, 0);
    EXPECT_EQ(rig.frontEnd.tones, (std::vector<test::FakeFrontEnd::Sounded>{{3000, 0.1}}));
}

TEST_F(PlaybackTest, EscAtAPauseStopsTheMacroButKeepsItsText) {
    rig.play("\rA*B", 1);
    rig.frontEnd.type("\x1b");
    mainPromptKeys(2);
    EXPECT_FALSE(macroPlays(rig.s()));
    EXPECT_EQ(rig.s().macroPosition, 0);
    EXPECT_EQ(rig.s().macroText, "\rA*B");
    EXPECT_EQ(rig.s().infoLevel, 1);
    EXPECT_TRUE(rig.tonesInclude(3000));
}

TEST_F(PlaybackTest, APromptAsksTheUserForTheAnswer) {
    rig.play("\r};Your name?;A");
    // The text after "}" is the question. The user's "Bob" becomes the answer, and the macro goes
    // on with "A" after the closing semicolon.
    rig.frontEnd.type("Bob\r");
    EXPECT_EQ(rig.readLine(), "Bob");
    EXPECT_EQ(rig.row(1), "Your name?Bob");
    EXPECT_TRUE(rig.tonesInclude(5000));
    EXPECT_EQ(rig.readKey(), "A");
}

TEST_F(PlaybackTest, ARunOfPromptMarksDoesNotNest) {
    // The second "}" is taken as a question of one character, as row 1 shows, and not as another
    // prompt.
    rig.play("\r}}A");
    rig.frontEnd.type("yes\r");
    EXPECT_EQ(rig.readLine(), "yes");
    EXPECT_EQ(rig.row(1), "}yes");
    EXPECT_EQ(rig.readKey(), "A");
}

TEST_F(PlaybackTest, TheStepDisplayShowsEachCharacterForHalfASecond) {
    rig.s().settingNumbers[ns::kMacroStepDisplay] = 1;
    rig.play("\rG");
    EXPECT_EQ(rig.readKey(), "G");
    // The row holds the position, counted from 1 with the line break, and then the character. The
    // line break gives no key but has a wait of its own.
    EXPECT_EQ(rig.row(2), " 2 G");
    EXPECT_EQ(rig.frontEnd.waits, (std::vector<double>{0.5, 0.5}));  // the line break and G
}

TEST_F(PlaybackTest, TWaitsTheSecondsTheMacroGives) {
    // An empty answer and Enter both wait one second: ";3;" gives 3, ";;" gives 1 and "0" gives 1.
    rig.play("\rT;3;T;;T0");
    mainPromptKeys(3);
    EXPECT_EQ(rig.frontEnd.waits, (std::vector<double>{3, 1, 1}));
}

TEST_F(PlaybackTest, TOutsideMacrosSwitchesTheStepDisplay) {
    rig.userKeys({"T", "T"});
    rig.mainPrompt();
    EXPECT_EQ(rig.s().settingNumbers[ns::kMacroStepDisplay], 1);
    rig.mainPrompt();
    EXPECT_EQ(rig.s().settingNumbers[ns::kMacroStepDisplay], 0);
}

TEST_F(PlaybackTest, RInAMacroStopsItAndStartsARecording) {
    rig.play("\rR", 1);
    // The first pass plays "R", which ends the macro and asks the question answered by "C"; the
    // second records "G". Neither "R" nor "C" goes into the new text.
    rig.userKeys({"C", "G"});
    rig.mainPrompts(2);
    EXPECT_FALSE(macroPlays(rig.s()));
    EXPECT_EQ(rig.s().infoLevel, 1);
    EXPECT_TRUE(macroRecording(rig.s()));
    EXPECT_EQ(rig.s().macroText, "G");
}

}  // namespace
}  // namespace kv
