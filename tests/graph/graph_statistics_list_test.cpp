// The statistics list as the user reaches it: Memory S shows the box of a memory's statistics
// at once, and File A S lets the user choose which of its lines are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "pc/input/key.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::StartedGraph;

constexpr int kFirstColumn = 65;  // right edge 631: 631 / 8 - width 6 - 7
constexpr int kFirstRow = 4;

// A started graph on `mode` whose Y memory holds 2, 4, 4, 4, 5, 5, 7, 9 (monthly), with the
// graph's top edge at `topPixel` and its right edge at pixel 631.
struct StatisticsRig : StartedGraph {
    explicit StatisticsRig(pc::ScreenMode mode = pc::ScreenMode::kEga640, int topPixel = 33,
                           int bottomPixel = 285)
        : StartedGraph(mode) {
        auto& texts = state->settingTexts;
        texts[text_setting::kFrameBottomPixel] = std::to_string(bottomPixel);
        texts[text_setting::kFrameTopPixel] = std::to_string(topPixel);
        DataMemory& y = state->bank.memories[0];
        const std::array<Single, 8> values{2, 4, 4, 4, 5, 5, 7, 9};
        std::copy(values.begin(), values.end(), y.values.begin() + 1);
        y.count = static_cast<Single>(values.size());
        state->pointCount = y.count;
        start();
    }

    // The text of the list's lines, from the first row down while they hold something.
    std::vector<std::string> listLines() const {
        std::vector<std::string> lines;
        for (int row = kFirstRow; row <= 23; ++row) {
            std::string line = machine.text.rowText(row).substr(kFirstColumn - 1, 12);
            line.erase(line.find_last_not_of(' ') + 1);
            if (line.empty()) break;
            lines.push_back(line);
        }
        return lines;
    }

    std::string pixels(int y, int left, int right) const {
        std::string shown;
        for (int x = left; x <= right; ++x) shown += machine.display.pixel(x, y) != 0 ? '#' : '.';
        return shown;
    }
    std::string pixelColumn(int x, int top, int bottom) const {
        std::string shown;
        for (int y = top; y <= bottom; ++y) shown += machine.display.pixel(x, y) != 0 ? '#' : '.';
        return shown;
    }
};

const std::vector<std::string> kAllLines{"Turnover",  "01-01-1990", "Low  : 2", "High : 9",
                                         "Total: 40", "Mean : 5",   "SDev.: 2", "XYCor: .92"};

TEST(GraphStatisticsListTest, MemoryStatisticsShowsTheBoxAndKeepsTheResults) {
    StatisticsRig g;
    g.frontEnd.type("MS0");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.listLines(), kAllLines);
    EXPECT_EQ(g.state->statTotal, 40);
    EXPECT_EQ(g.state->statMean, 5);
    EXPECT_EQ(g.state->statSDev, 2);
    EXPECT_EQ(g.state->statLow, 2);
    EXPECT_EQ(g.state->statHigh, 9);
}

TEST(GraphStatisticsListTest, AnEmptyMemoryShowsNoDataAndNoBox) {
    StatisticsRig g;
    g.frontEnd.type("MS3 ");

    EXPECT_FALSE(g.runLoop());

    EXPECT_TRUE(g.listLines().empty());
    EXPECT_FALSE(g.tonesSinceStart().empty());
}

// The graph's mean line and scales read the kept results, so a change of the Y memory works
// them out again.
TEST(GraphStatisticsListTest, ChangingTheYMemoryWorksTheStatisticsOutAgain) {
    StatisticsRig g;
    g.frontEnd.type("MS0MI0");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.state->statTotal, -40);
    EXPECT_EQ(g.state->statMean, -5);
    EXPECT_EQ(g.state->statLow, -9);
    EXPECT_EQ(g.state->statHigh, -2);
}

// The frame runs on the pixel rows just outside the eight lines, from 11 pixels left of the
// first column (pixel 512) to 5 pixels left of the graph's right edge.
TEST(GraphStatisticsListTest, TheBoxSitsInTheGraphsTopRightCornerOnBothScreens) {
    struct Case {
        pc::ScreenMode mode;
        int graphTop;
        int graphBottom;
        int boxTop;
        int boxBottom;
    };
    for (const Case& c : {Case{pc::ScreenMode::kEga640, 33, 285, 41, 154},
                          Case{pc::ScreenMode::kCga640, 18, 163, 23, 88}}) {
        StatisticsRig g(c.mode, c.graphTop, c.graphBottom);
        g.frontEnd.type("MS0");

        EXPECT_FALSE(g.runLoop());

        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(g.listLines(), kAllLines) << mode;
        const int middleY = (c.boxTop + c.boxBottom) / 2;
        EXPECT_EQ(g.pixels(middleY, 501, 502), "#.") << mode;
        EXPECT_EQ(g.pixels(middleY, 625, 626), ".#") << mode;
        EXPECT_EQ(g.pixelColumn(615, c.boxTop, c.boxTop + 1), "#.") << mode;
        EXPECT_EQ(g.pixelColumn(615, c.boxBottom - 1, c.boxBottom), ".#") << mode;
    }
}

TEST(GraphStatisticsListTest, TheSelectionDialogueHidesTheLinesAnsweredN) {
    struct Case {
        std::string answers;  // after File A S
        std::array<bool, 8> hidden;
        std::vector<std::string> lines;
    };
    const std::string esc(1, static_cast<char>(pc::kEsc));
    for (const Case& c : {
             Case{"YYNYYYYYY",
                  {false, false, true},
                  {"Turnover", "01-01-1990", "High : 9", "Total: 40", "Mean : 5", "SDev.: 2",
                   "XYCor: .92"}},
             // Esc keeps the answers given so far.
             Case{"nN" + esc,
                  {true, true},
                  {"Low  : 2", "High : 9", "Total: 40", "Mean : 5", "SDev.: 2", "XYCor: .92"}},
             // N at "OK?" shows every line again and asks once more.
             Case{"NNNNNNNNN" + std::string("YYYYYYYNY"),
                  {false, false, false, false, false, false, false, true},
                  {"Turnover", "01-01-1990", "Low  : 2", "High : 9", "Total: 40", "Mean : 5",
                   "SDev.: 2"}},
         }) {
        StatisticsRig g;
        g.frontEnd.type("FAS" + c.answers);

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.state->statisticsHidden, c.hidden) << c.answers;
        EXPECT_EQ(g.listLines(), c.lines) << c.answers;
    }
}

}  // namespace
}  // namespace kv
