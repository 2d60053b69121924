/*
 * Checks the turning of memories into percentages, by column and by row, and the text box that
 * lists the statistics. The percentage functions change a whole bank in place, so the tests fill a
 * few memories and read their points back. The list tests start from listOf, change single inputs
 * and compare the box's width, place and lines.
 */
#include <gtest/gtest.h>

#include "graph/statistics/memory_statistics.h"
#include "memory_fixture.h"

namespace kv {
namespace {

using Values = std::vector<Single>;

// Shares are cut after two decimals, not rounded: 2 of 3 is 66.66, so a column can add up to
// 99.99.
TEST(Percentages, ColumnsBecomeSharesOfTheirOwnTotal) {
    DataMemoryBank bank;
    bank.memories[0] = memoryOf({1, 1, 2});
    bank.memories[1] = memoryOf({1, 2});
    bank.memories[2] = memoryOf({3, -3});  // a zero total has no percentages
    bank.memories[12] = memoryOf({7, 7});  // U is no data of the user's
    columnPercentages(bank);
    EXPECT_EQ(pointsOf(bank.memories[0], 3), (Values{25, 25, 50}));
    EXPECT_EQ(pointsOf(bank.memories[1], 2), (Values{33.33F, 66.66F}));
    EXPECT_EQ(pointsOf(bank.memories[2], 2), (Values{3, -3}));
    EXPECT_EQ(pointsOf(bank.memories[12], 2), (Values{7, 7}));
}

// Point 1 adds up to 1 + 3 + 0 = 4, giving 25, 75 and 0. Point 3 adds up to 5 - 5 = 0 and keeps
// its values. At point 4 memory 0 stands alone, so its 9 becomes 100.
TEST(Percentages, RowsBecomeSharesOfTheirSumAtEachPoint) {
    DataMemoryBank bank;
    bank.memories[0] = memoryOf({1, 2, 5, 9});
    bank.memories[1] = memoryOf({3, 2, -5});
    bank.memories[1].values[4] = 100;  // left beyond its count: no part of the row
    bank.memories[11] = memoryOf({0, 4});
    rowPercentages(bank);
    EXPECT_EQ(pointsOf(bank.memories[0], 4), (Values{25, 25, 5, 100}));
    EXPECT_EQ(pointsOf(bank.memories[1], 4), (Values{75, 25, -5, 100}));
    EXPECT_EQ(pointsOf(bank.memories[11], 2), (Values{0, 50}));
}

StatisticsListInputs listOf(MemoryStatistics statistics) {
    return {.statistics = statistics,
            .title = "Sales in the northern region",
            .dateText = "03-15-1990",
            .graphTopPixel = 16,
            .graphRightPixel = 600,
            .textRowPixels = 8};
}

// The right edge 600 is text column 75, at 8 pixels a column, and the top edge 16 is text row 2,
// with the box 2 rows lower. The title is cut to the width plus 6, here 12 characters.
TEST(StatisticsList, LinesAndBoxPlace) {
    const StatisticsList list = statisticsList(listOf({2, 9, 40, 5, 2, 0.92F}));
    EXPECT_EQ(list.width, 6);
    EXPECT_EQ(list.firstRow, 4);
    EXPECT_EQ(list.firstColumn, 75 - 6 - 7);
    EXPECT_EQ(list.lines,
              (std::vector<std::string>{"Sales in the", "03-15-1990", "Low  : 2", "High : 9",
                                        "Total: 40", "Mean : 5", "SDev.: 2", "XYCor: .92"}));
}

// The 9 characters of -1234.567 set the width, and the title may then run to 15. Hidden lines
// leave no gap: the lines after them move up.
TEST(StatisticsList, WidestValueWidensTheBoxOnTheTallScreen) {
    StatisticsListInputs inputs = listOf({-1234.567F, 9, 40, 5, 2, 1});
    inputs.textRowPixels = 14;
    inputs.graphTopPixel = 28;
    inputs.hidden[static_cast<std::size_t>(StatisticsLine::kDate)] = true;
    inputs.hidden[static_cast<std::size_t>(StatisticsLine::kTotal)] = true;
    const StatisticsList list = statisticsList(inputs);
    EXPECT_EQ(list.width, 9);
    EXPECT_EQ(list.firstRow, 4);
    EXPECT_EQ(list.firstColumn, 75 - 9 - 7);
    EXPECT_EQ(list.lines,
              (std::vector<std::string>{"Sales in the no", "Low  :-1234.567", "High : 9",
                                        "Mean : 5", "SDev.: 2", "XYCor: 1"}));
}

// Selecting lists hidden lines too, so that they can be chosen again. The 16 characters of the
// date text make the width 16 - 7 = 9. From row 20 only four lines fit down to row 23, so the rest
// are dropped.
TEST(StatisticsList, SelectionShowsEveryCaptionAndTheListStopsAtRow23) {
    StatisticsListInputs inputs = listOf({});
    inputs.hidden.fill(true);
    EXPECT_TRUE(statisticsList(inputs).lines.empty());

    inputs.selecting = true;
    inputs.dateText = "2024-12-31 extra";  // longer than the value width + 7
    inputs.graphTopPixel = 8 * 18;
    const StatisticsList list = statisticsList(inputs);
    EXPECT_EQ(list.width, 9);
    EXPECT_EQ(list.firstRow, 20);
    EXPECT_EQ(list.lines, (std::vector<std::string>{"Title:", "Date :", "Low  : 0", "High : 0"}));
}

TEST(StatisticsList, DateTextInEachStyle) {
    const std::pair<const char*, const char*> cases[] = {
        {"A", "15-03-1990"}, {"G", "15.03.1990"}, {"S", "1990-03-15"},
        {"X", "03-15-1990"}, {"", "03-15-1990"},
    };
    for (const auto& [style, text] : cases)
        EXPECT_EQ(statisticsDateText("03-15-1990", style), text) << style;
}

}  // namespace
}  // namespace kv
