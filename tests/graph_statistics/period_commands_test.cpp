/*
 * Checks the commands that change a memory over its periods: rates of change, lead and lag,
 * running sums and inflation, with the date helpers they rest on. Each command works on the memory
 * in place and sets its title, and some move its start. The tests therefore compare values, start
 * and title afterwards, and where a command refuses, that the memory is still equal to a fresh
 * one.
 */
#include <gtest/gtest.h>

#include "graph/statistics/period_commands.h"
#include "memory_fixture.h"
#include "shared/data/data_types.h"
#include "shared/data/periods.h"

namespace kv {
namespace {

using Values = std::vector<Single>;

// Each result belongs to the later of two periods, so there is one point fewer and the start moves
// from 12/89 to 1/90. The percentage is taken of the earlier value: -11 / 110 is -10. A change
// from 0 has no percentage and gives 0, and 0.2345 is cut to 0.234.
TEST(RateOfChange, ActualAndPercentChangesDatedAtTheLaterPeriod) {
    struct Case {
        ChangeForm form;
        DataMemory memory;
        Values expected;
        const char* title;
    };
    const Case cases[] = {
        {ChangeForm::kActual, memoryOf({100, 110, 99}, 12, 89), {10, -11}, "Amount changed"},
        {ChangeForm::kPercent, memoryOf({100, 110, 99}, 12, 89), {10, -10}, "% Rate of change"},
        {ChangeForm::kPercent, memoryOf({0, 5, 8}, 12, 89), {0, 60}, "% Rate of change"},
        {ChangeForm::kActual, memoryOf({1, 1.2345F}, 12, 89), {0.234F}, "Amount changed"},
    };
    for (const Case& c : cases) {
        DataMemory memory = c.memory;
        // A value beyond the last point must not be read into the result.
        memory.values[static_cast<std::size_t>(memory.count) + 1] = 1000;
        ASSERT_TRUE(rateOfChange(memory, data_type::kMonthly, c.form)) << c.title;
        EXPECT_EQ(memory.count, static_cast<Single>(c.expected.size())) << c.title;
        EXPECT_EQ(pointsOf(memory, static_cast<int>(c.expected.size())), c.expected) << c.title;
        EXPECT_EQ(memory.title, c.title);
        EXPECT_EQ(memory.monthOrLowX, 1);
        EXPECT_EQ(memory.yearOrXStep, 90);
    }
    // One point has no earlier one to compare with, so the command refuses and leaves values,
    // title and start alone.
    DataMemory single = memoryOf({5});
    EXPECT_FALSE(rateOfChange(single, data_type::kMonthly, ChangeForm::kActual));
    EXPECT_EQ(single, memoryOf({5}));
}

// A lag starts the series later and a lead earlier, with the periods carried over the year: 1/90
// less 25 months is 12/87. A year past 99 runs on to 101 and does not wrap. Series data move the
// lowest X by periods times the step: 1990 - 2 x 0.5 = 1989.
TEST(LeadAndLag, TheStartMovesAndTheValuesStay) {
    struct Case {
        Single dataType;
        Shift shift;
        int periods;
        Single startedAt[2];
        Single movedTo[2];
        const char* title;
    };
    const Case cases[] = {
        {data_type::kMonthly, Shift::kLag, 3, {11, 89}, {2, 90}, "Sales (Lag 3)"},
        {data_type::kMonthly, Shift::kLead, 3, {2, 90}, {11, 89}, "Sales (Lead 3)"},
        {data_type::kMonthly, Shift::kLead, 25, {1, 90}, {12, 87}, "Sales (Lead 25)"},
        {data_type::kQuarterly, Shift::kLag, 4, {4, 89}, {4, 90}, "Sales (Lag 4)"},
        {data_type::kYearly, Shift::kLag, 2, {1, 99}, {1, 101}, "Sales (Lag 2)"},
        {data_type::kSeries, Shift::kLead, 2, {1990, 0.5F}, {1989, 0.5F}, "Sales (Lead 2)"},
    };
    for (const Case& c : cases) {
        DataMemory memory = memoryOf({4, 5, 6}, c.startedAt[0], c.startedAt[1]);
        memory.title = "Sales";
        const auto moved = leadOrLag(memory, c.dataType, c.shift, c.periods);
        EXPECT_EQ(moved, c.shift == Shift::kLead ? -c.periods : c.periods) << c.title;
        EXPECT_EQ(memory.monthOrLowX, c.movedTo[0]) << c.title;
        EXPECT_EQ(memory.yearOrXStep, c.movedTo[1]) << c.title;
        EXPECT_EQ(pointsOf(memory, 3), (Values{4, 5, 6})) << c.title;
        EXPECT_EQ(memory.title, c.title);
    }
    // A shift of 0 periods gives no result, and even the title stays as it was.
    DataMemory memory = memoryOf({4});
    EXPECT_EQ(leadOrLag(memory, data_type::kMonthly, Shift::kLag, 0), std::nullopt);
    EXPECT_EQ(memory, memoryOf({4}));
}

// Offset 2 starts the sum at point 3, so the first value to change is point 4: 3 + 4 = 7. A
// negative offset counts as 0. An offset past the last point changes no value, yet the title is
// still set.
TEST(RunningSum, AddsUpFromThePointAfterTheStart) {
    struct Case {
        int startOffset;
        Values expected;
    };
    const Case cases[] = {
        {0, {1, 3, 6, 10}},
        {2, {1, 2, 3, 7}},
        {-4, {1, 3, 6, 10}},
        {9, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        DataMemory memory = memoryOf({1, 2, 3, 4});
        memory.title = "Sales";
        runningSum(memory, c.startOffset, "3/89");
        EXPECT_EQ(pointsOf(memory, 4), c.expected) << c.startOffset;
        EXPECT_EQ(memory.title, "Sum of Sales from 3/89");
    }
}

TEST(Inflation, GrowsFromTheStartDateOn) {
    // The yearly rate is compounded: the factor is the twelfth root of 1.12, not 1 + 0.12 / 12 =
    // 1.01.
    EXPECT_NEAR(inflationFactor(12, 12), 1.00949F, 0.000005F);

    // The start date 12/89 is point 2, which keeps its value; growth begins with point 3, and the
    // results are cut to three decimals.
    DataMemory memory = memoryOf({100, 100, 100, 100}, 11, 89);
    ASSERT_EQ(inflate(memory, data_type::kMonthly, 12, {12, 89}, "12/89"),
              InflationOutcome::kApplied);
    EXPECT_EQ(pointsOf(memory, 4), (Values{100, 100, 100.948F, 101.906F}));
    EXPECT_EQ(memory.title, " 12% Inflation from 12/89");

    // The start 1/80 lies before the memory's first year. Growth then counts from the first point,
    // which keeps its 100, and not from the eight years before it.
    DataMemory yearly = memoryOf({100, 100}, 1, 88);
    ASSERT_EQ(inflate(yearly, data_type::kYearly, -50, {1, 80}, "1/80"),
              InflationOutcome::kApplied);
    EXPECT_EQ(pointsOf(yearly, 2), (Values{100, 50}));
}

// A rate of -100 would leave a factor of 0, and anything below it a negative one, which has no
// usable root for a part of a year.
TEST(Inflation, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        Single dataType;
        Single rate;
        InflationOutcome outcome;
    };
    const Case cases[] = {
        {"series data", data_type::kSeries, 12, InflationOutcome::kNotTimeSeries},
        {"no rate", data_type::kMonthly, 0, InflationOutcome::kNoRate},
        {"all value gone", data_type::kMonthly, -100, InflationOutcome::kRateTooLow},
        {"beyond all value", data_type::kMonthly, -150, InflationOutcome::kRateTooLow},
    };
    for (const Case& c : cases) {
        DataMemory memory = memoryOf({100, 100});
        EXPECT_EQ(inflate(memory, c.dataType, c.rate, {1, 89}, "1/89"), c.outcome) << c.name;
        EXPECT_EQ(memory, memoryOf({100, 100})) << c.name;
    }
}

TEST(Periods, TypedDates) {
    EXPECT_EQ(typedDate("11/89")->period, 11);
    EXPECT_EQ(typedDate("3/05")->year, 5);
    for (const char* text : {"1189", "11/1989", "-1/89", "/", "11-89"})
        EXPECT_EQ(typedDate(text), std::nullopt) << text;
    // The year 1 after 99 is read as the next century: (101 - 99) x 12 + 2 - 11 = 15 months.
    EXPECT_EQ(periodsBetween({11, 99}, {2, 1}, 12), 15);
}

}  // namespace
}  // namespace kv
