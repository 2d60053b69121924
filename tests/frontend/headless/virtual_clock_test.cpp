/*
 * Advances a clock by given seconds and checks the date and time it then reads, within a day and
 * across midnight, the ends of months and leap years.
 */
#include "frontend/headless/virtual_clock.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(VirtualClock, StartsAtAFixedMomentAndMovesOnlyWhenTold) {
    VirtualClock clock;
    EXPECT_EQ(pc::dateText(clock.reading()), "03-08-1990");
    EXPECT_EQ(pc::timeText(clock.reading()), "09:00:00");
    clock.advance(61.5);
    // 61.5 seconds after nine is 09:01:01.5, and the text drops the half.
    EXPECT_EQ(pc::timeText(clock.reading()), "09:01:01");
    // A negative step leaves the clock where it was.
    clock.advance(-100);
    EXPECT_DOUBLE_EQ(clock.reading().secondsSinceMidnight, 9 * 3600 + 61.5);
}

TEST(VirtualClock, TurnsTheDateOverAtMidnight) {
    struct Case {
        pc::ClockReading start;
        double seconds;
        int year, month, day;
        double secondsSinceMidnight;
    };
    constexpr double kDay = 86400;
    // A full day from midnight must give 0 seconds on the next date, not 86400 on the old one.
    // 1992 and 2000 have a 29 February, 1900 has none, and three days from 30 January lead to 2
    // February.
    const Case cases[] = {
        {{1990, 3, 8, kDay - 1}, 2, 1990, 3, 9, 1}, {{1990, 3, 31, kDay - 1}, 1, 1990, 4, 1, 0},
        {{1990, 12, 31, 0}, kDay, 1991, 1, 1, 0},   {{1992, 2, 28, 0}, kDay, 1992, 2, 29, 0},
        {{1990, 2, 28, 0}, kDay, 1990, 3, 1, 0},    {{1900, 2, 28, 0}, kDay, 1900, 3, 1, 0},
        {{2000, 2, 28, 0}, kDay, 2000, 2, 29, 0},   {{1990, 1, 30, 100}, 3 * kDay, 1990, 2, 2, 100},
    };
    for (const Case& c : cases) {
        VirtualClock clock(c.start);
        clock.advance(c.seconds);
        const pc::ClockReading& now = clock.reading();
        EXPECT_EQ(now.year, c.year) << pc::dateText(c.start);
        EXPECT_EQ(now.month, c.month) << pc::dateText(c.start);
        EXPECT_EQ(now.day, c.day) << pc::dateText(c.start);
        EXPECT_DOUBLE_EQ(now.secondsSinceMidnight, c.secondsSinceMidnight) << pc::dateText(c.start);
    }
}

}  // namespace
}  // namespace kv
