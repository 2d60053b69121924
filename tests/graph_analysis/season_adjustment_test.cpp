// Seasonal adjustment by twelve factors repeated over the data.
#include <gtest/gtest.h>

#include "graph/analysis/transformations.h"
#include "memory_fixture.h"
#include "shared/data/data_types.h"

namespace kv {
namespace {

// Factor of month m: m / 100 + 1, from January.
DataMemory monthlyFactors() {
    std::vector<Single> factors;
    for (int month = 1; month <= 12; ++month)
        factors.push_back(1 + static_cast<Single>(month) / 100);
    return memoryOf(factors, "Factors", 1, 80);
}

TEST(SeasonAdjustment, EveryValueTimesTheFactorOfItsMonthOverTheWholeData) {
    // 100 months from 3/89: far beyond the six years the factors were once repeated over.
    std::vector<Single> values(100, 100);
    const DataMemory data = memoryOf(values, "Sales", 3, 89);
    DataMemory y = monthlyFactors();
    EXPECT_EQ(seasonAdjust(y, data, y, data_type::kMonthly), 100);
    ASSERT_EQ(y.count, 100);
    for (int i = 1; i <= 100; ++i) {
        const int month = (i + 1) % 12 + 1;
        EXPECT_FLOAT_EQ(y.values[static_cast<std::size_t>(i)],
                        100 * (1 + static_cast<Single>(month) / 100))
            << i;
    }
    EXPECT_EQ(y.monthOrLowX, 3);
    EXPECT_EQ(y.yearOrXStep, 89);
    EXPECT_EQ(y.title, "Season Adj.");
}

TEST(SeasonAdjustment, FactorsFromAnotherMonthOrForOtherDataLineUpPointByPoint) {
    DataMemory fromJuly = monthlyFactors();
    fromJuly.monthOrLowX = 7;  // its first factor is July's
    const DataMemory data = memoryOf({100, 100}, "Sales", 8, 89);
    DataMemory y;
    EXPECT_EQ(seasonAdjust(fromJuly, data, y, data_type::kMonthly), 2);
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{102, 103}));

    const DataMemory series = memoryOf({100, 100}, "Sales", 8, 1);
    EXPECT_EQ(seasonAdjust(fromJuly, series, y, data_type::kSeries), 2);
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{101, 102}));
}

}  // namespace
}  // namespace kv
