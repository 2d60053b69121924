// A run of random keys through the suite: whatever a user types, it neither crashes nor hangs.
// scripts/random_run.sh makes the long runs; a seed one of them found a fault with belongs in
// the table below.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tests/suite/whole_program/run_kelvantor.h"
#include "tests/support/scratch_folder.h"
#include "tools/random_key_script.h"

namespace kv {
namespace {

struct RandomRun {
    std::uint32_t seed;
    int keys;
};

class RandomKeys : public pc::ScratchFolder, public ::testing::WithParamInterface<RandomRun> {};

TEST_P(RandomKeys, EndWithTheScriptAndNothingOnStandardError) {
    const std::string script = tools::randomKeyScript(GetParam().seed, GetParam().keys);
    const ProcessResult run = runHeadless(root(), put("keys.txt", script), {"--time-limit", "600"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, ::testing::Values(RandomRun{29, 3000}),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

}  // namespace
}  // namespace kv
