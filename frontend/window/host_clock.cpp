/*
 * Splits a time point into whole seconds, which the C library turns into local time, and a
 * fraction that is added back.
 */
#include "frontend/window/host_clock.h"

#include <ctime>

namespace kv::frontend {

pc::ClockReading localClockReading(std::chrono::system_clock::time_point when) {
    // Rounding down, even before 1970, keeps the fraction from going negative.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(when);
    const std::time_t time = std::chrono::system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    const double fraction = std::chrono::duration<double>(when - wholeSeconds).count();
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction};
}

}  // namespace kv::frontend
