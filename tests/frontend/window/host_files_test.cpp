/*
 * Checks two helpers that depend on the host: the choice of the next screenshot name from the
 * files in a folder, and the reading of the local date and time. The clock test sets TZ itself, so
 * its result does not depend on where it runs.
 */
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "frontend/window/host_clock.h"
#include "frontend/window/screenshot_files.h"
#include "tests/support/scratch_folder.h"

namespace kv::frontend {
namespace {

using namespace std::chrono;

class ScreenshotNames : public pc::ScratchFolder {};

TEST_F(ScreenshotNames, AreTheFirstFreeNumber) {
    EXPECT_EQ(nextScreenshotPath(root()), root() / "SHOT0001.PNG");
    put("SHOT0001.PNG");
    put("SHOT0003.PNG");
    // The gap at 2 is filled before the number after 3 is used.
    EXPECT_EQ(nextScreenshotPath(root()), root() / "SHOT0002.PNG");
    put("SHOT0002.PNG");
    EXPECT_EQ(nextScreenshotPath(root()), root() / "SHOT0004.PNG");
}

// Runs with the process in a given time zone and puts the old one back.
class InTimeZone : public ::testing::Test {
protected:
    void use(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InTimeZone() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            // A variable that was not there before is removed again rather than left at the test's
            // zone.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Taken while the fixture is built, before a test calls use. The string is a copy, because
    // setenv may change the text getenv points to.
    std::optional<std::string> saved_ =
        getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(InTimeZone, TheClockReadsTheLocalDateAndTimeOfDay) {
    use("UTC0");
    const pc::ClockReading morning =
        localClockReading(sys_days{1990y / March / 8} + 9h + 30min + 15s + 500ms);
    EXPECT_EQ(morning.year, 1990);
    EXPECT_EQ(morning.month, 3);
    EXPECT_EQ(morning.day, 8);
    EXPECT_DOUBLE_EQ(morning.secondsSinceMidnight, 9 * 3600 + 30 * 60 + 15.5);

    // Two hours east of UTC, late on 28 February is already 29 February.
    use("EET-2");
    // 23:00 UTC plus two hours is 01:00, so 3600 seconds of the new day have passed.
    const pc::ClockReading leapDay = localClockReading(sys_days{2024y / February / 28} + 23h);
    EXPECT_EQ(leapDay.month, 2);
    EXPECT_EQ(leapDay.day, 29);
    EXPECT_DOUBLE_EQ(leapDay.secondsSinceMidnight, 3600);
}

}  // namespace
}  // namespace kv::frontend
