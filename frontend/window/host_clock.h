#pragma once

#include <chrono>

#include "pc/devices/clock.h"

namespace kv::frontend {

// The host's local date and time of day as the PC clock reads them.
pc::ClockReading localClockReading(std::chrono::system_clock::time_point when);

}  // namespace kv::frontend
