/*
 * Turns a clock reading into time and date texts and into timer ticks. The time text drops the
 * fraction of a second and stays within the day, while the tick count keeps the fraction and is
 * not clamped.
 */
#include "pc/devices/clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kv::pc {

namespace {
constexpr int kSecondsPerDay = 24 * 60 * 60;

// Whole seconds of the day; a reading outside the day is held at its ends.
int wholeSeconds(const ClockReading& reading) {
    const double seconds = std::floor(reading.secondsSinceMidnight);
    return static_cast<int>(std::clamp(seconds, 0.0, double{kSecondsPerDay - 1}));
}
}  // namespace

std::string timeText(const ClockReading& reading) {
    const int seconds = wholeSeconds(reading);
    char text[40];
    // 3725 seconds give 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, so "01:02:05".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

std::string dateText(const ClockReading& reading) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", reading.month, reading.day, reading.year);
    return text;
}

double ticksSinceMidnight(const ClockReading& reading) {
    return reading.secondsSinceMidnight * kTicksPerSecond;
}

}  // namespace kv::pc
