// The graph frame and grid as the graphing program's commands draw them, and the layout the
// setting tables carry across a switch.
#include <gtest/gtest.h>

#include "graph/settings_copies.h"
#include "suite/startup.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::StartedGraph;

// The suite started as the command line starts it, with the real graphing program, driven
// by a script until the script is used up.
struct SuiteRun {
    explicit SuiteRun(pc::ScreenMode screen)
        : mode(screen), machine(test::ScriptedMachine::config(screen, folder.path()), frontEnd) {}

    void run() {
        Options options;
        options.screen = mode;
        options.directory = folder.path();
        ProgramRegistry registry;
        registerPrograms(registry);
        try {
            startSuite(options, machine, registry);
        } catch (const pc::RunEnded&) {
        }
    }

    // The pixels of row `y` from `left` to `right` that are not background, as '#' and '.'.
    std::string rowPixels(int y, int left, int right) const {
        std::string shown;
        for (int x = left; x <= right; ++x) shown += machine.display.pixel(x, y) != 0 ? '#' : '.';
        return shown;
    }

    pc::ScreenMode mode;
    test::TempFolder folder;
    test::FakeFrontEnd frontEnd;
    pc::Machine machine;
};

// The box is two rectangles inside each other: rows one above and at the frame's top row,
// at and one below the bottom edge, and the two columns at either side.
TEST(GraphAppearanceTest, TheFirstStartShowsTheBoxFrame) {
    struct Case {
        pc::ScreenMode mode;
        int top;     // the outer rectangle's top row
        int bottom;  // the bottom edge
        int right;
    };
    for (const Case c :
         {Case{pc::ScreenMode::kEga640, 32, 285, 631}, Case{pc::ScreenMode::kCga640, 18, 163, 631},
          Case{pc::ScreenMode::kCga320, 18, 163, 311}}) {
        SuiteRun suite(c.mode);
        suite.run();
        const int middleX = 200;
        const int middleY = (c.top + c.bottom) / 2;
        const std::string column = [&] {
            std::string shown;
            for (const int y : {c.top - 1, c.top, c.top + 1, c.top + 2}) {
                shown += suite.machine.display.pixel(middleX, y) != 0 ? '#' : '.';
            }
            for (const int y : {c.bottom - 1, c.bottom, c.bottom + 1, c.bottom + 2}) {
                shown += suite.machine.display.pixel(middleX, y) != 0 ? '#' : '.';
            }
            return shown;
        }();
        EXPECT_EQ(column, ".##..##.")
            << "rows at x " << middleX << ", mode " << static_cast<int>(c.mode);
        EXPECT_EQ(suite.rowPixels(middleY, 67, 72), "..##..");
        EXPECT_EQ(suite.rowPixels(middleY, c.right - 3, c.right + 2), "..##..");
    }
}

// Graph G redraws the graph at once with the new grid; on EGA the division above the bottom
// edge is row 243.
TEST(GraphAppearanceTest, GraphGDrawsTheGridInItsLinePattern) {
    struct Case {
        const char* keys;
        std::string lit;  // 16 pixels of row 243 from x 81, where a dash of 0xF000 starts
        int litCount;     // lit pixels of the row inside the frame
    };
    // The style mask starts at the left edge (69): four pixels on, twelve off.
    const std::string dashes = "....####........";
    for (const Case& c : {Case{"GGL4", std::string(16, '#'), 559}, Case{"GGL0", dashes, 139},
                          Case{"GGN", std::string(16, '.'), 0}}) {
        SuiteRun suite(pc::ScreenMode::kEga640);
        suite.frontEnd.type(c.keys);
        suite.run();
        // The line runs from the left edge (69) to the right edge (631); the frame's own two
        // columns either side stand on it.
        const std::string inside = suite.rowPixels(243, 71, 629);
        EXPECT_EQ(suite.rowPixels(243, 81, 96), c.lit) << c.keys;
        EXPECT_EQ(std::count(inside.begin(), inside.end(), '#'), c.litCount) << c.keys;
        if (c.litCount == 559) {
            EXPECT_EQ(suite.machine.display.pixel(300, 243), 15) << "the drawing colour";
        }
    }
}

// Y labels on the right take the 80 pixels right of the graph; back on the left the edge stays.
TEST(GraphAppearanceTest, YLabelsOnTheRightHoldTheRightEdgeEightyPixelsFromTheScreenEdge) {
    struct Case {
        pc::ScreenMode mode;
        const char* keys;
        int middleY;
        int right;
    };
    for (const Case c : {Case{pc::ScreenMode::kCga640, "GYRGGD", 90, 559},
                         Case{pc::ScreenMode::kEga640, "GYRGGD", 160, 559},
                         Case{pc::ScreenMode::kCga320, "GYRGGD", 90, 239},
                         Case{pc::ScreenMode::kCga640, "GYRGYLGGD", 90, 559},
                         Case{pc::ScreenMode::kEga640, "AYLRGGD", 160, 559},
                         Case{pc::ScreenMode::kCga320, "AYLRGGD", 90, 239}}) {
        SuiteRun suite(c.mode);
        suite.frontEnd.type(c.keys);
        suite.run();
        EXPECT_EQ(suite.rowPixels(c.middleY, c.right - 3, c.right + 2), "..##..")
            << c.keys << ", mode " << static_cast<int>(c.mode);
    }
}

TEST(GraphAppearanceTest, TheLayoutSurvivesASwitchAndMemoryNRestoresTheDefaults) {
    StartedGraph g;
    g.start();
    g.frontEnd.type("AFT3\rAFL10\rGGL4GFS");
    EXPECT_FALSE(g.runLoop());
    const GraphLayout changed = g.graph.frame.layout;
    ASSERT_EQ(changed.topDivisions, 3);
    ASSERT_EQ(changed.leftFrameColumn, 10);
    ASSERT_EQ(changed.frame, FrameType::kShadow);
    saveSettings(g.graph);

    GraphSession next(g.machine, *g.state, g.host);
    ASSERT_TRUE(startGraph(next));
    const GraphLayout& taken = next.frame.layout;
    EXPECT_EQ(taken.topDivisions, 3);
    EXPECT_EQ(taken.topPixel, changed.topPixel);
    EXPECT_EQ(taken.bottomPixel, changed.bottomPixel);
    EXPECT_EQ(taken.leftFrameColumn, 10);
    EXPECT_EQ(taken.leftPixel, changed.leftPixel);
    EXPECT_EQ(taken.rightPixel, changed.rightPixel);
    EXPECT_EQ(taken.grid, GridType::kLines);
    EXPECT_EQ(taken.frame, FrameType::kShadow);
    EXPECT_EQ(taken.gridStyle, kDottedGridStyle) << "every start takes the default grid style";

    g.frontEnd.type("MN");
    EXPECT_FALSE(g.runLoop());
    const GraphLayout& reset = g.graph.frame.layout;
    EXPECT_EQ(reset.topDivisions, 6);
    EXPECT_EQ(reset.leftFrameColumn, 4);
    EXPECT_EQ(reset.frame, FrameType::kBox);
    EXPECT_EQ(reset.grid, GridType::kDots);
}

// Tables that describe no graph area (edges crossed) leave the default layout.
TEST(GraphAppearanceTest, ALayoutWithCrossedEdgesInTheTablesIsNotTaken) {
    StartedGraph g;
    g.state->settingTexts[text_setting::kFrameTopPixel] = "300";
    g.start();
    EXPECT_EQ(g.graph.frame.layout.topPixel, 33);
    EXPECT_EQ(g.graph.frame.layout.bottomPixel, 285);
}

}  // namespace
}  // namespace kv
