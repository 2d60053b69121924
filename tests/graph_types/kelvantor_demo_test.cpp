// The README's headless demo and the shipped samples: the built executable loads each sample
// and draws it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/suite/whole_program/run_kelvantor.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace kv {
namespace {

class KelvantorDemoRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(KV_BINARY_DIR) + "/suite/kelvantor")) {
            GTEST_SKIP() << "kelvantor is not built";
        }
    }

    // Runs the keys with the samples on drive S and gives the 25 rows of the screen.
    std::vector<std::string> rowsAfter(const std::filesystem::path& keys) {
        const ProcessResult result =
            runHeadless(folder.path(), keys, {"--drive", "S=" + (assets / "samples").string()});
        EXPECT_EQ(result.status, 0) << result.err;
        std::ifstream screen(folder / "screen.txt");
        std::vector<std::string> rows;
        for (std::string row; std::getline(screen, row);) rows.push_back(row);
        rows.resize(25);
        return rows;
    }

    const std::filesystem::path assets = std::filesystem::path(KV_BINARY_DIR) / "assets";
    test::TempFolder folder;
};

TEST_F(KelvantorDemoRun, TheDemoDrawsThreeColumnSeriesAndTheirMeanFromASample) {
    const std::vector<std::string> rows = rowsAfter(assets / "demo.keys");
    // The legend along row 24, under the month and year labels: each title after its sample.
    const std::string& legend = rows[23];
    ASSERT_NE(legend.find("North"), std::string::npos) << legend;
    EXPECT_EQ(legend.substr(legend.find("North")), "North    South    West    Mean");
}

TEST_F(KelvantorDemoRun, EverySampleLoadsWholeAndDraws) {
    struct Case {
        const char* keys;
        const char* status;  // on the status line: points, file and data type
        const char* title;   // the first series' title, on row 4
    };
    for (const Case c : {Case{"FLS:SALES{Enter}GLL", "12 File:SALES M", "North"},
                         Case{"FLS:SHARES{Enter}GHP", "20 File:SHARES S", "High"},
                         Case{"FLS:YEARS{Enter}GS", "10 File:YEARS S", "Turnover"},
                         Case{"FLS:MARKETS{Enter}GD0", "6 File:MARKETS O", "Profit"}}) {
        std::ofstream(folder / "keys.txt") << c.keys;
        const std::vector<std::string> rows = rowsAfter(folder / "keys.txt");
        EXPECT_NE(rows[24].find(c.status), std::string::npos) << rows[24];
        EXPECT_EQ(rows[3], std::string(12, ' ') + c.title) << c.keys;
    }
}

}  // namespace
}  // namespace kv
