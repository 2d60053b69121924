// Exponential smoothing (normal, double, triple) and the moving average.
#include <gtest/gtest.h>

#include "graph/analysis/transformations.h"
#include "memory_fixture.h"
#include "shared/data/data_types.h"

namespace kv {
namespace {

// Checks the smoothing functions and the moving average, which rewrite the memory they are given,
// values and title alike. Smoothing keeps the first value and then moves by the factor towards
// each new one: 10 + .5 x 10 = 15, then 15 + .5 x 15 = 22.5. Double and triple smoothing also fill
// a second memory with an intermediate series. A refused call returns false and leaves the memory
// as it was.
TEST(Smoothing, WorkedExample) {
    DataMemory y = memoryOf({10, 20, 30}, "Sales");
    ASSERT_TRUE(smoothMemory(y, 0.5F));
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{10, 15, 22.5F}));
    EXPECT_EQ(y.title, "Smoothed( .5)");
}

TEST(Smoothing, EachResultKeepsThreeDecimalsCutDown) {
    DataMemory y = memoryOf({0, 1, 1});
    ASSERT_TRUE(smoothMemory(y, 0.3F));
    // .3, then .3 + .7 x .3 = .51
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{0, 0.3F, 0.51F}));
    DataMemory negative = memoryOf({0, -1});
    ASSERT_TRUE(smoothMemory(negative, 0.3333F));
    // The cut goes down, not towards zero: -.3333 becomes -.334.
    EXPECT_EQ(valuesOf(negative), (std::vector<Single>{0, -0.334F}));
}

TEST(Smoothing, AFactorOutside001To2ChangesNothing) {
    for (const Single factor : {0.0F, 0.009F, 2.01F, -0.5F}) {
        DataMemory y = memoryOf({10, 20, 30}, "Sales");
        const DataMemory before = y;
        EXPECT_FALSE(smoothMemory(y, factor)) << factor;
        EXPECT_EQ(y, before) << factor;
    }
    EXPECT_TRUE(isSmoothingFactor(0.01F));
    EXPECT_TRUE(isSmoothingFactor(2));
}

TEST(Smoothing, DoubleSmoothingWithFactor1LeavesTheData) {
    DataMemory y = memoryOf({4, 9, 1, 7});
    DataMemory work;
    // With factor 1 each smoothed series equals its input, so 2 x s1 - s2 gives the data back.
    doubleSmoothMemory(y, work, 1);
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{4, 9, 1, 7}));
    EXPECT_EQ(y.title, " 1Double Smoothing");
}

TEST(Smoothing, DoubleAndTripleSmoothingByHand) {
    // s1 = 10 15 22.5, s2 = 10 12.5 17.5, s3 = 10 11.25 14.375
    DataMemory y = memoryOf({10, 20, 30});
    DataMemory work;
    doubleSmoothMemory(y, work, 0.5F);
    // Each value is 2 x s1 - s2, as in 2 x 15 - 12.5 = 17.5, and the work memory is left holding
    // s1.
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{10, 17.5F, 27.5F}));
    EXPECT_EQ(valuesOf(work), (std::vector<Single>{10, 15, 22.5F}));

    y = memoryOf({10, 20, 30});
    tripleSmoothMemory(y, work, 0.5F);
    // Each value is 3 x s1 - s2 - s3. The work memory holds 3 x s1 - s2, so the second point is 45
    // - 12.5 = 32.5, less 11.25 = 21.25.
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{10, 21.25F, 35.625F}));
    EXPECT_EQ(valuesOf(work), (std::vector<Single>{20, 32.5F, 50}));
    EXPECT_EQ(y.title, " .5Triple Smoothing");
}

TEST(MovingAverage, ThreePeriodsOfOneToFive) {
    DataMemory y = memoryOf({1, 2, 3, 4, 5}, "Sales", 11, 88);
    ASSERT_TRUE(movingAverage(y, 3, data_type::kMonthly));
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{2, 3, 4}));
    // The first average belongs to the last of its three months, so the start moves by periods - 1
    // = 2, from 11/88 to 1/89.
    EXPECT_EQ(y.monthOrLowX, 1);
    EXPECT_EQ(y.yearOrXStep, 89);
    EXPECT_EQ(y.title, " 3 Period Moving Ave.");
}

TEST(MovingAverage, AveragesKeepTwoDecimalsAndTheStartMovesInItsOwnUnits) {
    DataMemory quarterly = memoryOf({1, 1, 2}, "", 4, 90);
    ASSERT_TRUE(movingAverage(quarterly, 3, data_type::kQuarterly));
    EXPECT_EQ(valuesOf(quarterly), (std::vector<Single>{1.33F}));
    EXPECT_EQ(quarterly.monthOrLowX, 2);
    EXPECT_EQ(quarterly.yearOrXStep, 91);

    DataMemory series = memoryOf({1, 2, 3, 4}, "", 10, 0.5F);
    ASSERT_TRUE(movingAverage(series, 2, data_type::kSeries));
    EXPECT_EQ(valuesOf(series), (std::vector<Single>{1.5F, 2.5F, 3.5F}));
    // One step of the X increment: 10 + .5.
    EXPECT_EQ(series.monthOrLowX, 10.5F);
}

TEST(MovingAverage, AMonthFieldFarOutOfRangeStillEndsTheMove) {
    // At 1e30 a Single does not change when 12 is subtracted, so a loop that takes off years until
    // the month fits would never end.
    DataMemory y = memoryOf({1, 2, 3}, "", 1e30F, 89);
    ASSERT_TRUE(movingAverage(y, 2, data_type::kMonthly));
    EXPECT_EQ(y.count, 2);
}

TEST(MovingAverage, TooFewPeriodsOrPointsChangeNothing) {
    // Fewer than 2 periods is refused, and so is 6, which exceeds the five points.
    for (const int periods : {1, 0, -2, 6}) {
        DataMemory y = memoryOf({1, 2, 3, 4, 5}, "Sales", 1, 89);
        const DataMemory before = y;
        EXPECT_FALSE(movingAverage(y, periods, data_type::kMonthly)) << periods;
        EXPECT_EQ(y, before) << periods;
    }
}

}  // namespace
}  // namespace kv
