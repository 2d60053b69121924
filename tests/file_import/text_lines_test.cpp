/*
 * Checks how readTextLines turns loose lines of words and numbers into series, labels and titles,
 * and how readHeadingText cuts a heading. With kColumn the nth number of a line goes to the nth
 * series; with kRow a line with numbers becomes a series of its own. Lines starting with an
 * exclamation mark set titles, heading or labels and add no point.
 */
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
    // Three lines hold numbers, so there are three points: the empty line and the @ line add none.
    // Feb has no second number and gets 0 in the second series.
    EXPECT_EQ(valuesOf(result, 0), (std::vector<Single>{10, 20, -.5F}));
    EXPECT_EQ(valuesOf(result, 1), (std::vector<Single>{150, 0, -3}));
    // The label from !L stays text although it looks like a number, so there are four labels for
    // three points.
    EXPECT_EQ(result.data.pointLabels, (std::vector<std::string>{"Jan", "Feb", "1990", "Mar"}));
    EXPECT_EQ(result.data.yAxisTitle, "Dollars");
    EXPECT_EQ(result.data.xAxisTitle, "Months");  // and no point of its own
    EXPECT_EQ(result.data.heading, "First\r");
}

TEST(TextLinesReader, RowsGiveMemoriesTitledByTheirText) {
    const ImportResult result =
        readTextLines("Sales - East 1 2 3\nCosts 4\nnotes only\n", Orientation::kRow);
    ASSERT_TRUE(result.ok());
    // The line without numbers makes no series. The lone hyphen belongs to the title, and Costs is
    // filled with zeros to the length of the longest row.
    ASSERT_EQ(result.data.series.size(), 2U);
    EXPECT_EQ(result.data.series[0].title, "Sales - East");
    EXPECT_EQ(valuesOf(result, 1), (std::vector<Single>{4, 0, 0}));
}

TEST(TextLinesReader, StopsAt1024PointsAnd64LabelsAndSaysSo) {
    std::string lines;
    // 1030 lines are six more than the point limit, and each one also brings a label.
    for (int line = 0; line < 1030; ++line) lines += "p " + std::to_string(line) + "\n";
    const ImportResult result = readTextLines(lines, Orientation::kColumn);
    EXPECT_EQ(valuesOf(result).size(), 1024U);
    EXPECT_EQ(result.data.pointLabels.size(), 64U);
    EXPECT_TRUE(result.data.pointsCut);
    EXPECT_TRUE(result.data.labelsCut);
    // A title alone is not enough to make an import succeed.
    EXPECT_EQ(readTextLines("!XTitle only\n", Orientation::kColumn).refusal, Refusal::kNoValues);
}

// Ragged lines, tabs, form feeds, a very long line and directives the reader does not know
// or that say nothing: every number is found and nothing else is taken for one; a number too
// large to keep is dropped like one too large for the suite.
TEST(TextLinesReader, ReadsRaggedAndOddLines) {
    // This becomes 32768 nines on one line, far more than the 12 series allowed.
    std::string longLine;
    while (longLine.size() < 64 * 1024) longLine += "9 ";
    struct Case {
        const char* name;
        std::string text;
        std::vector<Single> first;
        std::vector<Single> second;
    };
    // The oversized number leaves no gap: the 2 after it moves up into the second series. An empty
    // !L must not add an empty label, which the last check of the loop would catch.
    const Case cases[] = {
        {"ragged lines", "1 2 3\r\n4\r\n5 6\r\n", {1, 4, 5}, {2, 0, 6}},
        {"tabs", "1\t2\r\n\t3\t4\r\n", {1, 3}, {2, 4}},
        {"form feeds", "1 2\r\n\f3\f4\r\n", {1, 3}, {2, 4}},
        {"a 64 KB line", longLine + "\r\n1 2\r\n", {9, 1}, {9, 2}},
        {"an unknown directive", "!Qwhat\r\n!\r\n1 2\r\n", {1}, {2}},
        {"a number beyond any double", "1 1.5E+02990 2\r\n", {1}, {2}},
        {"directives with no argument", "!H\r\n!Y\r\n!X\r\n!L\r\n1 2\r\n", {1}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult result = readTextLines(c.text, Orientation::kColumn);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(valuesOf(result, 0), c.first);
        EXPECT_EQ(valuesOf(result, 1), c.second);
        EXPECT_LE(result.data.series.size(), 12U);
        EXPECT_TRUE(result.data.pointLabels.empty());
    }
}

TEST(HeadingReader, TakesTwentyLinesEachEndedByCr) {
    std::string text;
    for (int line = 1; line <= 25; ++line) text += "line" + std::to_string(line) + "\r\n";
    const std::string heading = readHeadingText(text);
    EXPECT_EQ(std::count(heading.begin(), heading.end(), '\r'), 20);
    // Joining the lines by CR alone shows that the LF of each line has been dropped.
    EXPECT_TRUE(heading.starts_with("line1\rline2\r"));
    EXPECT_TRUE(heading.ends_with("line20\r"));
}

}  // namespace
}  // namespace kv::import
