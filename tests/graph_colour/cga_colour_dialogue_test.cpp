// The colour dialogue on CGA-class adapters: series colours and palettes in 320x200, the
// background and foreground steps, and the Alt+letter keys of the main prompt.
#include <gtest/gtest.h>

#include "graph/colour/colour_dialogue.h"
#include "pc/input/key.h"
#include "tests/graph_colour/colour_rig.h"
#include "tests/support/pixel_grid.h"

namespace kv {
namespace {

// Drives the colour dialogue with scripted answers and checks both the program state and the
// colour select value that reaches the display. The fixture owns a rig for one screen mode,
// 320x200 unless a derived fixture passes another. Its answer() runs alterColour once for one
// typed line. State carries over from call to call within a test, so some tests build on the
// previous answer and others set their starting values again.
class CgaColourDialogueTest : public ::testing::Test {
protected:
    explicit CgaColourDialogueTest(pc::ScreenMode mode = pc::ScreenMode::kCga320) : rig(mode) {}

    void answer(const std::string& line) {
        rig.answers.lines({line});
        alterColour(rig.machine(), rig.state, rig.answers);
    }

    test::ColourRig rig;
};

TEST_F(CgaColourDialogueTest, AsksForTheColourOnTheCommandLine) {
    // Starts at 0 so that the 1 checked below can only come from the dialogue.
    rig.state.settingNumbers[number_setting::kColourFillMode] = 0;
    answer("g");
    EXPECT_EQ(rig.answers.linePrompts, std::vector<std::string>{"Enter colour (RGYCMWB) OR S:"});
    EXPECT_EQ(rig.state.maxColour, 1);
    // The 40-column mode always fills columns with colour.
    EXPECT_EQ(rig.state.settingNumbers[number_setting::kColourFillMode], 1);
}

TEST_F(CgaColourDialogueTest, ColourLettersChooseTheSeriesColourAndThePalette) {
    struct Case {
        const char* letter;
        Single colour;
        Single palette;
        int colourSelect;
    };
    // The letter picks a colour number from 1 to 3 and one of two palettes, so G and C share
    // number 1 and differ by palette. The select value is 16 for palette 0 and 16 + 32 = 48 for
    // palette 1, since bit 5 chooses the palette on a CGA.
    for (const Case c :
         {Case{"G", 1, 0, 16}, Case{"R", 2, 0, 16}, Case{"Y", 3, 0, 16}, Case{"C", 1, 1, 48},
          Case{"M", 2, 1, 48}, Case{"W", 3, 1, 48}, Case{"O", 3, 1, 48}, Case{"P", 3, 1, 48}}) {
        answer(c.letter);
        EXPECT_EQ(rig.state.maxColour, c.colour) << c.letter;
        EXPECT_EQ(rig.state.palette320, c.palette) << c.letter;
        EXPECT_EQ(rig.state.colourSelect320, c.colourSelect) << c.letter;
        // The copy in the state and the display's own value have to agree after each answer.
        EXPECT_EQ(rig.colourSelect(), c.colourSelect) << c.letter;
    }
}

TEST_F(CgaColourDialogueTest, CyanAfterRedSwitchesToPaletteOne) {
    answer("R");
    EXPECT_EQ(rig.machine().display.colourSelect().palette(), 0);
    answer("C");
    EXPECT_EQ(rig.state.maxColour, 1);
    EXPECT_EQ(rig.state.palette320, 1);
    EXPECT_EQ(rig.machine().display.colourSelect().palette(), 1);
}

TEST_F(CgaColourDialogueTest, AMonochromeMonitorKeepsPaletteOneAfterRed) {
    rig.state.monochromeDisplay = 1;
    rig.state.colourSelect320 = 48;
    answer("R");
    EXPECT_EQ(rig.state.maxColour, 2);
    // On a colour display R sets palette320 to 0. Here it stays 1, although the select value still
    // drops from 48 to 16.
    EXPECT_EQ(rig.state.palette320, 1);
    EXPECT_EQ(rig.state.colourSelect320, 16);
}

TEST_F(CgaColourDialogueTest, BlackOrZeroClearsTheSeriesColourAndKeepsThePalette) {
    for (const char* letter : {"B", "0"}) {
        // Both are set again for each letter, because the first pass has already cleared the
        // colour.
        rig.state.maxColour = 2;
        rig.state.palette320 = 1;
        answer(letter);
        EXPECT_EQ(rig.state.maxColour, 0) << letter;
        EXPECT_EQ(rig.state.palette320, 1) << letter;
    }
}

TEST_F(CgaColourDialogueTest, SStepsTheBackgroundRoundTheEightColoursOfEachPalette) {
    // Only the low three bits step, and they wrap within their palette: 23 goes back to 16 and 55
    // to 48. The ninth answer shows that the round starts again.
    for (const auto& [start, written] :
         {std::pair{16, std::vector<int>{17, 18, 19, 20, 21, 22, 23, 16, 17}},
          std::pair{48, std::vector<int>{49, 50, 51, 52, 53, 54, 55, 48, 49}}}) {
        rig.state.colourSelect320 = start;
        std::vector<int> seen;
        for (std::size_t i = 0; i < written.size(); ++i) {
            answer("S");
            seen.push_back(rig.colourSelect());
        }
        EXPECT_EQ(seen, written) << "from " << start;
    }
}

TEST_F(CgaColourDialogueTest, AnEmptyAnswerEndsAndAnUnknownLetterBeeps) {
    rig.state.maxColour = 2;
    answer("");
    answer("Q");
    EXPECT_EQ(rig.state.maxColour, 2);
    using Sounded = test::FakeFrontEnd::Sounded;
    // A single tone for the two answers: the empty one is silent and only Q beeps.
    EXPECT_EQ(rig.rig.frontEnd.tones, (std::vector<Sounded>{{3000, 0.1}}));
}

// Runs the same helpers in 640x200, where S changes the foreground and the series letters are not
// accepted.
class Cga640ColourDialogueTest : public CgaColourDialogueTest {
protected:
    Cga640ColourDialogueTest() : CgaColourDialogueTest(pc::ScreenMode::kCga640) {}
};

TEST_F(Cga640ColourDialogueTest, SStepsTheForegroundThroughTheBrightColours) {
    rig.state.cgaColour640 = 9;
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        answer("s");
        seen.push_back(rig.colourSelect());
    }
    // The round has seven colours, 9 to 15, and 15 goes back to 9 without passing through the
    // darker ones.
    EXPECT_EQ(seen, (std::vector<int>{10, 11, 12, 13, 14, 15, 9}));
    EXPECT_EQ(rig.state.cgaColour640, 9);
    // The 80-column mode leaves the column fill mode alone.
    EXPECT_EQ(rig.state.settingNumbers[number_setting::kColourFillMode], 0);
}

TEST_F(Cga640ColourDialogueTest, ColourLettersOfThe320ModeAreRefused) {
    rig.state.maxColour = 1;
    answer("G");
    EXPECT_EQ(rig.state.maxColour, 1);
    // The refusal is one beep, with the series colour left at 1.
    EXPECT_EQ(rig.rig.frontEnd.tones.size(), 1U);
}

TEST_F(CgaColourDialogueTest, TheQuestionTakesALetterTypedWithAltAsTheLetter) {
    for (const pc::Key letter :
         {pc::Key::extended(pc::scan::altLetter('R')), pc::Key::extended(pc::scan::altLetter('M')),
          pc::Key::character('c')}) {
        rig.state.maxColour = 0;
        // Uses the real keyboard input instead of scripted answers, so the letter and Enter must
        // both be queued before the dialogue runs.
        ProgramInput keyboard(rig.machine(), rig.state);
        rig.rig.frontEnd.type(letter);
        rig.rig.frontEnd.type(pc::Key::character(pc::kEnter));
        alterColour(rig.machine(), rig.state, keyboard);
        // The two Alt letters, R and M, both mean colour 2, and the plain c means colour 1.
        EXPECT_EQ(rig.state.maxColour, letter.isExtended() ? 2 : 1) << letter.text();
    }
    EXPECT_TRUE(rig.rig.frontEnd.tones.empty());
}

TEST_F(CgaColourDialogueTest, AnAltLetterAtTheMainPromptAnswersWithoutAskingAndShowsTheSample) {
    applyCgaColourKey(rig.machine(), rig.state, pc::scan::altLetter('R'));
    EXPECT_EQ(rig.state.maxColour, 2);
    EXPECT_TRUE(rig.answers.linePrompts.empty());
    // The sample is 7 pixels wide and covers rows 193 to 198 in colour 2, with a blank row above
    // and below.
    pc::testing::expectPixels(rig.machine().display, 0, 192,
                              {"........", "2222222.", "2222222.", "2222222.", "2222222.",
                               "2222222.", "2222222.", "........"});

    // F1 stands for no colour letter, so the 3 set here has to survive the call.
    rig.state.maxColour = 3;
    applyCgaColourKey(rig.machine(), rig.state, pc::scan::kF1);
    EXPECT_EQ(rig.state.maxColour, 3);
}

}  // namespace
}  // namespace kv
