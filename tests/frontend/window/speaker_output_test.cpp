/*
 * Checks the samples of a square wave one by one: their number, their level and the point in the
 * cycle where the next tone takes over.
 */
#include "frontend/window/speaker_output.h"

#include <gtest/gtest.h>

namespace kv::frontend {
namespace {

constexpr std::int16_t H = SquareWave::kAmplitude;
constexpr std::int16_t L = -SquareWave::kAmplitude;

TEST(SquareWave, HasTheFrequencyAndTheLengthAskedFor) {
    // 1000 Hz at 8000 samples a second: four samples high, four low.
    SquareWave wave(8000);
    EXPECT_EQ(wave.samples(1000, 0.002),
              (std::vector<std::int16_t>{H, H, H, H, L, L, L, L, H, H, H, H, L, L, L, L}));
    EXPECT_EQ(wave.samples(2000, 0.001), (std::vector<std::int16_t>{H, H, L, L, H, H, L, L}));
}

TEST(SquareWave, RunsOnFromOneToneToTheNext) {
    SquareWave wave(8000);
    EXPECT_EQ(wave.samples(1000, 0.0005), (std::vector<std::int16_t>{H, H, H, H}));
    // The first call ended after the high half, so this one begins low. 0.00075 seconds at 8000
    // samples a second are 6 samples.
    EXPECT_EQ(wave.samples(1000, 0.00075), (std::vector<std::int16_t>{L, L, L, L, H, H}));
}

TEST(SquareWave, FrequenciesTheOutputCannotCarryAreSilenceOfTheSameLength) {
    SquareWave wave(8000);
    EXPECT_EQ(wave.samples(0, 0.001), std::vector<std::int16_t>(8, 0));
    EXPECT_EQ(wave.samples(-50, 0.001), std::vector<std::int16_t>(8, 0));
    // 4000 Hz is half the sample rate and already counts as too high.
    EXPECT_EQ(wave.samples(4000, 0.001), std::vector<std::int16_t>(8, 0));
    EXPECT_TRUE(wave.samples(1000, -1).empty());
}

}  // namespace
}  // namespace kv::frontend
