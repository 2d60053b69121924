// The colours the graphing program draws in on EGA: the text foreground, the inside of the
// frame and the colour columns and areas are filled with.
#include <gtest/gtest.h>

#include <set>

#include "pc/input/key.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::StartedGraph;

// The colours of the lit pixels of the first `columns` cells of text row 1.
std::set<int> inkOfRowOne(const pc::Machine& machine, int columns) {
    std::set<int> inks;
    for (int y = 0; y < machine.text.cellHeight(); ++y) {
        for (int x = 0; x < 8 * columns; ++x) {
            if (const int ink = machine.display.pixel(x, y); ink != 0) inks.insert(ink);
        }
    }
    return inks;
}

TEST(GraphColourTest, TextIsWrittenInTheEgaForeground) {
    struct Case {
        const char* name;
        Single storedForeground;
        const char* keys;
        int ink;
    };
    for (const Case& c :
         {Case{"Alter C, Text, R, Full", 15, "ACTRFV", 12},
          Case{"a stored foreground", 14, "V", 14}, Case{"the default", 15, "V", 15}}) {
        StartedGraph g;
        g.state->egaForeground = c.storedForeground;
        g.start();
        g.frontEnd.type(c.keys);
        EXPECT_FALSE(g.runLoop());
        ASSERT_EQ(g.machine.text.rowText(1).substr(0, 4), "V2.9") << c.name;
        EXPECT_EQ(inkOfRowOne(g.machine, 4), std::set<int>{c.ink}) << c.name;
    }
}

// A graph command sets the colours up; Graph G D then redraws the frame at once.  Alter F F
// first puts the frame on its default edges.
TEST(GraphColourTest, TheFrameKeepsItsInsideColourAndColumnsTakeTheSeriesColour) {
    struct Case {
        const char* keys;
        int inside;
    };
    for (const Case& c : {Case{"AFFGLLGGD", 0}, Case{"AFFACBRHGLLGGD", 4}}) {
        StartedGraph g;
        g.state->maxColour = 14;
        g.start();
        g.frontEnd.type(c.keys);
        EXPECT_FALSE(g.runLoop());
        EXPECT_EQ(g.machine.display.pixel(301, 200), c.inside) << c.keys;
        EXPECT_EQ(g.machine.display.pixel(620, 50), c.inside) << c.keys;
        EXPECT_EQ(g.machine.display.pixel(301, 285), 15) << "the frame, " << c.keys;
        EXPECT_EQ(g.graph.drawing.columnFillColour, 14) << c.keys;
    }
}

// Alt+R typed at the colour question of the 320x200 mode: red of palette 0.
TEST(GraphColourTest, TheCgaColourQuestionTakesAnAltLetter) {
    StartedGraph g(pc::ScreenMode::kCga320);
    g.start();
    g.frontEnd.type("AC");
    g.frontEnd.type(pc::Key::extended(pc::scan::altLetter('R')));
    g.frontEnd.type("\r");
    EXPECT_FALSE(g.runLoop());
    EXPECT_EQ(g.state->maxColour, 2);
    EXPECT_EQ(g.state->palette320, 0);
    EXPECT_TRUE(g.tonesSinceStart().empty());
}

}  // namespace
}  // namespace kv
