#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

namespace kv::frontend {

// The speaker's square wave as 16-bit samples.  The phase runs on from one tone to the next,
// as the speaker's timer does, so tones played back to back join without a click.
class SquareWave {
public:
    // Loud enough to hear, well below full scale: the speaker was never loud.
    static constexpr std::int16_t kAmplitude = 6000;

    explicit SquareWave(int sampleRate) : sampleRate_(sampleRate) {}

    // `seconds` of a tone of `frequency` Hz.  A frequency the output cannot carry (zero, or
    // half the sample rate and above) gives silence of the same length.
    std::vector<std::int16_t> samples(double frequency, double seconds);

private:
    int sampleRate_;
    double phase_ = 0;  // in periods, 0 <= phase_ < 1; the first half of a period is high
};

// The host's sound output as the PC speaker.  Without an audio device it stays silent and
// everything else works as before; timing a tone is the caller's job either way.
class SpeakerOutput {
public:
    SpeakerOutput();
    ~SpeakerOutput();
    SpeakerOutput(const SpeakerOutput&) = delete;
    SpeakerOutput& operator=(const SpeakerOutput&) = delete;

    // Starts a tone of `frequency` Hz lasting `seconds` after whatever is still playing.
    void play(double frequency, double seconds);

private:
    bool subsystemStarted_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::optional<SquareWave> wave_;
};

}  // namespace kv::frontend
