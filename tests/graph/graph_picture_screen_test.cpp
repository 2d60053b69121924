// The screen picture commands =S and =L of the graphing program, with =B between them.
#include <gtest/gtest.h>

#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

// Takes a small box through one scripted run: save the screen, clear it, load it back. The two
// cases cover a colour and a two-colour mode, which save under different extensions, .GEB and
// .KVP. Pixel (305, 102) lies inside the box.
TEST(GraphPictureTest, SSavesTheScreenBClearsItAndLBringsItBack) {
    struct Case {
        pc::ScreenMode mode;
        int colour;
        const char* file;
    };
    for (const Case c : {Case{pc::ScreenMode::kEga640, 12, "CHART.GEB"},
                         Case{pc::ScreenMode::kCga640, 1, "CHART.KVP"}}) {
        test::StartedGraph g(c.mode);
        g.start();
        g.machine.graphics.filledBox(300, 100, 309, 104, c.colour);
        g.frontEnd.type("=SCHART\r");
        g.frontEnd.type("=B");
        g.frontEnd.act([&](pc::Machine& m) { EXPECT_EQ(m.display.pixel(305, 102), 0); });
        g.frontEnd.type("=LCHART\r");

        EXPECT_FALSE(g.runLoop());

        EXPECT_TRUE(std::filesystem::exists(g.folder / c.file)) << c.file;
        EXPECT_EQ(g.machine.display.pixel(305, 102), c.colour) << c.file;
        // Column 310 is the first one right of the box, so the picture came back unshifted.
        EXPECT_EQ(g.machine.display.pixel(310, 102), 0) << c.file;
    }
}

}  // namespace
}  // namespace kv
