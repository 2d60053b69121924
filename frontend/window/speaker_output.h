#pragma once

#include <optional>

#include <SDL.h>

#include "frontend/window/square_wave.h"

namespace kv::frontend {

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
