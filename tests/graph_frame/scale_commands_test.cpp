// Alter S: the manual scale kept for the next graph.
#include <gtest/gtest.h>

#include "graph/frame/frame_commands.h"
#include "tests/graph_frame/frame_rig.h"

namespace kv {
namespace {

using Sounded = test::FakeFrontEnd::Sounded;

// Runs alterScale with scripted answers and checks the axis settings it leaves in the frame, then
// often draws a graph to see them take effect. The first question switches log and exponential
// scales or leads to the X axis, and Enter goes on to the limits question for low, high, increment
// and fix. A change clears setUp so that the next graph is scaled again, while a refused answer
// sounds the error beep and keeps the settings. prepareGraphArea reads those settings when
// drawGraph calls it.
class AlterScaleTest : public ::testing::Test {
protected:
    AlterScaleTest() {
        rig.state.promptTexts[54] = "[Alter Y scale] Exp loG Xmemory";
        rig.state.promptTexts[46] = " High Low Increment Fix";
        request.yValues = values;
        request.xValues = values;
    }

    // Nothing when the question was abandoned.
    std::optional<ScaleOutcome> alter(const std::vector<std::string>& keys,
                                      const std::vector<std::string>& lines = {}) {
        rig.answers.keys(keys);
        rig.answers.lines(lines);
        // Set to true beforehand so that a test can see whether the command cleared it.
        rig.frame.setUp = true;
        std::optional<ScaleOutcome> outcome;
        test::ColourRig::abandons([&] {
            outcome = alterScale(rig.machine(), rig.state, rig.frame, rig.answers, request);
        });
        // The assignment inside the call is not reached when the question is abandoned, so the
        // outcome is still empty then.
        return outcome;
    }
    // A graph drawn from 0 to 100: low 0, high 120, step 20.
    void drawGraph() {
        // Clearing the flag makes prepareGraphArea work out the scale again from the values and
        // the kept settings.
        rig.frame.setUp = false;
        GraphAreaRequest graph;
        graph.yValues = values;
        prepareGraphArea(rig.machine(), rig.state, rig.frame, graph);
    }
    const AxisSettings& y() const { return rig.frame.ySettings; }

    std::vector<Single> values{0, 40, 100};
    test::FrameRig rig{pc::ScreenMode::kCga640};
    ScaleRequest request;
};

TEST_F(AlterScaleTest, TheIncrementIsAskedWithItsCurrentValueAndFixedForTheNextGraph) {
    drawGraph();
    alter({"\r", "I"}, {"25"});
    // The 20 in the prompt is the step of the graph just drawn: six steps of 20 reach 120.
    EXPECT_EQ(rig.answers.linePrompts, std::vector<std::string>{"Enter Y increment[ 20]:"});
    EXPECT_TRUE(y().fixedStep);
    EXPECT_EQ(y().step, 25);
    EXPECT_FALSE(rig.frame.setUp);
    drawGraph();
    EXPECT_EQ(rig.frame.yScale.step, 25);
}

TEST_F(AlterScaleTest, AnIncrementOfZeroOrBelowIsRefusedAndAnEmptyOneKeepsTheScale) {
    // Zero and the negative number each sound two tones, and the empty answer sounds none.
    for (const char* answer : {"0", "-5", ""}) alter({"\r", "I"}, {answer});
    EXPECT_FALSE(y().fixedStep);
    EXPECT_EQ(rig.rig.frontEnd.tones.size(), 4U) << "two error beeps";
}

// Such a value would leave the scale unshowable: every later question would fail on it.
TEST_F(AlterScaleTest, AValueBeyondSinglePrecisionIsRefusedWithTheBeep) {
    for (const char* letter : {"I", "L", "H"}) {
        // The largest single is about 3.4E+38, so both of these overflow it, while the 3E+38 tried
        // below still fits.
        for (const char* answer : {"1E+39", "-1E+39"}) {
            // Tones add up over the whole test, so the count is taken before each answer.
            const std::size_t tones = rig.rig.frontEnd.tones.size();
            alter({"\r", letter}, {answer});
            EXPECT_EQ(rig.rig.frontEnd.tones.size(), tones + 2) << letter << answer;
        }
    }
    EXPECT_FALSE(y().fixedStep);
    EXPECT_FALSE(y().keepLow);
    EXPECT_FALSE(y().keepHigh);
    rig.answers.linePrompts.clear();
    alter({"\r", "I"}, {"3E+38"});
    EXPECT_DOUBLE_EQ(y().step, 3E+38);
    // No graph has been drawn in this test, so the current step offered is 0.
    EXPECT_EQ(rig.answers.linePrompts, std::vector<std::string>{"Enter Y increment[ 0]:"});
}

TEST_F(AlterScaleTest, LowAndHighAreKeptForTheNextGraph) {
    alter({"\r", "L"}, {"10"});
    alter({"\r", "H"}, {"70"});
    EXPECT_EQ(rig.answers.linePrompts, (std::vector<std::string>{"Enter value:", "Enter value:"}));
    drawGraph();
    EXPECT_EQ(rig.frame.yScale.low, 10);
    EXPECT_EQ(rig.frame.yScale.high, 70);
    // The step follows from the kept limits: (70 - 10) / 6 = 10.
    EXPECT_EQ(rig.frame.yScale.step, 10);
}

TEST_F(AlterScaleTest, FixKeepsTheLastGraphsScaleButNeedsOne) {
    // No graph has been drawn yet, so there is no scale to keep and the key is refused.
    alter({"\r", "F"});
    EXPECT_FALSE(y().fixedStep);
    EXPECT_EQ(rig.rig.frontEnd.tones.size(), 2U);

    drawGraph();
    alter({"\r", "F"});
    values = {0, 1000};
    request.yValues = values;
    drawGraph();
    // Values up to 1000 would need a larger scale; the kept one from 0 to 120 shows that the new
    // data had no influence.
    EXPECT_EQ(rig.frame.yScale.high, 120);
    EXPECT_EQ(rig.frame.yScale.step, 20);
}

TEST_F(AlterScaleTest, LogAndExpAreSwitchedAtTheFirstQuestion) {
    alter({"G"});
    EXPECT_TRUE(y().logarithmic);
    // The same key switches the log scale off again, so its effect depends on the current setting.
    alter({"G"});
    EXPECT_FALSE(y().logarithmic);
    alter({"E"});
    EXPECT_TRUE(y().exponential);
    EXPECT_EQ(rig.answers.asked.size(), 3U) << "the limits question is not asked";
    EXPECT_EQ(rig.answers.asked[0].line1, "[Alter Y scale] Exp loG Xmemory");
}

TEST_F(AlterScaleTest, NoLogScaleForDataWithoutAPositiveValue) {
    values = {-3, 0};
    request.yValues = values;
    alter({"G"});
    EXPECT_FALSE(y().logarithmic);
    EXPECT_EQ(rig.rig.frontEnd.tones, (std::vector<Sounded>{{4000, 0.1}, {2000, 0.1}}));
    // The refusal comes before anything is stored, so the graph already set up stays valid.
    EXPECT_TRUE(rig.frame.setUp) << "nothing changed";
}

TEST_F(AlterScaleTest, XAtTheYQuestionGoesOnToChooseTheXMemory) {
    EXPECT_EQ(alter({"X"}), ScaleOutcome::kChooseXMemory);
    EXPECT_EQ(alter({"\r", "\x1b"}), std::nullopt);
    // The first call asked one question and the second asked two, which makes the limits question
    // the third.
    EXPECT_EQ(rig.answers.asked[2].line1, " High Low Increment Fix");
}

TEST_F(AlterScaleTest, TheXScaleIsOfferedForXValuesFromAMemory) {
    request.xScaleOffered = true;
    alter({"X", "G"});
    EXPECT_TRUE(rig.frame.xSettings.logarithmic);
    EXPECT_FALSE(y().logarithmic);
    EXPECT_EQ(rig.answers.asked[0].line1, "[Scale] Alter X or Y : ");
    EXPECT_EQ(rig.answers.asked[1].line1, "[Alter X scale] Exp loG High Low Increment Fix:");
    alter({"X", "I"}, {"5"});
    EXPECT_EQ(rig.answers.linePrompts.back(), "Enter X increment[ 0]:");
    EXPECT_EQ(rig.frame.xSettings.step, 5);
    // Each axis has its own settings: the log scale chosen for X left Y linear until this call.
    alter({"Y", "G"});
    EXPECT_TRUE(y().logarithmic);
}

}  // namespace
}  // namespace kv
