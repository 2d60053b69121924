#pragma once

#include "pc/devices/clock.h"

namespace kv {

// A clock that moves only when told to, so a scripted run takes no real time and gives the
// same readings every time.
class VirtualClock {
public:
    // A fixed first reading, so dates and times a run shows are the same on every run.
    static constexpr pc::ClockReading kStart{1990, 3, 8, 9 * 3600.0};

    explicit VirtualClock(pc::ClockReading start = kStart) : reading_(start) {}

    // Lets `seconds` pass, turning the date over at midnight.  Negative times are ignored.
    void advance(double seconds);
    const pc::ClockReading& reading() const { return reading_; }

private:
    void nextDay();

    pc::ClockReading reading_;
};

}  // namespace kv
