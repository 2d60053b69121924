#include <gtest/gtest.h>

#include "file/import/import_readers.h"
#include "import_fixture.h"

namespace kv::import {
namespace {

TEST(TextLinesReader, ColumnsGiveMemoriesAndLinesGivePoints) {
    const ImportResult result = readTextLines(
        "!YDollars\r\n!XMonths\r\n!HFirst\r\n  Jan  10, 1.5E+02\r\n\r\nFeb 20\r\n"
        "@SUM(A1)\r\n!L1990\r\n-.5 -3 Mar\r\n",
        Orientation::kColumn);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(valuesOf(result, 0), (std::vector<Single>{10, 20, -.5F}));
    EXPECT_EQ(valuesOf(result, 1), (std::vector<Single>{150, 0, -3}));
    EXPECT_EQ(result.data.pointLabels, (std::vector<std::string>{"Jan", "Feb", "1990", "Mar"}));
    EXPECT_EQ(result.data.yAxisTitle, "Dollars");
    EXPECT_EQ(result.data.xAxisTitle, "Months");  // and no point of its own
    EXPECT_EQ(result.data.heading, "First\r");
}

TEST(TextLinesReader, RowsGiveMemoriesTitledByTheirText) {
    const ImportResult result =
        readTextLines("Sales - East 1 2 3\nCosts 4\nnotes only\n", Orientation::kRow);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.data.series.size(), 2U);
    EXPECT_EQ(result.data.series[0].title, "Sales - East");
    EXPECT_EQ(valuesOf(result, 1), (std::vector<Single>{4, 0, 0}));
}

TEST(TextLinesReader, StopsAt1024PointsAnd64LabelsAndSaysSo) {
    std::string lines;
    for (int line = 0; line < 1030; ++line) lines += "p " + std::to_string(line) + "\n";
    const ImportResult result = readTextLines(lines, Orientation::kColumn);
    EXPECT_EQ(valuesOf(result).size(), 1024U);
    EXPECT_EQ(result.data.pointLabels.size(), 64U);
    EXPECT_TRUE(result.data.pointsCut);
    EXPECT_TRUE(result.data.labelsCut);
    EXPECT_EQ(readTextLines("!XTitle only\n", Orientation::kColumn).refusal, Refusal::kNoValues);
}

TEST(HeadingReader, TakesTwentyLinesEachEndedByCr) {
    std::string text;
    for (int line = 1; line <= 25; ++line) text += "line" + std::to_string(line) + "\r\n";
    const std::string heading = readHeadingText(text);
    EXPECT_EQ(std::count(heading.begin(), heading.end(), '\r'), 20);
    EXPECT_TRUE(heading.starts_with("line1\rline2\r"));
    EXPECT_TRUE(heading.ends_with("line20\r"));
}

}  // namespace
}  // namespace kv::import
