// The main prompt's macro keys that work without a macro file: the time delay and step
// display, the jump, the prompt and comment questions, and the display of the recording.
#include <gtest/gtest.h>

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

TEST(GraphMacroKeysTest, TheQuestionsOfARecordingAskForALine) {
    struct Case {
        const char* keys;
        const char* prompt;
    };
    for (const Case c : {Case{"T", "Time delay:"}, Case{"J", "Jump to instr.[1]:"},
                         Case{"!", "Comment:"}, Case{"}", "Enter prompt:"}}) {
        StartedGraph g;
        g.state->settingNumbers[number_setting::kMacroRecording] = 1;
        g.start();
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.frontEnd.prompts.back(), c.prompt) << c.keys;
        EXPECT_EQ(g.state->settingNumbers[number_setting::kMacroStepDisplay], 0) << c.keys;
    }
}

TEST(GraphMacroKeysTest, AJumpSetsTheMacroPositionNeverBelowZero) {
    struct Case {
        const char* answer;
        int position;
    };
    for (const Case c : {Case{"12", 12}, Case{"", 0}, Case{"-5", 0}, Case{"3.7", 3}}) {
        StartedGraph g;
        g.state->settingNumbers[number_setting::kMacroRecording] = 1;
        g.state->macroPosition = 40;
        g.start();
        g.frontEnd.type(std::string("J") + c.answer + "\r");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.state->macroPosition, c.position) << c.answer;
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
