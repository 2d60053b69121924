/*
 * Feeds short CSV texts and one fixture to readCsv and checks the values and title of the first
 * series, the data type, the start period and the point labels. One test holds the texts that must
 * be read, the other those that must be refused, with the exact reason.
 */
#include <gtest/gtest.h>

#include "file/import/import_readers.h"
#include "import_fixture.h"

namespace kv::import {
namespace {

TEST(CsvReader, QuotedFieldsHeaderLabelsAndDates) {
    struct Case {
        const char* name;
        std::string csv;
        std::vector<Single> first;
        std::string title;
        std::optional<int> dataType;
        std::optional<Single> startPeriod;
    };
    const Case cases[] = {
        {"comma, quoted header with comma and line break",
         "\"Sales, \"\"net\"\"\r\nEast\",Region\r\n10,North\r\n\"2.5\",South\r\n",
         {10, 2.5F},
         "Sales, \"net\" East",
         std::nullopt,
         std::nullopt},
        {"semicolon with decimal comma and quarters",
         "Quarter;Sales\n1990-04;1,5\n1990-07;2\n",
         {1.5F, 2},
         "Sales",
         4,
         2},
        {"no header, empty field", "1,2\n,4\n", {1, 0}, "", std::nullopt, std::nullopt},
        {"what Gnumeric writes",
         fixtureBytes("GNUMERIC_SEMICOLON.CSV"),
         {10, 12.5F, 15},
         "Sales",
         12,
         1},
    };
    for (const Case& c : cases) {
        const ImportResult result = readCsv(c.csv);
        ASSERT_TRUE(result.ok()) << c.name;
        EXPECT_EQ(valuesOf(result), c.first) << c.name;
        EXPECT_EQ(result.data.series[0].title, c.title) << c.name;
        EXPECT_EQ(result.data.dataType, c.dataType) << c.name;
        // 1990-04 and 1990-07 lie three months apart, which gives data type 4, and April gives
        // period 2. Cases without a period leave start untouched.
        if (c.startPeriod) {
            EXPECT_EQ(result.data.start->period, *c.startPeriod) << c.name;
        }
    }
    // Month names without a year are expected as point labels.
    EXPECT_EQ(readCsv("a,b\nJan,1\nFeb,2\n").data.pointLabels,
              (std::vector<std::string>{"Jan", "Feb"}));
}

TEST(CsvReader, RefusesAnUnclosedQuoteAndAFileWithoutNumbers) {
    // The quote before the 2 stays open across the line break to the end of the text.
    EXPECT_EQ(readCsv("1,\"2\n3,4\n").refusal, Refusal::kUnclosedQuote);
    EXPECT_EQ(readCsv("a,b\nc,d\n").refusal, Refusal::kNoValues);
    EXPECT_EQ(readCsv("").refusal, Refusal::kNoValues);
}

}  // namespace
}  // namespace kv::import
