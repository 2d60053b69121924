// Macros in the graphing program: recorded from the user's keys at the real command loop,
// played from File M, from the start-up and on across a switch to another program.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "pc/input/key.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::GraphRig;
using test::StartedGraph;

// Whether =S saved a picture named PIC (whatever its extensions).
bool pictureSaved(const test::TempFolder& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with("PIC.")) return true;
    }
    return false;
}

// What is recorded is each answer: Enter at a menu question answers with the choice under
// the highlight ("A" of "[Line] Arealine ..."), so that is what plays back; Enter where a key
// alone is read (after the version) is "0"; a typed line closes its line.
TEST(GraphMacroPlayTest, RecordingAtTheCommandLoopWritesEachAnswerAsItWillPlay) {
    StartedGraph g;
    g.start();
    g.frontEnd.type("RCGL\r2\rNV\rRDEMO\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.folder.read("DEMO.KVM"), "GLA;2;\r\nNV0\r\n");
    EXPECT_EQ(g.state->settingTexts[text_setting::kLastMacroName], "DEMO");
    EXPECT_EQ(g.state->settingNumbers[number_setting::kMacroRecording], 0);
    EXPECT_EQ(g.state->macroText, "");
}

TEST(GraphMacroPlayTest, FileMPlaysTheMacroAndTheInformationLevelComesBack) {
    struct Case {
        const char* macro;
        bool pictureSaved;
    };
    // Position 6 of the loaded text (after its leading carriage return) is the "V" that the
    // jump passes over; a jump past the end ends the macro.
    for (const Case c :
         {Case{"=S;PIC;", true}, Case{"J;6;V=S;PIC;", true}, Case{"J;1E30;=S;PIC;", false}}) {
        StartedGraph g;
        g.state->infoLevel = 1;
        g.start();
        g.folder.write("PLAY.KVM", std::string(c.macro) + "\r\n");
        g.frontEnd.type("FMPLAY\r");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(pictureSaved(g.folder), c.pictureSaved) << c.macro;
        EXPECT_EQ(g.state->macroPlaying, 0) << c.macro;
        EXPECT_EQ(g.state->infoLevel, 1) << c.macro;
        EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << c.macro << ": " << g.row(1);
    }
}

TEST(GraphMacroPlayTest, TheStartUpMacroPlaysAndTheUsersInformationLevelComesBack) {
    StartedGraph g;
    g.state->originCode = origin_code::kRunStartMacro;
    g.state->settingTexts[text_setting::kLastMacroName] = "AUTO";
    g.state->infoLevel = 1;
    g.folder.write("AUTO.KVM", "=S;PIC;\r\n");
    g.start();

    EXPECT_FALSE(g.runLoop());

    EXPECT_TRUE(pictureSaved(g.folder));
    EXPECT_EQ(g.state->macroPlaying, 0);
    EXPECT_EQ(g.state->infoLevel, 1);
}

TEST(GraphMacroPlayTest, AnAltColourKeyIsRecordedAndPlayedBackAsTheColourKey) {
    StartedGraph g(pc::ScreenMode::kCga640);
    g.start();
    g.frontEnd.type("RC");
    g.frontEnd.type(pc::Key::extended(pc::scan::altLetter('B')));
    g.frontEnd.type("RALT\r");
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(g.state->maxColour, 0) << "typed, Alt+B sets colour 0";
        g.state->maxColour = 1;
    });
    g.frontEnd.type("FMALT\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.folder.read("ALT.KVM"), (std::string{'\0', '\x30', '\r', '\n'}));
    EXPECT_EQ(g.state->maxColour, 0) << "played, Alt+B sets colour 0 again";
}

// Whatever went wrong, the macro stops at the report: its next command (here saving a
// picture) counted on the one that failed.  The user's key answers the report.
TEST(GraphMacroPlayTest, AnErrorReportEndsThePlayingMacro) {
    struct Case {
        const char* failing;
        const char* report;
    };
    for (const Case c : {Case{"FL;NOPE;", "NOPE.KVD not found by GRAPH. Press <Ent>"},
                         Case{"DD", "KVDRAW program not found. Press <Ent>"},
                         Case{"FS;SALES;", "KVG Err: 6 at line:"}}) {
        StartedGraph g;
        g.state->infoLevel = 1;
        g.state->bank.memories[0].values[1] = std::numeric_limits<Single>::quiet_NaN();
        g.start();
        g.folder.write("BAD.KVM", std::string(c.failing) + "=S;PIC;\r\n");
        g.frontEnd.type("FMBAD\r");
        g.frontEnd.act([&](pc::Machine&) {
            EXPECT_TRUE(g.row(25).starts_with(c.report)) << c.failing << ": " << g.row(25);
        });
        g.frontEnd.type("\r");

        EXPECT_FALSE(g.runLoop());

        EXPECT_FALSE(pictureSaved(g.folder)) << c.failing;
        EXPECT_EQ(g.state->macroPlaying, 0) << c.failing;
        EXPECT_EQ(g.state->macroText, "") << c.failing;
        EXPECT_EQ(g.state->infoLevel, 1) << c.failing;
        EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << c.failing << ": " << g.row(1);
    }
}

// Playing goes on in the program that a macro's command starts and, back in the graphing
// program, from where it was; it starts again from its beginning only when the returning
// program asks for that (origin code -1).  The level kept while it plays survives the
// switches, so the user's level comes back at its end.
TEST(GraphMacroPlayTest, PlayingGoesOnAcrossASwitchAndRestartsOnlyWhenAskedTo) {
    struct Case {
        bool restartOnFirstReturn;
        int fileProgramRuns;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        GraphRig rig;
        test::returningBlock(*rig.state);
        rig.state->infoLevel = 1;
        int runs = 0;
        rig.registry.add("KVGRAPH", runGraphProgram);
        rig.registry.add("KVFILE", [&](pc::Machine&, SharedState& s, ProgramHost& host) {
            EXPECT_EQ(s.macroPlaying, 1);
            if (++runs == 1 && c.restartOnFirstReturn) {
                s.originCode = origin_code::kReturnWhileMacroPlays;
            }
            host.chain("KVGRAPH");
        });
        rig.folder.write("SWITCH.KVM", "FR\r\n=S;PIC;\r\n");
        rig.frontEnd.type("FMSWITCH\r");

        try {
            rig.host.run("KVGRAPH", rig.machine, *rig.state);
        } catch (const pc::RunEnded&) {
        }

        EXPECT_EQ(runs, c.fileProgramRuns);
        EXPECT_TRUE(pictureSaved(rig.folder));
        EXPECT_EQ(rig.state->macroPlaying, 0);
        EXPECT_EQ(rig.state->infoLevel, 1);
    }
}

}  // namespace
}  // namespace kv
