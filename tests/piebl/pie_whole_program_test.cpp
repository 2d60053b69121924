// The built executable: Graph P charts a data file's memory as a pie and the graphing program
// comes back over it; --plotter writes the same chart to the plot file.
#include <gtest/gtest.h>

#include <filesystem>

#include "pc/files/text_files.h"
#include "tests/suite/whole_program/run_kelvantor.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace kv {
namespace {

TEST(PieWholeProgram, ADataFilesPieWithLabelsLegendAndAPulledOutSegment) {
    if (!std::filesystem::exists(std::string(KV_BINARY_DIR) + "/suite/kelvantor")) {
        GTEST_SKIP() << "kelvantor is not built";
    }
    test::TempFolder folder;
    folder.write("REGIONS.KVD", pc::readFileBytes(std::string(KV_FIXTURES) + "/REGIONS.KVD"));
    // Load, Graph P, a pie of memory 0 with its five points, segment 2 pulled out, values and
    // percentages.
    folder.write("keys.txt", "FLREGIONS.KVD{Enter}GPP{Enter}{Enter}2{Enter}{Enter}{Enter}");
    const ProcessResult result =
        runHeadless(folder.path(), folder / "keys.txt",
                    {"--plotter", "PIE.KVG", "--screenshot", (folder / "pie.png").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string screen = folder.read("screen.txt");
    EXPECT_NE(screen.find("Alter Draw File"), std::string::npos) << "back at the graph\n" << screen;
    for (const char* shown : {"North", "South", "East", "West", "Centre", "Sales 1990"}) {
        EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
    }
    const std::string plot = folder.read("PIE.KVG");
    EXPECT_NE(plot.find("LBNorth\t"), std::string::npos);
    EXPECT_NE(plot.find("LB 40%\t"), std::string::npos);
    EXPECT_NE(plot.find("LBSales 1990\t"), std::string::npos);
}

TEST(PieWholeProgram, GraphColumnsBlocksHandsTheValueScaleToTheBlockChart) {
    if (!std::filesystem::exists(std::string(KV_BINARY_DIR) + "/suite/kelvantor")) {
        GTEST_SKIP() << "kelvantor is not built";
    }
    test::TempFolder folder;
    folder.write("REGIONS.KVD", pc::readFileBytes(std::string(KV_FIXTURES) + "/REGIONS.KVD"));
    folder.write("keys.txt", "FLREGIONS.KVD{Enter}GCB1{Enter}");
    const ProcessResult result = runHeadless(folder.path(), folder / "keys.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string screen = folder.read("screen.txt");
    EXPECT_EQ(screen.find("no step"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Must be"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Alter Draw File"), std::string::npos) << screen;
}

}  // namespace
}  // namespace kv
