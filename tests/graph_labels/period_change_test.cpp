// The period change of the Y memory: conversions between period types and Series groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/statistics/period_change.h"

namespace kv {
namespace {

// Points are stored from index 1, so values[i] is point i and index 0 holds no data. The data type
// is the number of periods in a year (12, 4, 2 or 1), with 0 for Series data; the period counts
// from 1 within its year.
DataMemory memoryOf(int dataType, Single period, Single year, const std::vector<Single>& values) {
    DataMemory memory;
    memory.dataType = static_cast<Single>(dataType);
    memory.monthOrLowX = period;
    memory.yearOrXStep = year;
    for (std::size_t i = 0; i < values.size(); ++i) memory.values[i + 1] = values[i];
    memory.count = static_cast<Single>(values.size());
    return memory;
}

// Values 1, 2, 3, ... count.
std::vector<Single> countingUp(int count) {
    // Since point i holds the value i, an expected sum such as 3 + 4 + 5 names the very points
    // that went into it.
    std::vector<Single> values;
    for (int i = 1; i <= count; ++i) values.push_back(static_cast<Single>(i));
    return values;
}

// Skips the unused index 0. upTo may exceed the count, which lets a test look at what was left
// behind the last point, but it must stay within the value array.
std::vector<Single> pointsOf(const DataMemory& memory, int upTo) {
    return {memory.values.begin() + 1, memory.values.begin() + 1 + upTo};
}

// A quarter is spread evenly over its three months, so quarter q with the value 3q gives three
// months of q each. 78 months are 26 whole quarters, and the last four quarters are dropped.
// Quarter 2 begins at month (2 - 1) x 3 + 1 = 4.
TEST(PeriodConversionTest, ThirtyQuartersBecomeTheSeventyEightMonthsOfTheirFirst26) {
    std::vector<Single> quarters;
    for (int q = 1; q <= 30; ++q) quarters.push_back(static_cast<Single>(3 * q));
    DataMemory memory = memoryOf(4, 2, 89, quarters);

    EXPECT_TRUE(convertPeriods(memory, 12));

    EXPECT_EQ(memory.count, 78);
    EXPECT_EQ(memory.monthOrLowX, 4) << "the first month of the second quarter";
    EXPECT_EQ(memory.yearOrXStep, 89);
    EXPECT_EQ(memory.dataType, 12);
    std::vector<Single> months;
    for (int q = 1; q <= 26; ++q) months.insert(months.end(), 3, static_cast<Single>(q));
    EXPECT_EQ(pointsOf(memory, 78), months);
}

// Only whole quarters are summed. February and March, points 1 and 2, are skipped because their
// quarter began before the data; points 3 to 5 and 6 to 8 make the two sums, and points 9 and 10
// are left over.
TEST(PeriodConversionTest, MonthlyDataFromFebruaryStartWithTheSecondQuarter) {
    DataMemory memory = memoryOf(12, 2, 89, countingUp(10));

    EXPECT_TRUE(convertPeriods(memory, 4));

    EXPECT_EQ(memory.monthOrLowX, 2);
    EXPECT_EQ(memory.yearOrXStep, 89);
    EXPECT_EQ(memory.count, 2) << "April-June and July-September; October is no whole quarter";
    // Reads two points past the new count to show that the old monthly values there were cleared.
    EXPECT_EQ(pointsOf(memory, 4), (std::vector<Single>{3 + 4 + 5, 6 + 7 + 8, 0, 0}));
}

// When summing, points before the first whole target period are skipped and the start moves to
// that period. Eleven quarters from Q3 89 skip two, sum 3 to 6 and 7 to 10, drop point 11 and
// start in 90. When spreading, each point is divided by the number of parts, so a year of 8 gives
// four quarters of 2.
TEST(PeriodConversionTest, EachPairOfTheTableSumsOrSpreads) {
    struct Case {
        const char* name;
        DataMemory before;
        int toType;
        Single period;
        Single year;
        std::vector<Single> values;  // the whole memory afterwards
    };
    const std::vector<Case> cases{
        {"quarters from Q3 to years",
         memoryOf(4, 3, 89, countingUp(11)),
         1,
         1,
         90,
         {3 + 4 + 5 + 6, 7 + 8 + 9 + 10}},
        {"months from November to years",
         memoryOf(12, 11, 89, countingUp(27)),
         1,
         1,
         90,
         {102, 246}},  // months 3-14 and 15-26
        {"a second half to years", memoryOf(2, 2, 89, countingUp(6)), 1, 1, 90, {2 + 3, 4 + 5}},
        {"quarters from Q2 to halves", memoryOf(4, 2, 89, countingUp(6)), 2, 2, 89, {2 + 3, 4 + 5}},
        {"quarters from Q4 to halves", memoryOf(4, 4, 89, countingUp(4)), 2, 1, 90, {2 + 3}},
        {"years to quarters", memoryOf(1, 1, 89, {4, 8}), 4, 1, 89, {1, 1, 1, 1, 2, 2, 2, 2}},
        {"years to months", memoryOf(1, 1, 89, {12}), 12, 1, 89, std::vector<Single>(12, 1)},
        {"months to halves: no conversion", memoryOf(12, 3, 89, {1, 2}), 2, 3, 89, {1, 2}},
        {"halves to quarters: no conversion", memoryOf(2, 1, 89, {1, 2}), 4, 1, 89, {1, 2}},
    };
    for (const Case& c : cases) {
        DataMemory memory = c.before;
        // The expected result is read from the row's name: a new row for a pair that is not
        // converted must contain the words "no conversion", or it is tested as a conversion.
        const bool table = std::string(c.name).find("no conversion") == std::string::npos;
        EXPECT_EQ(convertPeriods(memory, c.toType), table) << c.name;
        // The new type is stored even when the function returns false; in that case the points,
        // the period and the year stay as they were.
        EXPECT_EQ(memory.dataType, c.toType) << c.name;
        EXPECT_EQ(memory.monthOrLowX, c.period) << c.name;
        EXPECT_EQ(memory.yearOrXStep, c.year) << c.name;
        EXPECT_EQ(pointsOf(memory, static_cast<int>(memory.count)), c.values) << c.name;
        EXPECT_EQ(memory.values[static_cast<std::size_t>(memory.count) + 1], 0)
            << c.name << ": nothing stays behind the last point";
    }
}

// 25 years would make 100 quarters, but the spread ends at 76, which is 19 whole years.
TEST(PeriodConversionTest, SpreadsStopAt76QuartersAnd78Months) {
    DataMemory years = memoryOf(1, 1, 89, std::vector<Single>(25, 4));
    EXPECT_TRUE(convertPeriods(years, 4));
    EXPECT_EQ(years.count, 76);
    EXPECT_EQ(years.values[76], 1);

    // Years reach months by way of quarters, so the limit of 26 quarters applies here too: 26 x 3
    // = 78 of the possible 120 months.
    DataMemory decade = memoryOf(1, 1, 89, std::vector<Single>(10, 12));
    EXPECT_TRUE(convertPeriods(decade, 12));
    EXPECT_EQ(decade.count, 78) << "the first 26 of its 40 quarters";
    EXPECT_EQ(decade.values[78], 1);
}

// Month 40 is taken as December 89. That is the last month of its quarter, so point 1 is skipped
// and the first sum is points 2 to 4, January to March 90. Quarter -3 is taken as quarter 1, whose
// first month is 1.
TEST(PeriodConversionTest, AStartPeriodOutsideTheYearIsTakenAsTheNearestOne) {
    DataMemory late = memoryOf(12, 40, 89, countingUp(6));
    EXPECT_TRUE(convertPeriods(late, 4));
    EXPECT_EQ(late.monthOrLowX, 1) << "month 12 begins no quarter: January of the next year";
    EXPECT_EQ(late.yearOrXStep, 90);
    EXPECT_EQ(pointsOf(late, 1), (std::vector<Single>{2 + 3 + 4}));

    DataMemory early = memoryOf(4, -3, 89, countingUp(2));
    EXPECT_TRUE(convertPeriods(early, 12));
    EXPECT_EQ(early.monthOrLowX, 1);
}

// The count is rounded up, 10 / 3 to 4, and the incomplete last group is kept, unlike the
// incomplete periods of a conversion. An average still divides by the full group size, so the last
// one is 10 / 3 and not 10.
TEST(SeriesGroupTest, GroupsOfThreeOnTenPointsLeaveTheLastPointAlone) {
    DataMemory total = memoryOf(0, 1, 1, countingUp(10));
    ASSERT_TRUE(groupPoints(total, 3, GroupForm::kTotal));
    EXPECT_EQ(total.count, 4);
    EXPECT_EQ(pointsOf(total, 5), (std::vector<Single>{6, 15, 24, 10, 0}));
    EXPECT_EQ(total.title, "Groups of 3");

    DataMemory average = memoryOf(0, 1, 1, countingUp(10));
    // Were this value taken into the last group, its average would be 109 / 3.
    average.values[11] = 99;  // behind the last point: counts as 0
    ASSERT_TRUE(groupPoints(average, 3, GroupForm::kAverage));
    EXPECT_EQ(pointsOf(average, 4), (std::vector<Single>{2, 5, 8, Single{10} / 3}));
}

// A refused size leaves the entire memory unchanged, so a caller has nothing to restore. The
// largest size allowed, 63, splits 70 points into a group of 63 and one of 7.
TEST(SeriesGroupTest, AGroupSizeOutsideOneTo63IsRefused) {
    for (const int size : {0, 64, -2}) {
        DataMemory memory = memoryOf(0, 1, 1, countingUp(10));
        const DataMemory before = memory;
        EXPECT_FALSE(groupPoints(memory, size, GroupForm::kTotal)) << size;
        EXPECT_EQ(memory, before) << size;
    }
    DataMemory memory = memoryOf(0, 1, 1, countingUp(70));
    EXPECT_TRUE(groupPoints(memory, 63, GroupForm::kTotal));
    EXPECT_EQ(memory.count, 2);
}

}  // namespace
}  // namespace kv
