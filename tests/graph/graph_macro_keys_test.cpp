// The main prompt's macro keys as the user meets them: the time delay and step display, the
// questions a recording asks, and the display of the recording.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "pc/input/key.h"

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

// Esc at the name prompt of a recording being stopped or of File M, typed there or in the
// listing of the macro files, leaves the command with the macro text emptied and the beep;
// the Enter after it is no answer to the prompt, so the last macro's file stays as it was.
TEST(GraphMacroKeysTest, EscAtAMacroNamePromptOrItsListingLeavesTheCommand) {
    const pc::Key down = pc::Key::extended(pc::scan::kDown);
    const pc::Key esc = pc::Key::character(pc::kEsc);
    struct Case {
        const char* keys;
        std::optional<pc::Key> beforeEsc;
    };
    for (const Case c : {Case{"RCVxR", down}, Case{"RCVxRM1", std::nullopt}, Case{"FM", down},
                         Case{"FMM", std::nullopt}}) {
        StartedGraph g;
        g.state->settingTexts[text_setting::kLastMacroName] = "M1";
        g.folder.write("M1.KVM", "V0\r\n");
        g.start();
        g.frontEnd.type(c.keys);
        if (c.beforeEsc) g.frontEnd.type(*c.beforeEsc);
        g.frontEnd.type(esc);
        g.frontEnd.act([&](pc::Machine&) {
            const std::vector<test::FakeFrontEnd::Sounded> tones = g.tonesSinceStart();
            ASSERT_GE(tones.size(), 2U) << c.keys;
            EXPECT_EQ(tones[tones.size() - 2], (test::FakeFrontEnd::Sounded{4000, 0.1}));
            EXPECT_EQ(tones.back(), (test::FakeFrontEnd::Sounded{2000, 0.1})) << c.keys;
            EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << c.keys << ": " << g.row(1);
        });
        g.frontEnd.type("\r");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.folder.read("M1.KVM"), "V0\r\n") << c.keys;
        EXPECT_EQ(g.state->macroText, "") << c.keys;
        EXPECT_EQ(g.state->macroPlaying, 0) << c.keys;
        EXPECT_EQ(g.state->settingNumbers[number_setting::kMacroRecording], 0) << c.keys;
    }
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
