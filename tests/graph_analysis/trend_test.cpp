// The start of a trend, and the linear, exponential and log trends.
#include <gtest/gtest.h>

#include <cmath>

#include "graph/analysis/transformations.h"
#include "memory_fixture.h"
#include "shared/data/data_types.h"

namespace kv {
namespace {

// Covers the two stages of a trend. trendStart turns a typed answer into an offset from the
// memory's first point and a text for it. The trend functions then take these in a TrendRequest,
// fit a line through the chosen points and write the fitted values over the memory. The
// exponential trend fits logarithms and the log trend fits squares, and both convert the fitted
// values back. A refused request leaves the memory as it was, while kOutOfRange comes back with
// the memory already changed.
TEST(TrendStart, DatesAndXValues) {
    struct Case {
        const char* answer;
        Single dataType;
        // Counted from 0 at the memory's first point; std::nullopt means that the answer is
        // refused.
        std::optional<int> offset;
        const char* text;
    };
    // An empty answer takes the window's first period, so 3/89 lies 2 months after 1/89. 5/90 is
    // 12 + 4 = 16 months on. For the series, X is 1 + 2 x offset: 7 gives 3, and 8 gives 3.5,
    // which is cut to 3.
    const Case cases[] = {
        {"", data_type::kMonthly, 2, "3/89"},
        {"1/89", data_type::kMonthly, 0, "1/89"},
        {"5/90", data_type::kMonthly, 16, "5/90"},
        {"2/89", data_type::kQuarterly, 1, "2/89"},
        {"11/88", data_type::kMonthly, 0, "11/88"},  // before the data: from its first point
        {"-1/89", data_type::kMonthly, std::nullopt, ""},
        {"1989", data_type::kMonthly, std::nullopt, ""},
        {"01/089", data_type::kMonthly, std::nullopt, ""},
        {"1/8", data_type::kMonthly, std::nullopt, ""},
        {"7", data_type::kSeries, 3, "7"},
        {"8", data_type::kSeries, 3, "8"},
        {"", data_type::kSeries, 1, "3"},
        {"anything", data_type::kOther, 4, ""},
    };
    const DataMemory memory = memoryOf({}, "", 1, 89);
    const DataMemory series = memoryOf({}, "", 1, 2);
    const PointWindow window{.points = 30, .firstPeriod = 3, .firstYear = 89};
    for (const Case& c : cases) {
        // The final 4 is the offset that comes back for data of the kOther type, whatever the
        // answer says.
        const auto start = trendStart(c.answer, c.dataType == data_type::kSeries ? series : memory,
                                      c.dataType, window, 4);
        ASSERT_EQ(start.has_value(), c.offset.has_value()) << c.answer;
        // The assertion above has shown that both are empty, so there is nothing more to compare.
        if (!start) continue;
        EXPECT_EQ(start->offset, *c.offset) << c.answer;
        EXPECT_EQ(start->text, c.text) << c.answer;
    }
}

TEST(TrendStart, SeriesWithAnXIncrementOf0HasNoStart) {
    const DataMemory series = memoryOf({1, 2}, "", 1, 0);
    // The offset is the distance from the first X divided by the increment, which has no value for
    // an increment of 0.
    EXPECT_FALSE(trendStart("3", series, data_type::kSeries, {.points = 2}, 0));
}

TEST(LinearTrend, WorkedExampleRunsOnToTheRightEdge) {
    DataMemory y = memoryOf({2, 4, 6, 8}, "Sales", 1, 89);
    const TrendRequest request{.graphPoints = 4,
                               .outputLength = timeSeriesTrendLength(54),
                               .startText = "1/89",
                               .dataType = data_type::kMonthly};
    ASSERT_EQ(linearTrend(y, request), TrendOutcome::kDone);
    // The fit is 2x, so the two values past the data are 10 and 12.
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(y.title, "Trend");
    EXPECT_EQ(y.monthOrLowX, 1);
}

TEST(LinearTrend, FromAStartPointTheMemoryStartsThere) {
    // Over points 3-5 (1, 2, 3 at X 3, 4, 5): slope 1, intercept -2.
    DataMemory y = memoryOf({9, 9, 1, 2, 3}, "Sales", 11, 88);
    const TrendRequest request{.graphPoints = 5,
                               .startOffset = 2,
                               .outputLength = 4,
                               .startText = "1/89",
                               .dataType = data_type::kMonthly};
    ASSERT_EQ(linearTrend(y, request), TrendOutcome::kDone);
    // The fitted values are stored from the first point on: X 3 to 6 give 1 to 4, the last one
    // beyond the data. The start date moves along by the same two months, from 11/88 to 1/89.
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{1, 2, 3, 4}));
    EXPECT_EQ(y.monthOrLowX, 1);
    EXPECT_EQ(y.yearOrXStep, 89);
    EXPECT_EQ(y.title, "Trend from:1/89");
}

TEST(LinearTrend, OtherDataFitsAgainstTheXMemory) {
    // y = 3x + 1 at X 0, 2, 4; the trend ends with the points that have X values.
    DataMemory y = memoryOf({1, 7, 13});
    const DataMemory x = memoryOf({0, 2, 4});
    // An output length of 40 is cut to 3 here, as there are only three X values to compute from.
    const TrendRequest request{
        .graphPoints = 3, .outputLength = 40, .dataType = data_type::kOther, .xMemory = &x};
    ASSERT_EQ(linearTrend(y, request), TrendOutcome::kDone);
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{1, 7, 13}));
}

TEST(LinearTrend, FewerThanTwoPointsOrOneXIsRefused) {
    const DataMemory sameX = memoryOf({5, 5, 5});
    struct Case {
        const char* name;
        TrendRequest request;
    };
    // A start offset of 2 in three points leaves one to fit, and 7 leaves none. Equal X values
    // make the divisor of the slope zero.
    const Case cases[] = {
        {"one point", {.graphPoints = 1, .outputLength = 5}},
        {"start on the last point", {.graphPoints = 3, .startOffset = 2, .outputLength = 5}},
        {"start past the data", {.graphPoints = 3, .startOffset = 7, .outputLength = 5}},
        {"one X value",
         {.graphPoints = 3, .outputLength = 3, .dataType = data_type::kOther, .xMemory = &sameX}},
    };
    for (const Case& c : cases) {
        // The three functions share one signature, so each case runs through all of them, with a
        // fresh memory every time.
        for (const auto trend : {&linearTrend, &exponentialTrend, &logTrend}) {
            DataMemory y = memoryOf({1, 2, 3}, "Sales");
            const DataMemory before = y;
            EXPECT_EQ(trend(y, c.request), TrendOutcome::kRefused) << c.name;
            EXPECT_EQ(y, before) << c.name;
        }
    }
}

TEST(ExponentialTrend, FitsTheLogarithms) {
    DataMemory y = memoryOf({10, 100, 1000, -5});
    // Three graph points keep -5, which has no logarithm, out of the fit. The logarithms 1, 2, 3
    // continue with 4, hence 10000 in the fourth place.
    const TrendRequest request{.graphPoints = 3, .outputLength = 4, .dataType = data_type::kSeries};
    ASSERT_EQ(exponentialTrend(y, request), TrendOutcome::kDone);
    const std::vector<Single> values = valuesOf(y);
    ASSERT_EQ(values.size(), 3U);
    EXPECT_FLOAT_EQ(values[0], 10);
    EXPECT_FLOAT_EQ(values[1], 100);
    EXPECT_FLOAT_EQ(values[2], 1000);
    EXPECT_FLOAT_EQ(y.values[4], 10000);
    EXPECT_EQ(y.title, "Exp. Trend");
}

TEST(ExponentialTrend, StopsRaisingPast10ToThe9) {
    // Logarithms 1, 4, 7 continue 10, 13: raised up to 10^7, then left.
    DataMemory y = memoryOf({10, 10000, 10000000});
    const TrendRequest request{.graphPoints = 3, .outputLength = 5, .dataType = data_type::kSeries};
    // The fourth value would be 10 to the 10th. It and the fifth stay as the logarithms 10 and 13,
    // while the first three are already raised.
    ASSERT_EQ(exponentialTrend(y, request), TrendOutcome::kOutOfRange);
    EXPECT_FLOAT_EQ(y.values[3], 10000000);
    EXPECT_FLOAT_EQ(y.values[4], 10);
    EXPECT_FLOAT_EQ(y.values[5], 13);
}

TEST(LogTrend, FitsTheSquares) {
    // Squares 9, 16, 25: slope 8, intercept 2/3, so 8.66, 16.66, 24.66 and their roots.
    DataMemory y = memoryOf({3, 4, 5});
    const TrendRequest request{.graphPoints = 3, .outputLength = 3, .dataType = data_type::kSeries};
    ASSERT_EQ(logTrend(y, request), TrendOutcome::kDone);
    const std::vector<Single> values = valuesOf(y);
    ASSERT_EQ(values.size(), 3U);
    // The tolerance is tight enough to tell 8.66 from an uncut 8.6667, whose roots differ by about
    // .001.
    EXPECT_NEAR(values[0], std::sqrt(8.66), 1e-5);
    EXPECT_NEAR(values[1], std::sqrt(16.66), 1e-5);
    EXPECT_NEAR(values[2], std::sqrt(24.66), 1e-5);
    EXPECT_EQ(y.title, "Log. Trend");
}

}  // namespace
}  // namespace kv
