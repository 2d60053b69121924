// The built executable: a headless run shows the graphing program and quits with Q, Y.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/graph/graph_rig.h"
#include "tests/suite/whole_program/run_kelvantor.h"

extern char** environ;

namespace kv {
namespace {

class KelvantorGraphRun : public ::testing::Test {
protected:
    // GTEST_SKIP in SetUp keeps the test body from running, so a build without the executable
    // reports skipped tests and not failed ones.
    void SetUp() override {
        if (!std::filesystem::exists(std::string(KV_BINARY_DIR) + "/suite/kelvantor")) {
            GTEST_SKIP() << "kelvantor is not built";
        }
    }

    // Each call replaces keys.txt but works in the same folder, so what one run leaves there,
    // above all TFR.KVZ, is input to the next run of the same test.
    ProcessResult run(const std::string& keys, const std::vector<std::string>& more = {}) {
        folder.write("keys.txt", keys);
        return runHeadless(folder.path(), folder / "keys.txt", more);
    }

    // Reads the screen.txt of the latest run, so run must come first. A text without a line end
    // comes back whole, because find then gives npos.
    std::string firstRow() {
        const std::string text = folder.read("screen.txt");
        return text.substr(0, text.find('\n'));
    }

    test::TempFolder folder;
};

TEST_F(KelvantorGraphRun, StartsTheGraphingProgramAtItsMainPrompt) {
    const ProcessResult result = run("");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(test::showsMainPrompt(firstRow())) << firstRow();
}

TEST_F(KelvantorGraphRun, QThenYEndsTheRunAndWritesTheSettingsFile) {
    struct Case {
        const char* screen;
        const char* items;
    };
    for (const Case c : {Case{"ega", "0,0,639,80,"}, Case{"cga320", "0,0,319,40,"}}) {
        // Without this the cga320 case would start from the file the ega case left, and not from
        // an empty folder.
        std::filesystem::remove(folder / "TFR.KVZ");
        const ProcessResult result = run("Q{Enter}QY", {"--screen", c.screen});
        ASSERT_EQ(result.status, 0) << result.err;
        const std::string file = folder.read("TFR.KVZ");
        EXPECT_TRUE(file.starts_with(c.items)) << c.screen << ": " << file;
        // The file is one record of 30 items, hence 29 commas. The count holds only while no
        // quoted item has a comma inside it.
        EXPECT_EQ(std::count(file.begin(), file.end(), ','), 29) << file;
        EXPECT_EQ(firstRow(), "") << "the screen is cleared at the end";
    }
}

TEST_F(KelvantorGraphRun, ASettingsFileFromAnotherScreenIsFittedToThisOne) {
    // No keys are needed here: the start alone writes TFR.KVZ, now with width 319 and 40 columns,
    // which the ega run then finds.
    ASSERT_EQ(run("", {"--screen", "cga320"}).status, 0);
    const ProcessResult result = run("FLX", {"--screen", "ega"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(firstRow().find("[Load]X"), std::string::npos) << firstRow();
}

// A settings file is outside input: whatever it holds, the suite starts, and the quit writes
// a file of sound items in place of the bad ones.
TEST_F(KelvantorGraphRun, ABadSettingsFileStartsTheSuiteAndTheQuitWritesASoundOne) {
    // The whole file is compared, line end included, so both cases must end in exactly these 30
    // items. The first case differs from them only in item 26, which is 16 where 15 is the highest
    // EGA colour; the second breaks off inside the quoted sixth item.
    const std::string sound =
        "0,0,639,80,15,\"\",1,48,0,15,0,0,0,0,0,5,15,0,\"0\",\"\",\"\","
        "\"\",\"\",\"A\",0,15,23,30,\"Days----\",\"\"\r\n";
    struct Case {
        const char* name;
        const char* file;
    };
    for (const Case c : {Case{"egaForeground16",
                              "0,0,639,80,15,\"\",1,48,0,15,0,0,0,0,0,5,15,0,\"0\",\"\",\"\","
                              "\"\",\"\",\"A\",0,16,23,30,\"Days----\",\"\"\r\n"},
                         Case{"unclosedDrive", "0,0,639,80,15,\"A:\r\n"}}) {
        folder.write("TFR.KVZ", c.file);
        const ProcessResult result = run("Q{Enter}QY");
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
        EXPECT_EQ(folder.read("TFR.KVZ"), sound) << c.name;
    }
}

TEST_F(KelvantorGraphRun, AFolderNamedLikeTheSettingsFileLeavesTheStartToTheDefaults) {
    // A directory of that name exists but can be neither read nor written as a file, so the start
    // has to get by without stored settings.
    std::filesystem::create_directory(folder / "TFR.KVZ");
    const ProcessResult result = run("");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(test::showsMainPrompt(firstRow())) << firstRow();
}

TEST_F(KelvantorGraphRun, TheStoredMonochromeAndCgaModeLastUntilAnOptionSetsThem) {
    struct Case {
        std::vector<std::string> first, second;
        const char* items;
    };
    // Each row gives the options of two runs and the items the second leaves. Item 2 is the
    // monochrome setting, items 3 and 4 the width and columns. Plain "cga" keeps a stored 319,40,
    // while "cga640" replaces it by 639,80.
    for (const Case& c : {Case{{"--mono"}, {}, "0,1,639,80,"},
                          Case{{"--screen", "cga320"}, {"--screen", "cga"}, "0,0,319,40,"},
                          Case{{"--screen", "cga320"}, {"--screen", "cga640"}, "0,0,639,80,"},
                          Case{{}, {"--screen", "cga"}, "0,0,639,80,"}}) {
        std::filesystem::remove(folder / "TFR.KVZ");
        // This run only has to start, since that stores the settings the second run is judged by.
        ASSERT_EQ(run("", c.first).status, 0);
        const ProcessResult result = run("Q{Enter}QY", c.second);
        ASSERT_EQ(result.status, 0) << result.err;
        const std::string file = folder.read("TFR.KVZ");
        EXPECT_TRUE(file.starts_with(c.items)) << ::testing::PrintToString(c.second) << file;
    }
}

TEST_F(KelvantorGraphRun, VShowsTheVersionAndAnUnknownKeySoundsOneTone) {
    // Z comes before V so that the version text is the last thing put on row 1 when the run ends.
    const ProcessResult result =
        run("ZV", {"--tones", (folder / "tones.txt").string(), "--screen", "cga320"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(firstRow(), "V2.9  8-March-1990 <Ent>");
    const std::string tones = folder.read("tones.txt");
    EXPECT_EQ(std::count(tones.begin(), tones.end(), '\n'), 2) << tones;
    // The leading line end means the match cannot be the first line, and with two lines in all the
    // tone must be the second.
    EXPECT_NE(tones.find("\n3000 0.1\n"), std::string::npos) << tones;
}

// Smoothing 10, 20, 30, 40 by .5 gives 10, 15, 22.5, 31.25; their 2-period moving average is
// 12.5, 18.75, 26.87 from February; the line through those has slope 7.185 and intercept
// 5.00333, and runs on for 70 points to the right edge: 12.18, 19.37, 26.55, ... 507.95.
TEST_F(KelvantorGraphRun, SmoothAverageAndTrendSaveTheNumbersWorkedOutByHand) {
    std::string data = "1,90,4,112\r\nSales\r\n\r\n10\r\n20\r\n30\r\n40\r\n";
    // A data file holds twelve blocks, one for each memory from 0 to 11. Only the first has
    // points, so eleven empty ones follow.
    for (int block = 1; block < 12; ++block) data += "0,0,0,112\r\n\r\n\r\n";
    folder.write("DATA.KVD", data);
    // The order matters, as each step works on the result of the one before. File names are typed
    // without the .KVD ending that the files on disk carry.
    const ProcessResult result = run("FLDATA{Enter}SSN.5{Enter}SM2{Enter}STN{Enter}FSOUT{Enter}");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string saved = folder.read("OUT.KVD");
    // The block starts in month 2 of 90 with 70 points. Values are cut, not rounded, to two
    // decimals: 5.00333 + 7.185 is 12.188 and is saved as 12.18.
    EXPECT_TRUE(
        saved.starts_with("2,90,70,112\r\nTrend\r\n\r\n12.18\r\n19.37\r\n26.55\r\n"
                          "33.74\r\n40.92\r\n48.11\r\n"))
        << saved.substr(0, 80);
    // Point 70 is 5.00333 + 70 * 7.185 = 507.953. The header of the next, empty block right after
    // it proves that no further point was saved.
    EXPECT_NE(saved.find("\r\n500.76\r\n507.95\r\n0,0,0,112\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kv
