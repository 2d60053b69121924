// Macros in the built executable: `--macro NAME` plays at the start, and a recorded session
// played back leaves the same screen and files as typing it did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/graph/graph_rig.h"
#include "tests/suite/whole_program/run_kelvantor.h"

extern char** environ;

namespace kv {
namespace {

class GraphMacroRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(KV_BINARY_DIR) + "/suite/kelvantor")) {
            GTEST_SKIP() << "kelvantor is not built";
        }
    }

    // A headless run in `folder` that types `keys` and leaves screen.txt and screen.png.
    static ProcessResult run(const test::TempFolder& folder, const std::string& keys,
                             const std::vector<std::string>& more = {}) {
        folder.write("keys.txt", keys);
        std::vector<std::string> arguments{"--screenshot", (folder / "screen.png").string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return runHeadless(folder.path(), folder / "keys.txt", arguments);
    }

    static std::string readFixture(std::string_view name) {
        std::ifstream file(std::filesystem::path(KV_FIXTURES) / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static std::string firstRow(const test::TempFolder& folder) {
        const std::string text = folder.read("screen.txt");
        return text.substr(0, text.find('\n'));
    }
};

TEST_F(GraphMacroRun, TheMacroNamedOnTheCommandLinePlaysAtTheStart) {
    test::TempFolder folder;
    folder.write("AUTO.KVM", "=S;PIC;\r\n");

    const ProcessResult result = run(folder, "", {"--macro", "AUTO"});

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "PIC.GEB")) << "the picture the macro saved";
    EXPECT_TRUE(test::showsMainPrompt(firstRow(folder))) << firstRow(folder);
}

TEST_F(GraphMacroRun, PlayingARecordedSessionLeavesTheScreenAndFilesOfTypingIt) {
    // Grid lines of pattern 2, a shadow frame, and the picture saved under a typed name.
    test::TempFolder typed;
    const ProcessResult recording = run(typed, "RCGGL2GFS=SPIC{Enter}RSESSION{Enter}");
    ASSERT_EQ(recording.status, 0) << recording.err;

    test::TempFolder played;
    played.write("SESSION.KVM", typed.read("SESSION.KVM"));
    const ProcessResult playing = run(played, "", {"--macro", "SESSION"});
    ASSERT_EQ(playing.status, 0) << playing.err;

    EXPECT_EQ(typed.read("SESSION.KVM"), "GGL2GFS=S;PIC;\r\n\r\n");
    EXPECT_EQ(played.read("screen.txt"), typed.read("screen.txt"));
    EXPECT_TRUE(played.read("screen.png") == typed.read("screen.png"))
        << "the screenshots differ in their pixels";
    // The saved pictures agree above the status row: a playing macro runs at information
    // level 2, without the status line that the user's level 0 shows there.
    constexpr std::size_t kHeaderBytes = 7, kAboveStatusRow = kHeaderBytes + 80 * 24 * 14;
    for (const char* plane : {"PIC.GEB", "PIC.GEG", "PIC.GER", "PIC.GEI"}) {
        ASSERT_EQ(typed.read(plane).size(), kHeaderBytes + 80 * 350) << plane;
        EXPECT_TRUE(played.read(plane).substr(0, kAboveStatusRow) ==
                    typed.read(plane).substr(0, kAboveStatusRow))
            << plane << " differs";
    }
}

TEST_F(GraphMacroRun, AMacroStopsAtAFileItCannotLoadAndSavesNothingOverTheOldFile) {
    test::TempFolder folder;
    const std::string sales = readFixture("SALES.KVD");
    folder.write("SALES.KVD", sales);
    folder.write("BAD.KVM", "FL;NOPE;FS;SALES;\r\n");

    const ProcessResult result = run(folder, "{Enter}", {"--macro", "BAD"});

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(folder.read("SALES.KVD"), sales);
    EXPECT_TRUE(test::showsMainPrompt(firstRow(folder))) << firstRow(folder);
}

TEST_F(GraphMacroRun, EscInTheListingOfAStoppedRecordingKeepsTheLastMacrosFile) {
    test::TempFolder folder;
    folder.write("M1.KVM", "V0\r\n");

    const ProcessResult result = run(folder, "FMM1{Enter}RCVxR{Down}{Esc}{Esc}{Enter}");

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(folder.read("M1.KVM"), "V0\r\n");
}

// A macro that starts itself or jumps back to its start never waits for the user, yet Esc in
// the script stops it, as Esc typed while a macro plays does.  The time limit only keeps a
// failure of this test from hanging the run.
TEST_F(GraphMacroRun, EscInTheScriptStopsAMacroThatNeverWaits) {
    for (const char* macro : {"FM;SELF;", "J;0;"}) {
        test::TempFolder folder;
        folder.write("SELF.KVM", std::string(macro) + "\r\n");

        const ProcessResult result =
            run(folder, "{Esc}", {"--macro", "SELF", "--time-limit", "60"});

        ASSERT_EQ(result.status, 0) << macro << ": " << result.err;
        EXPECT_TRUE(test::showsMainPrompt(firstRow(folder))) << macro << ": " << firstRow(folder);
    }
}

TEST_F(GraphMacroRun, ARunThatNeverWaitsEndsAtItsTimeLimitWithStatus3) {
    test::TempFolder folder;
    folder.write("SELF.KVM", "FM;SELF;\r\n");

    const ProcessResult result = run(folder, "", {"--macro", "SELF", "--time-limit", "1"});

    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "kelvantor: time limit of 1 seconds reached\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "screen.txt")) << "the outputs are written";
}

}  // namespace
}  // namespace kv
