/*
 * Sounds three signals through a machine whose fake front end keeps a record, then compares that
 * record: the signals come out back to back as five tones, none merged or reordered.
 */
#include "shared/program/tones.h"

#include <gtest/gtest.h>

#include "tests/support/fake_front_end.h"

namespace kv {
namespace {

TEST(TonesTest, ASignalSoundsItsTonesInOrder) {
    test::FakeFrontEnd frontEnd;
    pc::MachineConfig config;
    config.directory = std::filesystem::temp_directory_path();
    pc::Machine machine(config, frontEnd);

    sound(machine, tones::kRefusedKey);
    sound(machine, tones::kErrorBeep);
    sound(machine, tones::kFileError);

    using Sounded = test::FakeFrontEnd::Sounded;
    EXPECT_EQ(
        frontEnd.tones,
        (std::vector<Sounded>{{3000, 0.1}, {4000, 0.1}, {2000, 0.1}, {5000, 0.9}, {1000, 0.9}}));
}

}  // namespace
}  // namespace kv
