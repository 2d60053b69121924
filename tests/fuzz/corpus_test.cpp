#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Runs the fuzz target over its seed corpus, so every ordinary test run checks the inputs a
// fuzzing run starts from (and any crash it found and someone added as a seed).
TEST(SeedCorpus, EveryInputRunsCleanly) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KV_CORPUS)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no seeds in " << KV_CORPUS;
}

}  // namespace
