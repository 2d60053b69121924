#include "frontend/common/tone_log.h"

#include <charconv>

namespace kv {

std::string plainDecimal(double value) {
    // Fixed notation keeps "1000000" from turning into "1e+06"; with no precision given the
    // digits are the shortest that read back as the same number.
    char digits[400];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return std::string(digits, result.ptr);
}

void ToneLoggingFrontEnd::tone(double frequency, double ticks) {
    log_ << plainDecimal(frequency) << ' ' << plainDecimal(ticks) << '\n';
    inner_.tone(frequency, ticks);
}

}  // namespace kv
