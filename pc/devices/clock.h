#pragma once

#include <string>

namespace kv::pc {

// The timer ticks 18.2 times a second; durations of tones and waits are given in ticks.
inline constexpr double kTicksPerSecond = 18.2;

// A reading of the clock: the date and the time of day.
struct ClockReading {
    int year = 1990;
    int month = 1;
    int day = 1;
    double secondsSinceMidnight = 0;
};

std::string timeText(const ClockReading& reading);  // "HH:MM:SS"
std::string dateText(const ClockReading& reading);  // "MM-DD-YYYY"
double ticksSinceMidnight(const ClockReading& reading);

}  // namespace kv::pc
