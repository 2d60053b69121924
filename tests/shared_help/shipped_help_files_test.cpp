// The help notes the suite ships: one for every topic of the graphing program, in the form
// the viewer reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kv {
namespace {

TEST(ShippedHelpFiles, EveryGraphTopicHasNotesThatFitTheScreen) {
    // The fixtures folder of this test folder is tests/shared_help/fixtures.
    const std::filesystem::path folder =
        std::filesystem::path(KV_FIXTURES).parent_path().parent_path().parent_path() / "assets" /
        "help";
    for (const char* stem : {"I", "A", "DRI", "F", "G", "K", "M", "P", "GP", "S"}) {
        std::ifstream file(folder / (std::string(stem) + ".KVH"), std::ios::binary);
        ASSERT_TRUE(file) << stem;
        const std::string notes{std::istreambuf_iterator<char>(file), {}};
        ASSERT_FALSE(notes.empty()) << stem;
        EXPECT_NE(notes.front(), ' ') << stem << " starts with its heading";
        std::size_t start = 0;
        for (std::size_t end; (end = notes.find('\n', start)) != std::string::npos;
             start = end + 1) {
            ASSERT_GT(end, start) << stem << ": a line ends in CR LF";
            EXPECT_EQ(notes[end - 1], '\r') << stem;
            EXPECT_LE(end - 1 - start, 80U) << stem << ": " << notes.substr(start, end - start);
        }
        EXPECT_EQ(start, notes.size()) << stem << ": the last line is ended too";
    }
}

}  // namespace
}  // namespace kv
