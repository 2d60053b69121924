// The graphing program's command loop: the main prompt, the status row, keeping the screen
// for an undo, the resolution change and the error handler.
#include <gtest/gtest.h>

#include "pc/core/dos_error.h"
#include "pc/input/key.h"
#include "pc/text/key_line.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::StartedGraph;
using Sounded = test::FakeFrontEnd::Sounded;

// A pixel in the middle of the graph area, clear of the prompt and status rows.
constexpr int kMarkX = 300;
constexpr int kMarkY = 120;

// Sets one pixel on row kMarkY directly on the display, past the program's own drawing, so that a
// test can tell afterwards whether a picture was kept, cleared or brought back.
void mark(pc::Machine& machine, int x, int colour) { machine.display.setPixel(x, kMarkY, colour); }

TEST(GraphLoopTest, VShowsTheVersionUntilAKeyIsPressed) {
    StartedGraph g;
    g.start();
    g.frontEnd.type("V");
    // The callback has its place in the script between the two typed entries, so row 1 is read
    // while V still waits for Enter.
    g.frontEnd.act([&](pc::Machine&) { EXPECT_EQ(g.row(1), "V2.9  8-March-1990 <Ent>"); });
    g.frontEnd.type("\r");

    // The whole script is queued before this call and plays out inside it; the checks below see
    // what the script left behind.
    EXPECT_FALSE(g.runLoop());

    EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << g.row(1);
    EXPECT_TRUE(g.tonesSinceStart().empty());
}

TEST(GraphLoopTest, AnUnknownTopLevelKeySoundsOneShortTone) {
    for (const char* key : {"Z", "X", "1", "?", "K"}) {
        // A new graph for each key, so the tone list holds what this key alone sounded.
        StartedGraph g;
        g.start();
        g.frontEnd.type(key);

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.tonesSinceStart(), (std::vector<Sounded>{{3000, 0.1}})) << key;
        EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << key;
    }
}

TEST(GraphLoopTest, TheMainPromptIsMarkedWhileAMacroIsRecordedOrStepped) {
    struct Case {
        Single recording;
        Single stepDisplay;
        char mark;
    };
    // Stepping outranks recording: with both settings at 1 the prompt is marked T, not R.
    for (const Case c : {Case{0, 0, '*'}, Case{1, 0, 'R'}, Case{0, 1, 'T'}, Case{1, 1, 'T'}}) {
        StartedGraph g;
        g.state->settingNumbers[number_setting::kMacroRecording] = c.recording;
        g.state->settingNumbers[number_setting::kMacroStepDisplay] = c.stepDisplay;
        g.start();

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.row(1).front(), c.mark) << g.row(1);
    }
}

TEST(GraphLoopTest, LAndHChangeNothingOnEga) {
    StartedGraph g;
    g.start();
    mark(g.machine, kMarkX, 9);
    // Copied after start(), so that what starting writes into the shared state does not count as a
    // change.
    const SharedState before = *g.state;
    // Both letters in both cases. The empty tone list tells them from unknown keys, which sound a
    // tone.
    g.frontEnd.type("LHlh");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.machine.display.mode(), pc::ScreenMode::kEga640);
    EXPECT_EQ(g.machine.display.pixel(kMarkX, kMarkY), 9);
    EXPECT_TRUE(*g.state == before);
    EXPECT_TRUE(g.tonesSinceStart().empty());
}

TEST(GraphLoopTest, LAndHChooseTheCgaResolution) {
    struct Case {
        pc::ScreenMode start;
        const char* keys;
        pc::ScreenMode result;
        int textColumns;
    };
    using pc::ScreenMode;
    // L and H each name a resolution rather than toggle it: H on a 640 screen stays there, and the
    // second L of LL finds 320 already set and leaves it. The text columns follow at 8 pixels a
    // cell, 320 / 8 = 40 and 640 / 8 = 80.
    for (const Case c : {Case{ScreenMode::kCga640, "L", ScreenMode::kCga320, 40},
                         Case{ScreenMode::kCga640, "H", ScreenMode::kCga640, 80},
                         Case{ScreenMode::kCga320, "H", ScreenMode::kCga640, 80},
                         Case{ScreenMode::kCga320, "LL", ScreenMode::kCga320, 40}}) {
        StartedGraph g(c.start);
        g.start();
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.machine.display.mode(), c.result) << c.keys;
        EXPECT_EQ(g.state->textColumns, c.textColumns) << c.keys;
    }
}

// =B clears the screen after keeping it; =U right after brings it back, on every screen.
TEST(GraphLoopTest, UndoRightAfterACommandRestoresTheScreenBeforeIt) {
    for (const pc::ScreenMode mode :
         {pc::ScreenMode::kEga640, pc::ScreenMode::kCga640, pc::ScreenMode::kCga320}) {
        StartedGraph g(mode);
        g.start();
        // Colour 1 can be shown in all three modes; CGA at 640 has only 0 and 1.
        mark(g.machine, kMarkX, 1);
        g.frontEnd.type("=B");
        // Without this check in between, a =B that cleared nothing would still pass the last one.
        g.frontEnd.act(
            [&](pc::Machine& m) { EXPECT_EQ(m.display.pixel(kMarkX, kMarkY), 0) << "cleared"; });
        g.frontEnd.type("=U");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.machine.display.pixel(kMarkX, kMarkY), 1) << static_cast<int>(mode);
    }
}

TEST(GraphLoopTest, UndoPutsTheUndoMemoryBackIntoTheYMemory) {
    StartedGraph g;
    DataMemory& undo = g.state->bank.memories[kUndoMemory];
    // Points are held from index 1, so a count of 2 covers values[1] and values[2].
    undo.values[1] = 7;
    undo.values[2] = 8;
    undo.count = 2;
    undo.title = "Before smoothing";
    undo.units = "tons";
    undo.monthOrLowX = 4;
    undo.yearOrXStep = 88;
    // Chosen to differ from the 12 expected at the end, so an undo that copied the type along with
    // the points would show.
    undo.dataType = 4;
    // As a command before a switch to another program and back left it.
    g.state->bank.undoCopyOf = 0;
    g.start();
    g.frontEnd.type("=U");

    EXPECT_FALSE(g.runLoop());

    const DataMemory& y = g.state->bank.memories[0];
    // The reference still names the live undo memory, so this compares the two memories as they
    // are after the run; the checks below use fixed values.
    EXPECT_EQ(y.values, undo.values);
    EXPECT_EQ(y.count, 2);
    EXPECT_EQ(y.title, "Before smoothing");
    EXPECT_EQ(y.units, "tons");
    EXPECT_EQ(y.monthOrLowX, 4);
    EXPECT_EQ(y.yearOrXStep, 88);
    EXPECT_EQ(y.dataType, 12) << "the data type stays the data set's";
}

// A pause mark is no command: it keeps no screen, so an undo after it still restores the
// screen kept before the last real command.
TEST(GraphLoopTest, APauseMarkKeepsNoScreenSoUndoRestoresTheOlderPicture) {
    StartedGraph g;
    g.start();
    mark(g.machine, kMarkX, 1);
    g.frontEnd.type("=B");
    // The screen kept by =B has the pixel at 300 lit and 308 dark; the screen now has it the other
    // way round. Had the pause kept a screen of its own, =U would bring back 308 and not 300.
    g.frontEnd.act([&](pc::Machine& m) { mark(m, kMarkX + 8, 2); });
    g.frontEnd.type("*");
    g.frontEnd.act([&](pc::Machine&) { EXPECT_EQ(g.row(1), "*") << "the pause shows its mark"; });
    g.frontEnd.type("x=U");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.machine.display.pixel(kMarkX, kMarkY), 1);
    EXPECT_EQ(g.machine.display.pixel(kMarkX + 8, kMarkY), 0);
}

TEST(GraphLoopTest, TheStatusLineShowsTheDataAndTheGraphSettings) {
    struct Case {
        const char* name;
        std::function<void(SharedState&)> adjust;
        const char* line;
    };
    // The third case changes the X label position alone: at 0 a blank stands where the first line
    // has its X, and the memory titles keep their columns.
    const std::vector<Case> cases{
        {"returning", [](SharedState&) {}, "  3 File: M Y 0 X  Mem.0:Turnover Mem.1: Mem.2:"},
        {"other data",
         [](SharedState& s) {
             s.dataDrive = "B:";
             s.dataFileName = "SALES";
             s.dataType = -1;
             s.settingTexts[text_setting::kValueLabelMark] = "V";
             s.settingNumbers[number_setting::kXLabelPosition] = 2;
             s.bank.memories[1].title = "Costs";
             s.bank.memories[2].title = "Days";
         },
         " B: 3 File:SALES M VY 0 x 1 Mem.0:Turnover Mem.1:Costs Mem.2:Days"},
        {"no X labels",
         [](SharedState& s) { s.settingNumbers[number_setting::kXLabelPosition] = 0; },
         "  3 File: M Y 0    Mem.0:Turnover Mem.1: Mem.2:"},
    };
    for (const Case& c : cases) {
        StartedGraph g;
        // Adjusted before start(), and no key is typed, so row 25 is what starting and entering
        // the loop put there.
        c.adjust(*g.state);
        g.start();

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.row(25), c.line) << c.name;
    }
}

TEST(GraphLoopTest, TheStatusLineIsCutToOneLessThanTheTextColumns) {
    struct Case {
        pc::ScreenMode mode;
        std::size_t width;
    };
    for (const Case c : {Case{pc::ScreenMode::kCga320, 39}, Case{pc::ScreenMode::kEga640, 79}}) {
        StartedGraph g(c.mode);
        for (int m = 0; m < 3; ++m) {
            // Three titles of 30 letters come to 90 characters before any other field is counted,
            // more than either 39 or 79, so the line has to be cut in both modes.
            g.state->bank.memories[m].title = std::string(30, static_cast<char>('A' + m));
        }
        g.start();

        EXPECT_FALSE(g.runLoop());

        const std::string expected = statusLineText(g.graph).substr(0, c.width);
        // Compared through rowText, because the blank in the last column is part of what is
        // checked.
        EXPECT_EQ(g.machine.text.rowText(25), expected + " ") << "the last column stays blank";
    }
}

TEST(GraphLoopTest, KStepsTheInformationLevelAndTheFunctionKeyLine) {
    StartedGraph g;
    const std::array<std::string, 10> keys{"=H", "=U", "=L", "=S", "=B",
                                           "=F", "=M", "=R", "=K", "=Q"};
    // Function keys are numbered from 1, the array from 0.
    for (int k = 0; k < 10; ++k) g.machine.keyboard.setFunctionKey(k + 1, keys[k]);
    std::string keyLine = pc::keyLineText(keys, 80);
    // The row it is compared with comes without trailing blanks. For a line of blanks only,
    // find_last_not_of gives npos, npos + 1 wraps to 0 and the whole string goes.
    keyLine.erase(keyLine.find_last_not_of(' ') + 1);
    g.start();
    const std::string statusLine = test::statusLineOf(g.graph);
    struct Step {
        Single level;
        std::string row25;
    };
    // Four presses take the level through 1, 2 and 3 and round to 0. Row 25 holds the key line at
    // 1, nothing at 2 and 3, and the status line again at 0.
    for (const Step& step : {Step{1, keyLine}, Step{2, ""}, Step{3, ""}, Step{0, statusLine}}) {
        g.frontEnd.type("=K");
        // The step is captured by value because the callback runs inside runLoop(), when the loop
        // variable is already gone; the graph and the rest outlive the call and go by reference.
        g.frontEnd.act([&, step](pc::Machine&) {
            EXPECT_EQ(g.state->infoLevel, step.level);
            EXPECT_EQ(g.row(25), step.row25) << "level " << step.level;
            EXPECT_EQ(g.machine.text.keyLineOn(), step.level == 1);
        });
    }

    EXPECT_FALSE(g.runLoop());
}

TEST(GraphLoopTest, MSwitchesACgaScreenAndUndoRightAfterSwitchesBack) {
    StartedGraph g(pc::ScreenMode::kCga320);
    g.start();
    mark(g.machine, kMarkX / 2, 1);
    g.frontEnd.type("=M");
    // The shared state and the frame must follow the display mode. For 640 pixels the last column
    // is 639, there are 640 / 8 = 80 text columns and the frame's right edge is 639 - 8 = 631;
    // after the undo the same sums give 319, 40 and 311.
    g.frontEnd.act([&](pc::Machine& m) {
        EXPECT_EQ(m.display.mode(), pc::ScreenMode::kCga640);
        EXPECT_EQ(g.state->screenMaxX, 639);
        EXPECT_EQ(g.state->textColumns, 80);
        EXPECT_EQ(g.state->screenMode, 2);
        EXPECT_EQ(g.state->maxColour, g.state->hiResColour);
        EXPECT_EQ(g.graph.frame.layout.rightPixel, 631);
        EXPECT_EQ(g.graph.frame.layout.rightFrameColumn, 79);
    });
    g.frontEnd.type("=U");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.machine.display.mode(), pc::ScreenMode::kCga320);
    EXPECT_EQ(g.state->screenMaxX, 319);
    EXPECT_EQ(g.state->textColumns, 40);
    EXPECT_EQ(g.state->maxColour, 1);
    EXPECT_EQ(g.graph.frame.layout.rightPixel, 311);
    EXPECT_EQ(g.machine.display.pixel(kMarkX / 2, kMarkY), 1) << "the 320 picture is back";
}

TEST(GraphLoopTest, UndoChangesTheResolutionBackOnlyRightAfterTheChange) {
    struct Case {
        const char* keys;
        pc::ScreenMode result;
    };
    using pc::ScreenMode;
    // From 640, =M goes to 320 and =U straight after it returns to 640. With V in between, =U no
    // longer touches the resolution and 320 stays. A second =U does not switch again, so the last
    // case ends at 640.
    for (const Case c : {Case{"=M=U", ScreenMode::kCga640}, Case{"=MV\r=U", ScreenMode::kCga320},
                         Case{"=M=U=U", ScreenMode::kCga640}}) {
        StartedGraph g(ScreenMode::kCga640);
        g.start();
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.machine.display.mode(), c.result) << c.keys;
    }
}

TEST(GraphLoopTest, MOnEgaOnlyBeeps) {
    StartedGraph g;
    g.start();
    g.frontEnd.type("=M");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.machine.display.mode(), pc::ScreenMode::kEga640);
    // Two falling tones, unlike the single 3000 tone of an unknown key.
    EXPECT_EQ(g.tonesSinceStart(), (std::vector<Sounded>{{4000, 0.1}, {2000, 0.1}}));
}

TEST(GraphLoopTest, EscAtACommandsQuestionStopsTheRecordingAndClearsTheRows) {
    StartedGraph g;
    g.state->settingNumbers[number_setting::kMacroRecording] = 1;
    // Level 2 leaves row 25 empty, so the program writes no status line there that would cover the
    // planted Q; an empty row at the end means it was cleared.
    g.state->infoLevel = 2;
    g.start();
    g.frontEnd.type("G");
    // Planted while the G command waits for its next key, just before Esc arrives.
    g.frontEnd.act([&](pc::Machine& m) { m.text.putChar(25, 5, 'Q', 15); });
    g.frontEnd.type(pc::Key::character(pc::kEsc));

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.state->settingNumbers[number_setting::kMacroRecording], 0);
    EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << g.row(1);
    EXPECT_EQ(g.row(25), "");
}

// An error raised while a command waits for its answer: the command drew over the graph, the
// error is reported on row 25 and the graph kept before the command comes back.
TEST(GraphLoopTest, AnErrorInsideACommandIsReportedAndTheScreenRestored) {
    struct Case {
        int number;
        const char* report;
    };
    // The report's form depends on the error: 25 names its number and the place passed to raise,
    // while 71 gets the shorter disk message without a place.
    for (const Case c : {Case{25, "KVG Err: 25 at line: DRIVE Press <Ent>"},
                         Case{71, "Err71 Check disk. Press <Ent>"}}) {
        StartedGraph g;
        g.start();
        mark(g.machine, kMarkX, 1);
        g.frontEnd.type("=F");
        // Runs while =F waits for its answer. It wipes the old mark and draws a new one before
        // raising, so the restored screen has to undo both: 300 back to 1 and 308 back to 0.
        g.frontEnd.act([&](pc::Machine& m) {
            mark(m, kMarkX, 0);
            mark(m, kMarkX + 8, 4);
            pc::raise(c.number, "DRIVE");
        });
        // The report is on show only until Enter, so it is read here, before the script types that
        // key.
        g.frontEnd.act([&](pc::Machine&) { EXPECT_EQ(g.row(25), c.report); });
        g.frontEnd.type("\r");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.tonesSinceStart(), (std::vector<Sounded>{{4000, 0.1}, {1000, 0.2}}));
        EXPECT_EQ(g.machine.display.pixel(kMarkX, kMarkY), 1) << c.number;
        EXPECT_EQ(g.machine.display.pixel(kMarkX + 8, kMarkY), 0) << c.number;
        EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << g.row(1);
    }
}

TEST(GraphLoopTest, AMissingFileIsNotReportedByTheHandler) {
    StartedGraph g;
    g.start();
    g.frontEnd.type("=F");
    // No Enter follows in the script: for this error the prompt returns with no report to answer
    // and no tones.
    g.frontEnd.act([](pc::Machine&) { pc::raise(pc::err::kFileNotFound, "OPEN"); });

    EXPECT_FALSE(g.runLoop());

    EXPECT_TRUE(g.tonesSinceStart().empty());
    EXPECT_TRUE(test::showsMainPrompt(g.row(1)));
}

TEST(GraphLoopTest, AFailedPictureSaveIsReportedAndTheLoopGoesOn) {
    StartedGraph g(pc::ScreenMode::kCga640);
    // A folder that does not exist, so the save fails with error 76, path not found.
    g.state->dataDrive = "C:\\NOWHERE\\";
    g.start();
    g.frontEnd.type("=SPIC\r");
    g.frontEnd.act([&](pc::Machine&) { EXPECT_EQ(g.row(25), "Err76 Check disk. Press <Ent>"); });
    // Enter answers the report, and V shows that the loop still takes commands. No key follows V,
    // so the version is still on row 1 after the run.
    g.frontEnd.type("\rV");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.row(1), "V2.9  8-March-1990 <Ent>");
}

TEST(GraphLoopTest, LAndSStoreAndLoadTheScreenPicture) {
    StartedGraph g(pc::ScreenMode::kCga640);
    g.start();
    mark(g.machine, kMarkX, 1);
    // The =B between saving and loading clears the mark, so the pixel found at the end can only
    // have come from the file.
    g.frontEnd.type("=SSHOT\r=B=LSHOT\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_TRUE(std::filesystem::exists(g.folder / "SHOT.KVP"));
    // The state keeps the name as typed; the KVP extension appears only on the file.
    EXPECT_EQ(g.state->pictureFileName, "SHOT");
    EXPECT_EQ(g.machine.display.pixel(kMarkX, kMarkY), 1);
}

}  // namespace
}  // namespace kv
