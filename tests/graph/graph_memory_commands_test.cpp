// The memory commands and the transformations of the Y memory as the user gives them: the
// answers read, the refusals, the undo and what the graph is left showing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::fixture;
using test::StartedGraph;

// A data file of one monthly block from `start` (month 1-12 of 1990), the other eleven empty.
std::string dataFile(int month, const std::string& title,
                     std::initializer_list<const char*> values) {
    std::string text = std::to_string(month) + ",90," + std::to_string(values.size()) + ",112\r\n" +
                       title + "\r\n\r\n";
    for (const char* v : values) text += std::string(v) + "\r\n";
    for (int block = 1; block < 12; ++block) text += "0,0,0,112\r\n\r\n\r\n";
    return text;
}

// A started graph whose Y memory (memory 0) holds 10, 20, 30, 40, 50 monthly from 1/90, with
// SALES.KVD (1.5, 2, .25 from 1/90) and the season file SEA1.KVD in its folder.
struct MemoryGraph : StartedGraph {
    MemoryGraph() {
        folder.write("SALES.KVD", fixture("SALES.KVD"));
        folder.write(
            "SEA1.KVD",
            dataFile(1, "Factors", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "1", "1"}));
        DataMemory& y = state->bank.memories[0];
        for (int i = 1; i <= 5; ++i) y.values[static_cast<std::size_t>(i)] = 10.0F * i;
        y.count = 5;
        state->pointCount = 5;
        start();
    }
    DataMemory& y() { return state->bank.memories[0]; }
    std::vector<Single> yValues() {
        const DataMemory& m = y();
        return {m.values.begin() + 1, m.values.begin() + 1 + static_cast<std::ptrdiff_t>(m.count)};
    }
    std::vector<std::uint8_t> screen() const { return machine.display.frame().indices; }
    int beeps() const {
        int n = 0;
        for (const auto& t : tonesSinceStart()) n += t == test::FakeFrontEnd::Sounded{4000, 0.1};
        return n;
    }
};

// Every command that rewrites the Y memory keeps the undo copy first: =U puts the values,
// count, start and title back, and the screen as it was before the command.
TEST(GraphMemoryCommandsTest, UndoAfterEachCommandBringsBackTheYMemoryAndTheScreen) {
    for (const char* keys : {"SSN.5\r", "SSD.5\r", "SST.5\r", "SM3\r", "STN\r", "STE\r\r",
                             "STL3/90\r", "SCF*2\r\r", "SAF+SALES\r", "SCS1\r", "MA0=0+0\r", "MI0",
                             "MR0", "MM3\r", "MZ0", "MZA", "FO0", "MT0"}) {
        SCOPED_TRACE(keys);
        MemoryGraph g;
        const DataMemory before = g.y();
        std::vector<std::uint8_t> screenBefore, screenAfter;
        bool changed = false;
        g.frontEnd.act([&](pc::Machine&) { screenBefore = g.screen(); });
        g.frontEnd.type(keys);
        g.frontEnd.act([&](pc::Machine&) { changed = !(g.y() == before); });
        g.frontEnd.type("=U");
        g.frontEnd.act([&](pc::Machine&) { screenAfter = g.screen(); });

        EXPECT_FALSE(g.runLoop());

        EXPECT_TRUE(changed || std::string_view(keys) == "MT0" || std::string_view(keys) == "FO0")
            << "the command changed the Y memory";
        EXPECT_EQ(g.yValues(), (std::vector<Single>{10, 20, 30, 40, 50}));
        EXPECT_EQ(g.y().title, before.title);
        EXPECT_EQ(g.y().monthOrLowX, before.monthOrLowX);
        EXPECT_TRUE(screenAfter == screenBefore) << "the screen before the command is back";
    }
}

// A refused answer beeps and leaves the Y memory as it was.
TEST(GraphMemoryCommandsTest, RefusedAnswersBeepAndChangeNothing) {
    struct Case {
        const char* what;
        const char* keys;
    };
    for (const Case c : {Case{"an expression of another form", "MA2=0\r"},
                         Case{"an unknown constant operator", "SCFx2\r"},
                         Case{"a constant division by 0", "SCF/0\r"},
                         Case{"an unknown file operator", "SAF%SALES\r"},
                         Case{"a season file that is no digit", "SCS../1\r"},
                         Case{"a moving average longer than the data", "SM6\r"},
                         Case{"a smoothing factor above 2", "SSN3\r"},
                         Case{"a trend from the last point", "STN5/90\r"},
                         Case{"a trend date of more than five characters", "STN10/1990\r\r"},
                         Case{"a memory list answer that names no memory", "MIU"}}) {
        SCOPED_TRACE(c.what);
        MemoryGraph g;
        const DataMemory before = g.y();
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.beeps(), 1);
        EXPECT_TRUE(g.y() == before);
    }
}

TEST(GraphMemoryCommandsTest, AnInvalidTrendDateSaysSoAndWaitsForAKey) {
    MemoryGraph g;
    g.frontEnd.type("STN10/1990\r");
    g.frontEnd.act([&](pc::Machine&) { EXPECT_EQ(g.row(1), "Invalid Date. Press any key:"); });
    g.frontEnd.type("X");
    g.frontEnd.act([&](pc::Machine&) { EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << g.row(1); });

    EXPECT_FALSE(g.runLoop());
}

// What each command leaves: the values, the title, and the graph's number of points and the
// start the later commands take.
TEST(GraphMemoryCommandsTest, EachCommandLeavesItsResultAndTitle) {
    struct Case {
        const char* keys;
        std::vector<Single> values;
        const char* title;
        Single graphPoints;
        Single startMonth;
    };
    for (const Case& c : {
             Case{"SCF*2\r2/90\r", {10, 40, 60, 80, 100}, "Turnover* 2 at 2/90", 5, 1},
             Case{"SM3\r", {20, 30, 40}, " 3 Period Moving Ave.", 3, 3},
             Case{"SSD7\r", {10, 20, 30, 40, 50}, " 1Double Smoothing", 5, 1},
             Case{"SAF+SALES\r", {11.5F, 22, 30.25F}, "Turnover+Turnover", 3, 1},
             Case{"SCS1\r", {10, 40, 90, 160, 250}, "Season Adj.", 5, 1},
             Case{"STN3/90\r", {30, 40, 50, 60}, "Trend from:3/90", 70, 3},
             Case{"MA0=0+0\r", {20, 40, 60, 80, 100}, "Turnover+Turnover", 5, 1},
         }) {
        SCOPED_TRACE(c.keys);
        MemoryGraph g;
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        std::vector<Single> values = g.yValues();
        values.resize(c.values.size());
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(g.y().title, c.title);
        EXPECT_EQ(g.state->pointCount, c.graphPoints);
        EXPECT_EQ(g.y().monthOrLowX, c.startMonth);
    }
}

// A bad factor for double smoothing is replaced by 1 with a beep, and the smoothing runs.
TEST(GraphMemoryCommandsTest, DoubleSmoothingWithABadFactorBeepsAndUsesOne) {
    MemoryGraph g;
    g.frontEnd.type("SSD7\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.beeps(), 1);
    EXPECT_EQ(g.state->smoothingFactor, 1);
}

// The moving average dates its averages at their last period: the next command's start offset
// counts them in.
TEST(GraphMemoryCommandsTest, AMovingAverageMovesTheStartOffsetOn) {
    MemoryGraph g;
    g.state->startOffset = 1;
    g.frontEnd.type("SM3\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.state->startOffset, 3);
}

TEST(GraphMemoryCommandsTest, SortOrdersTheValuesWithTheirLabels) {
    MemoryGraph g;
    g.y().values = {0, 3, 1, 2};
    g.y().count = 3;
    g.state->pointCount = 3;
    auto& labels = g.state->bank.labels;
    labels[label::kFirstPointLabel] = "c";
    labels[label::kFirstPointLabel + 1] = "a";
    labels[label::kFirstPointLabel + 2] = "b";
    g.frontEnd.type("FO0");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.yValues(), (std::vector<Single>{1, 2, 3}));
    EXPECT_EQ(labels[label::kFirstPointLabel] + labels[label::kFirstPointLabel + 1] +
                  labels[label::kFirstPointLabel + 2],
              "abc");
}

// Ten to the power of a trend line past 9 is out of range: the beep, the report, and the
// points from there on stay as the line gave them.
TEST(GraphMemoryCommandsTest, AnExponentialTrendPastTheRangeIsReported) {
    MemoryGraph g;
    g.frontEnd.type("STE\r");
    g.frontEnd.act(
        [&](pc::Machine&) { EXPECT_TRUE(g.row(25).starts_with("KVG Err: 6")) << g.row(25); });

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.beeps(), 1);
    EXPECT_EQ(g.y().title, "Exp. Trend");
}

TEST(GraphMemoryCommandsTest, ChoosingTheXMemoryMakesTheDataOther) {
    MemoryGraph g;
    g.frontEnd.type("MX3");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.state->settingNumbers[number_setting::kXMemory], 3);
    EXPECT_EQ(g.graph.settings.zMemory, 4);
    EXPECT_EQ(g.state->dataType, -1);
    EXPECT_EQ(g.state->bank.memories[3].dataType, -1);
    EXPECT_EQ(g.y().dataType, -1);
}

}  // namespace
}  // namespace kv
