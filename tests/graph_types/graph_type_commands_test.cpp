// The graph types as the user reaches them through the Graph and Alter menus.
#include <gtest/gtest.h>

#include <algorithm>

#include "graph/graph_canvas.h"
#include "graph/types/point_position.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::StartedGraph;

// A started graph on the default frame whose memories 0-2 hold a few monthly values.
struct TypesGraph : StartedGraph {
    // The memories are filled before start() and the frame is made after it, from the finished
    // state. Point i of memory m holds 10 x (i + m): memory 0 runs from 10 to 60 and memory 2 from
    // 30 to 80, so the series lie apart on the graph.
    TypesGraph() {
        for (int m = 0; m < 3; ++m) {
            DataMemory& memory = state->bank.memories[static_cast<std::size_t>(m)];
            // Copying memory 0 carries over its start and other settings, so the three series
            // share their dates. Values, count and title are then replaced.
            memory = state->bank.memories[0];
            for (int i = 1; i <= 6; ++i)
                memory.values[static_cast<std::size_t>(i)] = static_cast<Single>(10 * (i + m));
            memory.count = 6;
            memory.title = std::string("Series ") + static_cast<char>('A' + m);
        }
        state->pointCount = 6;
        start();
        graph.frame = newGraphFrame(*state);
    }

    // The position is worked out anew from the graph's present frame and Y memory. A call
    // therefore belongs to the graph on the screen at that moment, and the point must have a place
    // on the X axis, because xOf is read without a check.
    pc::Point pointAt(int i) {
        const GraphCanvas canvas = canvasOf(graph);
        const PointMap map(canvas, graph.yMemoryNumber());
        return {*map.xOf(i), map.rowOf(graph.yMemory().values[static_cast<std::size_t>(i)])};
    }
    // The pixels of the box from (x0, y0) to (x1, y1), row by row.
    std::vector<int> pixels(int x0, int y0, int x1, int y1) const {
        std::vector<int> all;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) all.push_back(machine.display.pixel(x, y));
        return all;
    }
    // The whole prompt must match, so a menu with one choice more or fewer counts as a different
    // prompt.
    bool showed(const std::string& prompt) const {
        const auto& shown = frontEnd.prompts;
        return std::find(shown.begin(), shown.end(), prompt) != shown.end();
    }
};

// The keys are queued first and played by runLoop. The act steps between them catch the screen at
// that moment, so the first star is copied before the next command draws over or clears it.
TEST(DotCommandTest, AStarIsDrawnAtEveryPointAndEnterRepeatsIt) {
    TypesGraph g;
    std::vector<int> first;
    std::vector<int> again;
    // The symbol's cell: its left edge 11 pixels left of the point, its middle on the point.
    const auto symbolArea = [&g](int i) {
        const pc::Point p = g.pointAt(i);
        // The area is 8 pixels wide and 14 high, the size of one character cell.
        return g.pixels(p.x - 11, p.y - 7, p.x - 4, p.y + 6);
    };
    g.frontEnd.type("GD*");
    g.frontEnd.act([&](pc::Machine&) { first = symbolArea(3); });
    g.frontEnd.type("MBGD\r");
    g.frontEnd.act([&](pc::Machine&) { again = symbolArea(3); });
    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.graph.choices.dotSymbol, '*');
    EXPECT_GT(std::count(first.begin(), first.end(), 15), 6) << "the star's strokes";
    // The same star, in the next series' colour.
    const auto lit = [](std::vector<int> pixels) {
        // Each lit pixel becomes 1 whatever its colour, so that only the shapes are compared.
        for (int& p : pixels) p = p != 0;
        return pixels;
    };
    EXPECT_EQ(lit(first), lit(again));
}

// Row 23 is accepted, while 1 and 25 lie just outside the range. The last case sets row 23 first
// and then answers with Enter alone, which shows that a row already chosen is taken back.
TEST(TitleCommandTest, ARowOutside2To24PutsTheTitlesBackUnderEachOther) {
    struct Case {
        const char* keys;
        std::optional<int> row;
    };
    for (const Case& c : {Case{"ATLR23\r", 23}, Case{"ATLR1\r", std::nullopt},
                          Case{"ATLR25\r", std::nullopt}, Case{"ATLR23\rATLR\r", std::nullopt}}) {
        // Each case needs a graph of its own, or a row set by one would still hold in the next.
        TypesGraph g;
        g.frontEnd.type(c.keys);
        EXPECT_FALSE(g.runLoop());
        EXPECT_EQ(g.graph.drawing.titles.row, c.row) << c.keys;
        EXPECT_TRUE(g.showed("[Title] Row number (2-24) [4]:")) << c.keys;
    }
}

TEST(TitleCommandTest, AColumnMovesTheTitlesAndNoneHidesThem) {
    TypesGraph g;
    g.frontEnd.type("ATLC20\r");
    // The column is checked between the commands, because the next answer replaces it: 20 is kept,
    // and 99, outside 3 to 74, clears it.
    g.frontEnd.act([&](pc::Machine&) { EXPECT_EQ(g.graph.drawing.titles.column, 20); });
    g.frontEnd.type("ATLC99\r");
    g.frontEnd.act([&](pc::Machine&) { EXPECT_EQ(g.graph.drawing.titles.column, std::nullopt); });
    g.frontEnd.type("ATN");
    // Hiding the titles also sets the title of memory 0 to a single blank.
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_FALSE(g.graph.drawing.titles.shown);
        EXPECT_EQ(g.state->bank.memories[0].title, " ");
    });
    g.frontEnd.type("ATLR22\r");
    EXPECT_FALSE(g.runLoop());
    EXPECT_TRUE(g.showed("[Title] Col number (3-74) [13]:"));
    EXPECT_TRUE(g.graph.drawing.titles.shown) << "a place for the titles shows them again";
}

// The title drawn with the graph stays in row 4, and the new one goes to row 5 below it. The 12
// blanks put both in column 13, the column the prompt offers.
TEST(TitleCommandTest, ANewTitleIsShownAtOnceInTheNextTitlesPlace) {
    TypesGraph g;
    g.frontEnd.type("GLLATT0Sales\r");
    EXPECT_FALSE(g.runLoop());
    EXPECT_EQ(g.state->bank.memories[0].title, "Sales");
    EXPECT_EQ(g.row(4), std::string(12, ' ') + "Series A");
    EXPECT_EQ(g.row(5), std::string(12, ' ') + "Sales");
}

// H is no pattern: it turns the shadow on, and the question comes back without the two choices
// that are no patterns. The 4 that follows is then taken as the fill style.
TEST(ColumnCommandTest, ShadowAtThePatternQuestionAsksThePatternAgain) {
    TypesGraph g;
    g.frontEnd.type("GC2SH4");
    EXPECT_FALSE(g.runLoop());
    EXPECT_TRUE(g.showed("[Pattern] 0 1 2 3 4 5 6 7 8 9 sHadow Fixed"));
    EXPECT_TRUE(g.showed("[Pattern] 0 1 2 3 4 5 6 7 8 9"));
    EXPECT_TRUE(g.graph.drawing.shadow);
    EXPECT_DOUBLE_EQ(g.graph.drawing.widthFactor, 0.7);
    EXPECT_EQ(g.graph.drawing.fillStyle, 6) << "style 4, advanced once for each of two series";
    EXPECT_EQ(g.graph.drawing.seriesCounter, 2);
}

TEST(ColumnCommandTest, FixedKeepsOneFillAndColourForEverySeries) {
    TypesGraph g;
    g.state->settingNumbers[number_setting::kColourFillMode] = 1;
    // The colour is noted before the keys run, to show that three series leave it where it was.
    // The series counter still goes up for each one.
    const Single colour = g.state->maxColour;
    g.frontEnd.type("GC3AF");
    EXPECT_FALSE(g.runLoop());
    EXPECT_TRUE(g.showed("Select: Normal sHadow Fixed"));
    EXPECT_FALSE(g.graph.drawing.autoAdvance);
    EXPECT_EQ(g.graph.drawing.fillStyle, 0);
    EXPECT_EQ(g.state->maxColour, colour);
    EXPECT_EQ(g.graph.drawing.seriesCounter, 3);
}

// The date 03/90 is point 3 of six monthly points, and the line must be lit from that point's row
// down to the zero line. The check for silence comes before the second command, so the tone found
// at the end can only belong to 12/90.
TEST(XLineCommandTest, TheXLineRisesToTheDatedPointAndBeepsOutsideTheGraph) {
    TypesGraph g;
    g.frontEnd.type("GLLGLX03/90\r");
    g.frontEnd.act([&](pc::Machine& machine) {
        const pc::Point p = g.pointAt(3);
        const int zero = zeroRowOf(canvasOf(g.graph));
        for (int y = p.y; y <= zero; ++y) EXPECT_NE(machine.display.pixel(p.x, y), 0) << y;
        EXPECT_TRUE(g.tonesSinceStart().empty());
    });
    g.frontEnd.type("GLX12/90\r");
    EXPECT_FALSE(g.runLoop());
    EXPECT_FALSE(g.tonesSinceStart().empty()) << "December 90 is no point of the graph";
}

// The second drawing keeps the frame that was set up for the first, so both series share it, and
// their titles stand in rows 4 and 5.
TEST(MultiSeriesTest, AnotherYMemoryIsAddedToTheGraphAsItsNextSeries) {
    TypesGraph g;
    g.frontEnd.type("GLLMY1GLL");
    EXPECT_FALSE(g.runLoop());
    EXPECT_TRUE(g.graph.frame.setUp);
    EXPECT_EQ(g.graph.drawing.seriesCounter, 2);
    EXPECT_EQ(g.row(4), std::string(12, ' ') + "Series A");
    EXPECT_EQ(g.row(5), std::string(12, ' ') + "Series B");
}

}  // namespace
}  // namespace kv
