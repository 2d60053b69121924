// The Y-axis title: where it stands, and its text drawn from bottom to top.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "graph/axis_texts.h"
#include "graph/labels/vertical_text.h"
#include "tests/graph_labels/labels_rig.h"
#include "tests/support/pixel_grid.h"

namespace kv {
namespace {

// The text drawn upwards from (x0, y0): each character's glyph read back from its quarter
// turn and matched against the printable characters; "?" where none matches.
std::string verticalTextAt(const pc::Machine& machine, int x0, int y0, int length) {
    const int height = machine.text.cellHeight();
    std::string text;
    for (int i = 0; i < length; ++i) {
        pc::CellRows drawn{};
        for (int r = 0; r < height; ++r) {
            for (int b = 0; b < 8; ++b) {
                if (machine.display.pixel(x0 + r - 9, y0 - 8 * i - b) != 0) {
                    drawn[static_cast<std::size_t>(r)] |= static_cast<std::uint8_t>(0x80 >> b);
                }
            }
        }
        char found = '?';
        for (int code = ' '; code <= '~' && found == '?'; ++code) {
            if (pc::glyphRows(static_cast<std::uint8_t>(code), height, std::nullopt) == drawn) {
                found = static_cast<char>(code);
            }
        }
        text += found;
    }
    return text;
}

TEST(YAxisTitlePlaceTest, TheTitleIsCentredOnTheGraphsHeightBesideTheLabels) {
    struct Case {
        const char* name;
        pc::ScreenMode mode;
        bool right;
        int widest;
        int length;
        YAxisTitlePlace place;
    };
    for (const Case& c : {
             Case{"10 characters on 200 lines",
                  pc::ScreenMode::kCga640,
                  false,
                  3,
                  10,
                  {5, 34, 125.5}},
             Case{"labels on the right", pc::ScreenMode::kCga640, true, 3, 10, {78, 621, 125.5}},
             Case{
                 "wide labels keep column 2", pc::ScreenMode::kCga640, false, 6, 4, {2, 10, 104.5}},
             Case{"too long to centre", pc::ScreenMode::kCga640, false, 3, 40, {5, 34, 190}},
             Case{"on 350 lines", pc::ScreenMode::kEga640, false, 3, 10, {5, 34, 194}},
         }) {
        SharedState state;
        describeDisplay(state, c.mode, false);
        GraphLayout layout = defaultLayout(state);
        layout.yLabelsRight = c.right;

        const YAxisTitlePlace place = yAxisTitlePlace(layout, unitsOf(state), c.widest, c.length);

        EXPECT_EQ(place.column, c.place.column) << c.name;
        EXPECT_EQ(place.x0, c.place.x0) << c.name;
        EXPECT_EQ(place.y0, c.place.y0) << c.name;
    }
}

TEST(VerticalTextTest, EachCharacterIsTurnedAQuarterAndTheNextStandsAboveIt) {
    test::ScriptedMachine rig(pc::ScreenMode::kCga640);

    drawVerticalText(rig.machine, "Ly", 100, 100, 1);

    EXPECT_EQ(verticalTextAt(rig.machine, 100, 100, 2), "Ly");
    // The L's top points left: its stem runs along the bottom, its foot up the right side.
    pc::testing::expectPixels(rig.machine.display, 91, 93,
                              {"........", "....###.", ".....##.", "......#.", "#.....#.",
                               "#######.", "#######.", "#.....#."});
}

TEST(VerticalTextTest, TheYAxisTitleClearsItsStripAndReadsUpwards) {
    test::PeriodRig g(12, 1, 24);
    GraphFrame& frame = g.graph.frame;
    frame.setUp = true;
    frame.widestLabel = 3;
    frame.yScale.multiplier.text = "x 1000";
    g.machine.graphics.filledBox(20, 10, 40, 300, 1);
    g.frontEnd.type("AYTTonnes\r");

    EXPECT_FALSE(g.runLoop());

    // Column 5 of the EGA's default frame (top 33, bottom 285): the strip from x 23 to 39.
    const std::string title = "Tonnes x 1000";
    EXPECT_EQ(verticalTextAt(g.machine, 34, 33 + (252 + 7 * 13) / 2, 13), title);
    EXPECT_EQ(g.machine.display.pixel(23, 19), 0);
    EXPECT_EQ(g.machine.display.pixel(39, 300), 0);
    EXPECT_EQ(g.machine.display.pixel(40, 100), 1) << "right of the strip";
}

}  // namespace
}  // namespace kv
