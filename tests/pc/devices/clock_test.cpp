/*
 * Fixed readings of year, month, day and seconds since midnight are turned into texts and ticks,
 * so no result depends on the real time.
 */
#include "pc/devices/clock.h"

#include <gtest/gtest.h>

namespace kv::pc {
namespace {

TEST(ClockTest, TimeAndDateTexts) {
    struct Case {
        ClockReading reading;
        const char* time;
        const char* date;
    };
    // Fractions of a second are cut, not rounded: 86399.5 stays 23:59:59, where rounding would
    // reach 24:00:00.
    const Case cases[] = {
        {{1990, 3, 8, 0}, "00:00:00", "03-08-1990"},
        {{2024, 12, 31, 13 * 3600 + 5 * 60 + 9.99}, "13:05:09", "12-31-2024"},
        {{1999, 1, 1, 86399.5}, "23:59:59", "01-01-1999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timeText(c.reading), c.time);
        EXPECT_EQ(dateText(c.reading), c.date);
    }
}

TEST(ClockTest, TicksRunEighteenPointTwoASecond) {
    EXPECT_DOUBLE_EQ(ticksSinceMidnight({1990, 1, 1, 0}), 0);
    EXPECT_DOUBLE_EQ(ticksSinceMidnight({1990, 1, 1, 10}), 182);
    // 3600 x 18.2 = 65520.
    EXPECT_DOUBLE_EQ(ticksSinceMidnight({1990, 1, 1, 3600}), 65520);
}

}  // namespace
}  // namespace kv::pc
