/*
 * Plays tones by queueing square-wave samples on an SDL audio device. The constructor opens the
 * device and then builds the generator; if audio cannot start, no generator exists and play does
 * nothing.
 */
#include "frontend/window/speaker_output.h"

#include <algorithm>
#include <cmath>

namespace kv::frontend {

namespace {
constexpr int kSampleRate = 44100;
// A short device buffer keeps the delay between a tone's request and its sound small.
constexpr Uint16 kBufferSamples = 1024;
}  // namespace

std::vector<std::int16_t> SquareWave::samples(double frequency, double seconds) {
    const auto count = static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate_));
    std::vector<std::int16_t> out(count, 0);
    // Zero, negative, NaN and too-high frequencies give silence of the full length.
    if (!(frequency > 0 && frequency < sampleRate_ / 2.0)) return out;
    const double step = frequency / sampleRate_;
    for (std::int16_t& sample : out) {
        sample = phase_ < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
        phase_ += step;
        // The phase stays below 1 and carries over to the next call. At 44100 Hz, a 441 Hz tone
        // advances it 0.01 a sample: about 50 samples high, 50 low.
        phase_ -= std::floor(phase_);
    }
    return out;
}

SpeakerOutput::SpeakerOutput() {
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystemStarted_) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return;
    // The device may grant another rate than the one wanted; using that one keeps pitch and length
    // right.
    wave_.emplace(obtained.freq);
    SDL_PauseAudioDevice(device_, 0);
}

SpeakerOutput::~SpeakerOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SpeakerOutput::play(double frequency, double seconds) {
    if (!wave_) return;
    const std::vector<std::int16_t> samples = wave_->samples(frequency, seconds);
    SDL_QueueAudio(device_, samples.data(),
                   static_cast<Uint32>(samples.size() * sizeof samples[0]));
}

}  // namespace kv::frontend
