// Alter Z and Alter P as the user reaches them: the window of the data the graph shows, held
// to the Y memory, and the statistics that follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::FakeFrontEnd;
using test::StartedGraph;

// The sound of a refused zoom answer: two tones, the higher one first.
const FakeFrontEnd::Sounded kBeep[] = {{4000, 0.1}, {2000, 0.1}};

// A started graph whose Y memory holds 1, 2, ... 20, monthly from January 89.
struct WindowRig : StartedGraph {
    // The start is held twice, in the Y memory and in the state. Both must begin at January 89,
    // because a pan is counted from the memory's start and shown in the state's first period and
    // year.
    explicit WindowRig(Single dataType = 12) {
        DataMemory& y = state->bank.memories[0];
        // Each value equals its point's number, so a window's lowest and highest values name its
        // first and last points.
        for (int i = 1; i <= 20; ++i)
            y.values[static_cast<std::size_t>(i)] = static_cast<Single>(i);
        y.count = 20;
        y.monthOrLowX = 1;
        y.yearOrXStep = 89;
        y.dataType = dataType;
        state->dataType = dataType;
        state->pointCount = 20;
        state->firstPeriod = 1;
        state->firstYear = 89;
        // Starting comes last, so that the graph comes up with this data in place.
        start();
    }

    int zoom() const { return static_cast<int>(graph.settings.zoomWindow); }
    // The two tones must follow each other directly, but other tones may sound before or after
    // them.
    bool beeped() const {
        const auto tones = tonesSinceStart();
        return std::search(tones.begin(), tones.end(), std::begin(kBeep), std::end(kBeep)) !=
               tones.end();
    }
    bool asked(const std::string& prompt) const {
        return std::find(frontEnd.prompts.begin(), frontEnd.prompts.end(), prompt) !=
               frontEnd.prompts.end();
    }
};

TEST(GraphZoomTest, TakesAWidthWithinTheLimitAndTheMemory) {
    struct Case {
        const char* name;
        const char* keys;
        int zoom;
        bool beeps;
    };
    // The refused answers come after a zoom of 10, so keeping the old width can be told from
    // falling back to 0. A width beyond the 20 points is cut to 20 without a beep.
    const Case cases[] = {
        {"a width", "AZ10\r", 10, false},
        {"all points", "AZ10\rAZ0\r", 0, false},
        {"Enter: all points", "AZ10\rAZ\r", 0, false},
        {"71 on monthly data", "AZ10\rAZ71\r", 10, true},
        {"a negative width", "AZ10\rAZ-3\r", 10, true},
        {"wider than the memory", "AZ50\r", 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRig g;
        g.frontEnd.type(c.keys);
        EXPECT_FALSE(g.runLoop());
        EXPECT_TRUE(g.asked("Enter zoom value (1 to 70)<Ent>:"));
        EXPECT_EQ(g.zoom(), c.zoom);
        // The block carries the width too: the statistics read it there.
        EXPECT_EQ(g.state->settingNumbers[number_setting::kZoomWindow], c.zoom);
        EXPECT_EQ(g.beeped(), c.beeps);
    }
}

// The 15 lies within the 20 points, so it is taken as typed; the prompt is what shows the higher
// limit.
TEST(GraphZoomTest, OtherDataZoomUpTo1024) {
    WindowRig g(-1);
    g.frontEnd.type("AZ15\r");
    EXPECT_FALSE(g.runLoop());
    EXPECT_TRUE(g.asked("Enter zoom value (1 to 1024)<Ent>:"));
    EXPECT_EQ(g.zoom(), 15);
}

// A pan counts from the start of the Y memory, not from the window shown before, so an empty
// answer or 0 after 3/89 leads back to January 89.
TEST(GraphPanTest, MovesTheGraphsFirstPeriodWithThePan) {
    struct Case {
        const char* name;
        const char* keys;
        int pan;
        Single firstPeriod;
        Single firstYear;
    };
    // The first period runs on across the year's end: 13 points after January 89 is month 14,
    // which is February 90. A date past the data stops at 19, the last point, and month 20 is
    // August 90.
    const Case cases[] = {
        {"March 89", "AP3/89\r", 2, 3, 89},
        {"into the next year", "AP2/90\r", 13, 2, 90},
        {"back to the start", "AP3/89\rAP\r", 0, 1, 89},
        {"zero", "AP3/89\rAP0\r", 0, 1, 89},
        {"before the data", "AP6/88\r", 0, 1, 89},
        {"beyond the last point", "AP1/99\r", 19, 8, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRig g;
        g.frontEnd.type(c.keys);
        EXPECT_FALSE(g.runLoop());
        EXPECT_TRUE(g.asked("[Pan] Date (MM/YY) Or X-value:"));
        EXPECT_EQ(g.state->panOffset, c.pan);
        EXPECT_EQ(g.state->firstPeriod, c.firstPeriod);
        EXPECT_EQ(g.state->firstYear, c.firstYear);
    }
}

TEST(GraphPanTest, AnEmptyAnswerTakesTheDataSetsStartBackToTheYMemorys) {
    WindowRig g;
    // The data set's start is made to differ from the Y memory's, or the check could not tell
    // whether it had been set back.
    g.state->bank.info = {5, 92};
    g.frontEnd.type("AP\r");
    EXPECT_FALSE(g.runLoop());
    EXPECT_EQ(g.state->bank.info, (DataSetInfo{1, 89}));
}

// Without a slash, 389 is no date on monthly data. The pan of 2 comes from the first answer and
// has to survive the second.
TEST(GraphPanTest, ANoDateIsReportedAndThePanStays) {
    WindowRig g;
    g.frontEnd.type("AP3/89\rAP389\r");
    EXPECT_FALSE(g.runLoop());
    EXPECT_TRUE(g.asked("Invalid Date. Press any key:"));
    EXPECT_EQ(g.state->panOffset, 2);
}

TEST(GraphPanTest, SeriesAndOtherDataPanByXValueAndRow) {
    WindowRig series(0);
    DataMemory& y = series.state->bank.memories[0];
    // The command reads the memory when it runs, so changing the start after the rig is up is
    // enough. X 25 is then (25 - 10) / 5 = 3 points in, and the first period becomes 10 + 3 * 5 =
    // 25.
    y.monthOrLowX = 10;
    y.yearOrXStep = 5;
    series.frontEnd.type("AP25\r");
    EXPECT_FALSE(series.runLoop());
    EXPECT_TRUE(series.asked("[Pan] Start row:"));
    EXPECT_EQ(series.state->panOffset, 3);
    EXPECT_EQ(series.state->firstPeriod, 25) << "the lowest X moved on by the pan";

    // For rows the answer is the number of the first one shown, so 7 skips 6.
    WindowRig other(-1);
    other.frontEnd.type("AP7\r");
    EXPECT_FALSE(other.runLoop());
    EXPECT_EQ(other.state->panOffset, 6);
}

TEST(GraphWindowTest, TheStatisticsCoverTheWindowTheGraphShows) {
    WindowRig g;
    // Zoom 10 and pan 5: points 6 ... 15.
    g.frontEnd.type("AZ10\rAP6/89\r");
    EXPECT_FALSE(g.runLoop());
    // Ten values from 6 to 15 add up to (6 + 15) * 10 / 2 = 105; the total over the whole memory
    // would be 210.
    EXPECT_EQ(g.state->statTotal, 105);
    EXPECT_EQ(g.state->statLow, 6);
    EXPECT_EQ(g.state->statHigh, 15);

    // Memory Z takes the window back to all points, and the statistics with it.
    WindowRig zeroed;
    zeroed.frontEnd.type("AZ10\rMZ1");
    EXPECT_FALSE(zeroed.runLoop());
    // The width is read from the settings block, where the statistics take it from.
    EXPECT_EQ(zeroed.state->settingNumbers[number_setting::kZoomWindow], 0);
}

}  // namespace
}  // namespace kv
