// The main prompt's macro keys as the user meets them: the time delay and step display, the
// questions a recording asks, and the display of the recording.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::StartedGraph;

TEST(GraphMacroKeysTest, TOutsideMacrosSwitchesTheStepDisplay) {
    StartedGraph g;
    g.start();
    g.frontEnd.type("T");
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(g.state->settingNumbers[number_setting::kMacroStepDisplay], 1);
        EXPECT_EQ(g.row(1).front(), 'T');
    });
    g.frontEnd.type("T");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.state->settingNumbers[number_setting::kMacroStepDisplay], 0);
    EXPECT_EQ(g.row(1).front(), '*');
}

TEST(GraphMacroKeysTest, TheQuestionsOfARecordingAskForALineThatIsRecordedNotCarriedOut) {
    struct Case {
        const char* keys;
        const char* prompt;
        const char* recorded;
    };
    for (const Case c :
         {Case{"T", "Time delay:", "T;5;\r\n"}, Case{"J", "Jump to instr.[1]:", "J;5;\r\n"},
          Case{"!", "Comment:", "\r\n!;5;\r\n"}, Case{"}", "Enter prompt:", "};5;\r\n"}}) {
        StartedGraph g;
        g.state->settingNumbers[number_setting::kMacroRecording] = 1;
        g.state->macroPosition = 40;
        g.start();
        g.frontEnd.type(std::string(c.keys) + "5\r");

        EXPECT_FALSE(g.runLoop());

        const std::vector<std::string>& prompts = g.frontEnd.prompts;
        EXPECT_NE(std::find(prompts.begin(), prompts.end(), c.prompt), prompts.end()) << c.keys;
        EXPECT_EQ(g.state->macroText, c.recorded) << c.keys;
        EXPECT_EQ(g.state->macroPosition, 40) << c.keys << ": a recorded jump is not made";
        EXPECT_EQ(g.state->settingNumbers[number_setting::kMacroStepDisplay], 0) << c.keys;
    }
}

TEST(GraphMacroKeysTest, ControlRShowsTheRecordingUntilAKeyThenTheGraphComesBack) {
    StartedGraph g;
    g.state->settingNumbers[number_setting::kMacroRecording] = 1;
    g.state->macroText = "GL;SALES;\r\nFS";
    g.start();
    g.machine.display.setPixel(300, 150, 3);
    g.frontEnd.type("\x12");
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(g.row(1), "Macro entered so far:");
        EXPECT_EQ(g.row(2), "GL;SALES;");
        EXPECT_EQ(g.row(3), "FS");
        EXPECT_EQ(g.row(4), "(Press <Ent>)");
    });
    g.frontEnd.type("\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.machine.display.pixel(300, 150), 3);
}

}  // namespace
}  // namespace kv
