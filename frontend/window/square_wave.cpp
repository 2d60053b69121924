/*
 * Turns a tone's frequency and length into 16-bit samples by stepping a phase that outlives the
 * call.
 */
#include "frontend/window/square_wave.h"

#include <algorithm>
#include <cmath>

namespace kv::frontend {

std::vector<std::int16_t> SquareWave::samples(double frequency, double seconds) {
    const auto count = static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate_));
    std::vector<std::int16_t> out(count, 0);
    // The negated range also catches a NaN frequency; the early return leaves phase_ where it was.
    if (!(frequency > 0 && frequency < sampleRate_ / 2.0)) return out;
    const double step = frequency / sampleRate_;
    for (std::int16_t& sample : out) {
        sample = phase_ < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
        phase_ += step;
        phase_ -= std::floor(phase_);
    }
    return out;
}

}  // namespace kv::frontend
