/*
 * Checks the value lookup, the baseline and the histogram by calling their functions directly on
 * small memories. A lookup turns a date or an X value into a point, and a baseline spreads one
 * value over a whole memory. For a histogram, ranges are made automatically or by hand, the values
 * in each are counted, and the counts and labels are stored over the data; without ranges, the
 * distinct values and their counts are stored instead. Points count from index 1, and an answer
 * that names no point gives no value.
 */
#include <gtest/gtest.h>

#include "graph/statistics/period_commands.h"
#include "memory_fixture.h"
#include "shared/data/data_types.h"

namespace kv {
namespace {

using Values = std::vector<Single>;

TEST(ValueAtAPoint, DatesAndXValuesInsideTheMemoryOnly) {
    // The monthly points are 11/89, 12/89 and 1/90; the series stands at X 1990, 1995 and 2000.
    const DataMemory monthly = memoryOf({10, 20.456F, 30}, 11, 89);
    const DataMemory series = memoryOf({10, 20, 30}, 1990, 5);
    struct Case {
        const DataMemory* memory;
        Single dataType;
        int pan;
        const char* answer;
        std::optional<Single> value;
    };
    const Case cases[] = {
        {&monthly, data_type::kMonthly, 0, "11/89", 10},
        {&monthly, data_type::kMonthly, 0, "1/90", 30},
        {&monthly, data_type::kMonthly, 0, "10/89", std::nullopt},
        {&monthly, data_type::kMonthly, 0, "2/90", std::nullopt},  // past the last point
        {&monthly, data_type::kMonthly, 0, "1990", std::nullopt},
        {&series, data_type::kSeries, 0, "1995", 20},
        {&series, data_type::kSeries, 0, "1985", std::nullopt},
        {&series, data_type::kSeries, 0, "2005", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueAt(*c.memory, c.dataType, c.pan, c.answer), c.value) << c.answer;
    // The value is cut after two decimals, not rounded: 20.456 shows as 20.45.
    EXPECT_EQ(valueMessage("12/89", 20.456F), "Y-Value at 12/89 is 20.45 Press <Ent>:");

    // The graph shows at most 70 points from its pan offset on; years below 20 follow 1999.
    DataMemory longMemory = memoryOf({}, 1, 99);
    // From 1/99 to 12/04 is 5 * 12 + 11 = 71 months, so the date names point 72. That is beyond
    // points 1 to 70 without a pan, and within 6 to 75 with a pan of 5.
    longMemory.count = 100;
    longMemory.values[72] = 7;
    EXPECT_EQ(valueAt(longMemory, data_type::kMonthly, 0, "12/04"), std::nullopt);
    EXPECT_EQ(valueAt(longMemory, data_type::kMonthly, 5, "12/04"), 7);
}

TEST(Baseline, TheValueAtADateOrTheAnswerItself) {
    const DataMemory monthly = memoryOf({10, 20, 30}, 11, 89);
    EXPECT_EQ(baselineValue(monthly, data_type::kMonthly, "12/89"), 20);
    EXPECT_EQ(baselineValue(monthly, data_type::kMonthly, "2/90"), std::nullopt);
    // Even on monthly data, an answer without a slash is the baseline's value itself.
    EXPECT_EQ(baselineValue(monthly, data_type::kMonthly, "17.5"), 17.5F);
    // The X values are 0, 2 and 4, so the answer 4 finds the third point and -2 lies before the
    // first.
    const DataMemory other = memoryOf({10, 20, 30}, 0, 2);
    EXPECT_EQ(baselineValue(other, data_type::kOther, "4"), 30);
    EXPECT_EQ(baselineValue(other, data_type::kOther, "-2"), std::nullopt);
    // With a step of 0 an X value cannot be turned into a point.
    EXPECT_EQ(baselineValue(memoryOf({10}, 0, 0), data_type::kSeries, "0"), std::nullopt);

    DataMemory memory = monthly;
    // Each point takes the value while the count stays, and the title keeps the answer as it was
    // typed.
    fillBaseline(memory, 20, "12/89");
    EXPECT_EQ(pointsOf(memory, 3), (Values{20, 20, 20}));
    EXPECT_EQ(memory.count, 3);
    EXPECT_EQ(memory.title, "Baseline 12/89");
}

TEST(Histogram, AutomaticRangesAndCounts) {
    // A column leaves out its upper bound, so the last one reaches 1 past the highest value: 4
    // instead of 3. That way the 3 is counted, and the second column holds 2, 2 and 3.
    const auto columns = automaticColumns(2, 1, 3);
    ASSERT_TRUE(columns);
    EXPECT_EQ(*columns, (std::vector<HistogramColumn>{{1, 2, "1-<2"}, {2, 4, "2-<4"}}));

    DataMemoryBank bank;
    bank.memories[3] = memoryOf({1, 2, 2, 3});
    // Column labels begin at index 7. Two columns use 7 and 8, so an old label at 9 would show
    // beside a column that no longer exists unless it is cleared.
    bank.labels[7 + 2] = "stale";
    ASSERT_TRUE(storeHistogram(bank, 3, *columns));
    EXPECT_EQ(bank.memories[3].count, 2);
    EXPECT_EQ(pointsOf(bank.memories[3], 2), (Values{1, 3}));
    EXPECT_EQ(bank.memories[3].units, "Number");
    EXPECT_EQ(bank.labels[7], "1-<2");
    EXPECT_EQ(bank.labels[8], "2-<4");
    EXPECT_EQ(bank.labels[9], "");

    EXPECT_EQ(histogramHeading(3, 1, 3), "[Histogram]  (Mem 3) Lowest: 1  Highest: 3");
    EXPECT_EQ(automaticColumns(3, -2.5F, 7.25F)->back(), (HistogramColumn{4, 8, "4-<8"}));
}

TEST(Histogram, ManualRangesCountAsTyped) {
    // Manual ranges get no extension at the top: 1.5 falls into the second column, and 10, its
    // upper bound, is not counted at all.
    const HistogramColumn columns[] = {manualColumn(0, 1.5F), manualColumn(1.5F, 10)};
    EXPECT_EQ(columns[0].label, "0-1.5");
    EXPECT_EQ(columnCounts(memoryOf({0, 1.5F, 1.4F, 10, 9.99F}), columns), (Values{2, 2}));
}

TEST(Histogram, OneToAHundredColumnsLabelledUpToPoint64) {
    EXPECT_EQ(automaticColumns(0, 1, 3), std::nullopt);
    EXPECT_EQ(automaticColumns(101, 1, 3), std::nullopt);
    const auto hundred = automaticColumns(100, 0, 100);
    ASSERT_TRUE(hundred);
    EXPECT_EQ(hundred->back(), (HistogramColumn{99, 101, "99-<101"}));

    DataMemoryBank bank;
    bank.memories[0] = memoryOf({0, 50, 100});
    ASSERT_TRUE(storeHistogram(bank, 0, *hundred));
    EXPECT_EQ(bank.memories[0].count, 100);
    // Index 70 belongs to column 70 - 7 + 1 = 64, although the counts go on to point 100.
    EXPECT_EQ(bank.labels[70], "63-<64");
    EXPECT_EQ(bank.memories[0].values[100], 1);

    const std::vector<HistogramColumn> tooMany(101, HistogramColumn{0, 1, "0-1"});
    // The copy shows that a refused histogram leaves the whole bank as it was, not just the one
    // memory.
    const DataMemoryBank before = bank;
    EXPECT_FALSE(storeHistogram(bank, 0, tooMany));
    EXPECT_EQ(bank, before);
}

// X takes the distinct values in rising order and Y how often each occurs: 3 is there three times.
// The six old X values are replaced and both counts become 3.
TEST(Histogram, WithoutColumnsEachDistinctValueIsAPoint) {
    DataMemory y = memoryOf({3, 1, 3, 2, 3});
    DataMemory x = memoryOf({9, 9, 9, 9, 9, 9});
    storeDistinctValues(y, x);
    EXPECT_EQ(x.count, 3);
    EXPECT_EQ(pointsOf(x, 3), (Values{1, 2, 3}));
    EXPECT_EQ(y.count, 3);
    EXPECT_EQ(pointsOf(y, 3), (Values{1, 1, 3}));
    EXPECT_EQ(y.dataType, data_type::kOther);
    EXPECT_EQ(x.dataType, data_type::kOther);
}

}  // namespace
}  // namespace kv
