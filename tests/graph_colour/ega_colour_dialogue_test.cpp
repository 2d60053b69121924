// The colour dialogue on EGA: what to colour, the colour letter and its intensity.
#include <gtest/gtest.h>

#include "graph/colour/colour_dialogue.h"
#include "tests/graph_colour/colour_rig.h"

namespace kv {
namespace {

// Runs alterColour on an EGA rig with scripted key answers, then checks the shared state, the
// display and the questions that were asked. The alter helper queues the keys, runs the dialogue
// to its end or its abandonment, and requires that no scripted answer is left over. The rig lives
// as long as one test, so colours and logged questions carry over from one alter call to the next.
// The monochrome test at the end calls setMonochrome on rigs of its own and asks nothing.
class EgaColourDialogueTest : public ::testing::Test {
protected:
    void alter(const std::vector<std::string>& keys) {
        rig.answers.keys(keys);
        // The result is dropped, so a finished and an abandoned dialogue look alike here; a test
        // tells them apart by the state or by the questions logged.
        test::ColourRig::abandons([&] { alterColour(rig.machine(), rig.state, rig.answers); });
        // A key left over would become the first answer of the next alter call on the same rig.
        EXPECT_TRUE(rig.answers.usedUp());
    }

    test::ColourRig rig{pc::ScreenMode::kEga640};
};

TEST_F(EgaColourDialogueTest, AsksTargetColourAndIntensityAtTheirChoiceColumns) {
    alter({"G", "L", "H"});
    // An assertion that stops the test, because the lines below index the three questions.
    ASSERT_EQ(rig.answers.asked.size(), 3U);
    const auto& asked = rig.answers.asked;
    EXPECT_EQ(asked[0].line1, "[Alter Colour] Background Column Frame Graph Screen Text");
    EXPECT_EQ(asked[1].line1, "Enter colour: (B C G L M R W Y)");
    EXPECT_EQ(asked[2].line1, "Colour Intensity: Full or Half");
    // The columns count from 1 and mark the first letters of the first and last choices: "[Alter
    // Colour] " fills 15 columns, so Background starts at 16, and Text starts at 53.
    EXPECT_EQ((std::pair{asked[0].firstColumn, asked[0].lastColumn}), (std::pair{16, 53}));
    EXPECT_EQ((std::pair{asked[1].firstColumn, asked[1].lastColumn}), (std::pair{16, 30}));
    EXPECT_EQ((std::pair{asked[2].firstColumn, asked[2].lastColumn}), (std::pair{19, 27}));
    // Green-blue (L) at half intensity is colour 1.
    EXPECT_EQ(rig.state.maxColour, 1);
}

TEST_F(EgaColourDialogueTest, EachTargetTakesTheColourOfItsLetter) {
    struct Case {
        std::vector<std::string> keys;
        Single SharedState::*field;
        Single colour;
    };
    // Full intensity is the half colour plus 8: C is 3 at half and 11 at full, R stays 4 at half.
    // Enter at the intensity question counts as full, so G gives 2 + 8 = 10.
    const Case cases[] = {
        {{"F", "W", "F"}, &SharedState::drawingColour, 15},
        {{"F", "R", "H"}, &SharedState::drawingColour, 4},
        {{"S", "Y", "H"}, &SharedState::egaBackground, 6},
        {{"T", "C", "F"}, &SharedState::egaForeground, 11},
        {{"G", "M", "F"}, &SharedState::maxColour, 13},
        {{"X", "G", "\r"}, &SharedState::maxColour, 10},  // any other target is the series
    };
    // The dialogue is called without the abandons wrapper, so a case that runs out of keys fails
    // the test with its exception.
    for (const Case& c : cases) {
        rig.answers.keys(c.keys);
        alterColour(rig.machine(), rig.state, rig.answers);
        EXPECT_EQ(rig.state.*c.field, c.colour) << "answers " << c.keys.front();
    }
    EXPECT_TRUE(rig.answers.usedUp());
}

TEST_F(EgaColourDialogueTest, ScreenAndTextColoursAreSetAtOnce) {
    alter({"S", "G", "F"});
    EXPECT_EQ(rig.machine().display.egaBackground(), 10);
    alter({"T", "Y", "H"});
    EXPECT_EQ(rig.machine().display.egaForeground(), 6);
    // The background from the first dialogue must survive the change of the text colour.
    EXPECT_EQ(rig.machine().display.egaBackground(), 10);
}

TEST_F(EgaColourDialogueTest, BlackBackgroundIsStoredWithoutTheIntensityQuestion) {
    // A start value other than 0 shows that black was really stored.
    rig.state.settingNumbers[number_setting::kFillColour] = 9;
    alter({"B", "B"});
    EXPECT_EQ(rig.state.settingNumbers[number_setting::kFillColour], 0);
    EXPECT_EQ(rig.answers.asked.size(), 2U);
}

TEST_F(EgaColourDialogueTest, ColumnChoosesColourFillOrPatterns) {
    // Each half starts from the opposite mode, so both answers have to write the setting.
    rig.state.settingNumbers[number_setting::kColourFillMode] = 0;
    alter({"C", "C"});
    EXPECT_EQ(rig.state.settingNumbers[number_setting::kColourFillMode], 1);
    EXPECT_EQ(rig.answers.asked[1].line1, "[Column] Colour_fill Patterns");
    EXPECT_EQ((std::pair{rig.answers.asked[1].firstColumn, rig.answers.asked[1].lastColumn}),
              (std::pair{10, 22}));
    alter({"C", "P"});
    EXPECT_EQ(rig.state.settingNumbers[number_setting::kColourFillMode], 0);
}

// Only black goes without the intensity question; a letter not offered keeps the colour.
TEST_F(EgaColourDialogueTest, AnUnofferedColourLetterKeepsTheColourAndStillAsksTheIntensity) {
    struct Case {
        Single before;
        const char* intensity;
        Single after;
    };
    // Half takes 8 off a bright colour only: 14 becomes 6, while 6 and 0 stay as they are and
    // never go negative.
    for (const Case c : {Case{14, "F", 14}, Case{14, "H", 6}, Case{6, "H", 6}, Case{0, "H", 0}}) {
        // The log grows over the cases, so it is emptied to count one dialogue's questions.
        rig.answers.asked.clear();
        rig.state.drawingColour = c.before;
        alter({"F", "Q", c.intensity});
        EXPECT_EQ(rig.answers.asked.size(), 3U) << c.before;
        EXPECT_EQ(rig.state.drawingColour, c.after) << c.before << c.intensity;
    }
}

TEST_F(EgaColourDialogueTest, EscAbandonsAtEveryQuestion) {
    // The third script stops after W was chosen; the colour must still be 14, so nothing may be
    // stored before the last answer.
    for (const auto& keys :
         {std::vector<std::string>{"\x1b"}, {"F", "\x1b"}, {"F", "W", "\x1b"}, {"C", "\x1b"}}) {
        rig.state.drawingColour = 14;
        rig.state.settingNumbers[number_setting::kColourFillMode] = 1;
        alter(keys);
        EXPECT_EQ(rig.state.drawingColour, 14);
        EXPECT_EQ(rig.state.settingNumbers[number_setting::kColourFillMode], 1);
    }
}

TEST_F(EgaColourDialogueTest, TheDialogueLeavesMonochromeAndKeepsTheSeriesColourVisible) {
    rig.state.monochromeDisplay = 1;
    rig.state.maxColour = -1;
    // Esc at the first question undoes neither change, so both are made apart from any answer.
    alter({"\x1b"});
    EXPECT_EQ(rig.state.monochromeDisplay, 0);
    EXPECT_EQ(rig.state.maxColour, 3);
}

TEST_F(EgaColourDialogueTest, TypedKeysAnswerThroughTheMenuLine) {
    ProgramInput keyboard(rig.machine(), rig.state);
    // Small letters are taken like capitals: this is the G, L, H dialogue again, through the real
    // keyboard input.
    rig.rig.frontEnd.type("glh");
    alterColour(rig.machine(), rig.state, keyboard);
    EXPECT_EQ(rig.state.maxColour, 1);
    EXPECT_EQ(rig.rig.frontEnd.prompts.front(),
              "[Alter Colour] Background Column Frame Graph Screen Text");
}

TEST(MonochromeTest, SetsTheColoursOfAMonochromeMonitor) {
    test::ColourRig ega(pc::ScreenMode::kEga640);
    ega.state.egaBackground = 1;
    setMonochrome(ega.machine(), ega.state);
    EXPECT_EQ(ega.state.monochromeDisplay, 1);
    for (const Single value : {ega.state.maxColour, ega.state.drawingColour,
                               ega.state.egaForeground, ega.state.hiResColour}) {
        EXPECT_EQ(value, 15);
    }
    EXPECT_EQ(ega.machine().display.egaForeground(), 15);
    EXPECT_EQ(ega.machine().display.egaBackground(), 0);

    // The colours depend on the screen: the 320-wide CGA mode has four colours, 0 to 3, so the
    // series gets 3 instead of 15.
    test::ColourRig cga(pc::ScreenMode::kCga320);
    setMonochrome(cga.machine(), cga.state);
    EXPECT_EQ(cga.state.maxColour, 3);
    EXPECT_EQ(cga.state.palette320, 1);
    EXPECT_EQ(cga.state.colourSelect320, 48);
}

}  // namespace
}  // namespace kv
