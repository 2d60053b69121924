// The built executable: from a graph into the drawing program, a frame and a circle drawn
// with keys, the picture saved, and back to the graph with the picture still on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/suite/whole_program/run_kelvantor.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace kv {
namespace {

constexpr std::size_t kHeader = 7;
constexpr std::size_t kRowBytes = 80;
// The rows between the prompt rows and the status row of the 350-line screen.
constexpr std::size_t kFirstRow = 3 * 14;
constexpr std::size_t kLastRow = 24 * 14 - 1;

std::string pictureRows(const std::string& plane) {
    return plane.substr(kHeader + kFirstRow * kRowBytes, (kLastRow - kFirstRow + 1) * kRowBytes);
}

TEST(DrawSuiteRun, AFrameAndACircleDrawnOnTheGraphStayWhenTheGraphComesBack) {
    if (!std::filesystem::exists(std::string(KV_BINARY_DIR) + "/suite/kelvantor")) {
        GTEST_SKIP() << "kelvantor is not built";
    }
    test::TempFolder folder;
    folder.write("keys.txt",
                 // Draw D: into the drawing program.
                 "DD"
                 // A solid frame of size 2, 20 pixels each way, then a circle round its corner.
                 "F{Enter}2{Right}{Right}{Right}{Right}{Down}{Down}{Down}{Down}{Space}{Esc}"
                 "C{Right}{Right}{Right}{Esc}"
                 // The colour picture PIC1 without a border, then the programs menu: Graph.
                 "=SCPIC1{Enter}NGG"
                 // The graphing program saves what it shows as PIC2.
                 "=SPIC2{Enter}");
    const ProcessResult result = runHeadless(folder.path(), folder / "keys.txt");
    ASSERT_EQ(result.status, 0) << result.err;

    const std::string screen = folder.read("screen.txt");
    EXPECT_TRUE(screen.starts_with("* Alter Draw File Graph Mem Print Stats")) << screen;
    for (const char* plane : {"GEB", "GEG", "GER", "GEI"}) {
        const std::string drawn = folder.read(std::string("PIC1.") + plane);
        const std::string kept = folder.read(std::string("PIC2.") + plane);
        ASSERT_EQ(drawn.size(), 28007U) << plane;
        ASSERT_EQ(kept.size(), 28007U) << plane;
        EXPECT_TRUE(pictureRows(drawn) == pictureRows(kept)) << plane;
    }
    // The frame's top bar: 3 rows from the anchor in the middle of the screen, 320 across.
    const std::string red = folder.read("PIC1.GER");
    EXPECT_EQ(static_cast<std::uint8_t>(red[kHeader + 100 * kRowBytes + 40]), 0xFF);
    EXPECT_EQ(static_cast<std::uint8_t>(red[kHeader + 60 * kRowBytes + 40]), 0x00);
}

}  // namespace
}  // namespace kv
