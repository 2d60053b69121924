/*
 * Checks the low, high, total, mean, deviation and X/Y correlation of a memory, and the range of
 * points they are taken from. Small memories from the fixture go straight into memoryStatistics
 * with a window, or sit in a SharedState whose settings choose the X values and the window.
 * Expected figures follow the rounding rules, which cut digits off instead of rounding to the
 * nearest.
 */
#include <gtest/gtest.h>

#include "graph/statistics/memory_statistics.h"
#include "memory_fixture.h"
#include "shared/data/data_types.h"

namespace kv {
namespace {

TEST(MemoryStatistics, EdgeCasesOfTheRoundingRules) {
    struct Case {
        const char* name;
        DataMemory memory;
        MemoryStatistics expected;
    };
    // In the first case the squared distances from the mean 5 add up to 32, and 32 / 8 = 4 gives
    // the deviation 2; dividing by 7 would not. For 1, 2, 3 the root of 2 / 3 is 0.816, cut to
    // 0.81. Series with no spread left expect the deviation 1, not 0.
    const Case cases[] = {
        {"population deviation", memoryOf({2, 4, 4, 4, 5, 5, 7, 9}), {2, 9, 40, 5, 2, 0.92F}},
        {"X is the point number", memoryOf({1, 2, 3}), {1, 3, 6, 2, 0.81F, 1}},
        {"constant series", memoryOf({5, 5, 5, 5}), {5, 5, 20, 5, 1, 0}},
        // The mean is cut downwards, so its square exceeds the mean square of the values.
        {"negative constant",
         memoryOf({-2.345F, -2.345F, -2.345F}),
         {-2.345F, -2.345F, -7.035F, -2.35F, 1, 0.01F}},
        {"total too small to cut",
         memoryOf({0.0456F, 0.1234F}),
         {0.0456F, 0.1234F, 0.169F, 0.08F, 0.04F, 1}},
        {"means near 0 keep their digits",
         memoryOf({0.004F, 0.006F}),
         {0.004F, 0.006F, 0.01F, 0.005F, 1, 0}},
        {"empty memory", memoryOf({}), {}},
    };
    for (const Case& c : cases) {
        const MemoryStatistics s = memoryStatistics(c.memory, {});
        EXPECT_FLOAT_EQ(s.low, c.expected.low) << c.name;
        EXPECT_FLOAT_EQ(s.high, c.expected.high) << c.name;
        EXPECT_FLOAT_EQ(s.total, c.expected.total) << c.name;
        EXPECT_FLOAT_EQ(s.mean, c.expected.mean) << c.name;
        EXPECT_FLOAT_EQ(s.sDev, c.expected.sDev) << c.name;
        EXPECT_FLOAT_EQ(s.xyCor, c.expected.xyCor) << c.name;
    }
}

TEST(MemoryStatistics, ANegativeMeanIsShownCutDownwards) {
    const MemoryStatistics s = memoryStatistics(memoryOf({-2.345F, -2.345F}), {});
    EXPECT_EQ(signedText(s.mean), "-2.35");
}

// The first point is the pan plus 1 and the last is the pan plus the zoom, held to the count: zoom
// 10 and pan 5 give 6 to 15. A pan of 30 over 20 points gives 21 to 20, a range of size 0.
TEST(MemoryStatistics, TheWindowIsHeldInsideTheMemory) {
    struct Case {
        const char* name;
        StatisticsWindow window;
        int first;
        int last;
    };
    const Case cases[] = {
        {"zoom 10 pan 5", {10, 5}, 6, 15},
        {"no zoom: all after the pan", {0, 5}, 6, 20},
        {"zoom beyond the window limit", {73, 5}, 6, 20},
        {"zoom past the last point", {10, 15}, 16, 20},
        {"pan past the last point", {10, 30}, 21, 20},
        {"negative pan", {4, -3}, 1, 4},
    };
    // Each value equals its point number, so the low, high and mean follow from the range alone:
    // points 6 to 15 have the mean 10.5.
    DataMemory memory;
    for (int i = 1; i <= 20; ++i)
        memory.values[static_cast<std::size_t>(i)] = static_cast<Single>(i);
    memory.count = 20;
    for (const Case& c : cases) {
        const PointRange points = statisticsPoints(memory, c.window);
        EXPECT_EQ(points.first, c.first) << c.name;
        EXPECT_EQ(points.last, c.last) << c.name;
        const MemoryStatistics s = memoryStatistics(memory, c.window);
        if (points.size() == 0) {
            EXPECT_EQ(s, MemoryStatistics{}) << c.name;
        } else {
            EXPECT_FLOAT_EQ(s.low, static_cast<Single>(c.first)) << c.name;
            EXPECT_FLOAT_EQ(s.high, static_cast<Single>(c.last)) << c.name;
            EXPECT_FLOAT_EQ(s.mean, (c.first + c.last) / Single{2}) << c.name;
        }
    }
}

// Memory 0 rises while memory 1 falls, so their correlation is -1. Memory 1 set against itself
// would give 1; the -1 shows that point numbers stand in for X.
TEST(MemoryStatistics, OtherDataTakeXFromTheXMemoryButNotForTheXMemoryItself) {
    SharedState state;
    state.dataType = data_type::kOther;
    state.settingNumbers[number_setting::kYMemory] = 0;
    state.settingNumbers[number_setting::kXMemory] = 1;
    state.bank.memories[0] = memoryOf({1, 2, 3});
    state.bank.memories[1] = memoryOf({30, 20, 10});
    EXPECT_FLOAT_EQ(memoryStatistics(state, 0).xyCor, -1);
    EXPECT_FLOAT_EQ(memoryStatistics(state, 1).xyCor, -1);  // X is its point number

    state.dataType = data_type::kMonthly;
    EXPECT_FLOAT_EQ(memoryStatistics(state, 0).xyCor, 1);

    // Zoom 2 after pan 1 leaves points 2 and 3, whose total is 2 + 3 = 5.
    state.settingNumbers[number_setting::kZoomWindow] = 2;
    state.panOffset = 1;
    EXPECT_FLOAT_EQ(memoryStatistics(state, 0).total, 5);
}

}  // namespace
}  // namespace kv
