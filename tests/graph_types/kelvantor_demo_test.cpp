// The README's headless demo: the built executable loads a shipped sample and draws it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/suite/whole_program/run_kelvantor.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace kv {
namespace {

TEST(KelvantorDemoRun, TheDemoDrawsThreeColumnSeriesAndTheirMeanFromASample) {
    const std::filesystem::path assets = std::filesystem::path(KV_BINARY_DIR) / "assets";
    if (!std::filesystem::exists(std::string(KV_BINARY_DIR) + "/suite/kelvantor")) {
        GTEST_SKIP() << "kelvantor is not built";
    }
    test::TempFolder folder;
    const ProcessResult result = runHeadless(folder.path(), assets / "demo.keys",
                                             {"--drive", "S=" + (assets / "samples").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    std::ifstream screen(folder / "screen.txt");
    std::string row;
    for (int i = 1; i <= 23; ++i) std::getline(screen, row);
    // The legend along row 23: each title after its sample.
    EXPECT_EQ(row.substr(row.find("North")), "North    South    West    Mean");
}

}  // namespace
}  // namespace kv
