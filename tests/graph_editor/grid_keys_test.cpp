// The grid as the user drives it from Memory C: values, header rows, labels, the changes of
// the memories and the limits of the bank.
#include <gtest/gtest.h>

#include <string>

#include "tests/graph_editor/editor_rig.h"

namespace kv {
namespace {

using test::EditorGraph;

// Drives the data grid with key scripts and checks the memories, the labels, the screen rows and
// the tones sounded. The letters MC open the grid with the bar on point 1 of memory 0, and the
// space bar, Esc or the right mouse button leaves it. Enter on a value stores it and moves the bar
// down one point, which the scripts rely on when they count their steps. Screen looks queued with
// act run at their place among the typed keys, and the checks follow once the loop has ended. This
// helper writes out the long cursor moves.
std::string repeated(std::string_view key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += key;
    return keys;
}

TEST(GridKeysTest, AValueAtPoint30Of10PointsMakesTheCount30) {
    EditorGraph g({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // A page holds 16 points: PgDn goes from point 1 to 17, and 13 steps down reach point 30.
    g.keys("MC{PgDn}" + repeated("{Down}", 13) + "7{Enter}{Space}");
    EXPECT_EQ(g.y().count, 30);
    // The graph keeps its own point count, which must follow the count of the Y memory.
    EXPECT_EQ(g.state->pointCount, 30);
    EXPECT_EQ(g.y().values[30], 7);
    for (int p = 11; p < 30; ++p) EXPECT_EQ(g.y().values[static_cast<std::size_t>(p)], 0) << p;
}

TEST(GridKeysTest, AValueThatIsNoNumberIsRefusedAndTheCellKeepsItsValue) {
    // Each text is made of characters that can occur in a number, so only the check of the whole
    // entry can turn it down.
    for (const char* typed : {"1-2", "-", ".", "1.2.3", "+5e"}) {
        SCOPED_TRACE(typed);
        EditorGraph g({10, 20, 30});
        g.keys(std::string("MC{Down}") + typed + "{Enter}{Space}");
        EXPECT_EQ(g.valuesOf(0), (std::vector<Single>{10, 20, 30}));
        // One beep for the entry, not one for each character.
        EXPECT_EQ(g.refusals(), 1);
    }
}

TEST(GridKeysTest, ValuesTypedInTheGridShowInTheirCells) {
    EditorGraph g({10, 20, 30});
    std::string row8, row9, edit;
    // Enter moves the bar on to point 3, so Up brings it back to the value just typed.
    g.frontEnd.typeScript("MC{Down}25.5{Enter}{Up}");
    g.frontEnd.act([&](pc::Machine&) {
        row8 = g.row(8);
        row9 = g.row(9);
        edit = g.row(24);
    });
    g.keys("{Space}");
    EXPECT_EQ(g.valuesOf(0), (std::vector<Single>{10, 25.5F, 30}));
    // Point p of the first page is on row p + 7, so row 8 shows point 1 and row 9 point 2.
    EXPECT_EQ(row8, "1/90       10.000") << "largest value 30: three decimals";
    EXPECT_EQ(row9.substr(11), "25.500") << "under the bar";
    EXPECT_EQ(edit, " 25.5") << "the edit line shows the whole value under the bar";
}

TEST(GridKeysTest, TheOtherSixMemoriesShowPastTheLastColumnOrWithCtrlRight) {
    // Left from the first column goes round to memory 11, while Ctrl+Right turns to the other six
    // memories at the first of them, 6. Both show the same headings.
    for (const char* keys : {"{Left}", "{Ctrl+Right}"}) {
        SCOPED_TRACE(keys);
        EditorGraph g({1});
        std::string numbers;
        g.frontEnd.typeScript(std::string("MC") + keys);
        g.frontEnd.act([&](pc::Machine&) { numbers = g.row(7); });
        g.keys("8{Enter}{Ctrl+Left}{Space}");
        EXPECT_EQ(numbers, "Month  6         7         8         9         10(T)     11(E)");
        // The typed 8 tells the two ways apart by the memory it lands in.
        EXPECT_EQ(g.valuesOf(keys == std::string_view("{Left}") ? 11 : 6),
                  (std::vector<Single>{8}));
    }
}

TEST(GridKeysTest, InsertDeleteAndRecalculateFromTheGrid) {
    EditorGraph g({10, 20, 40});
    for (int p = 1; p <= 5; ++p) g.memory(3).values[static_cast<std::size_t>(p)] = 10.0F * p;
    g.memory(3).count = 5;
    g.memory(4).values[1] = 7;
    g.memory(4).count = 1;
    std::vector<Single> inserted;
    // Ins with C opens a gap at point 2 in memory 0 alone; the values are read before the deletion
    // below closes it again.
    g.frontEnd.typeScript("MC{Down}{Ins}C");
    g.frontEnd.act([&](pc::Machine&) { inserted = g.valuesOf(0); });
    // Del with R takes point 2 out of the whole row: memory 0 loses the inserted zero, memory 3
    // loses its 20.
    g.keys("{Del}R{Space}");
    EXPECT_EQ(inserted, (std::vector<Single>{10, 0, 20, 40}));
    // The row deleted at point 2: each memory over its own points, memory 4 does not reach it.
    EXPECT_EQ(g.valuesOf(0), (std::vector<Single>{10, 20, 40}));
    EXPECT_EQ(g.valuesOf(3), (std::vector<Single>{10, 30, 40, 50}));
    EXPECT_EQ(g.valuesOf(4), (std::vector<Single>{7}));

    EditorGraph h({10, 0, 0, 40});
    // R asks before it recalculates, and Y confirms.
    h.keys("MCRY{Space}");
    EXPECT_EQ(h.valuesOf(0), (std::vector<Single>{10, 20, 30, 40}));
}

TEST(GridKeysTest, HeaderRowsSetCountTitleUnitsHeadingAndTheYMemory) {
    EditorGraph g({1, 2, 3});
    g.memory(2).count = 5;
    // Above point 1 lie, going up, the rows for axis, units, title, count and heading. Three Ups
    // reach the title, one more the count, one more the heading. Enter on these rows does not move
    // the bar. From the heading, two Rights and three Downs lead to the units of memory 2, and one
    // more Down to its axis row.
    g.keys(
        "MC{Up}{Up}{Up}Profit{Enter}{Up}2{Enter}{Up}Q1 report{Enter}"
        "{Right}{Right}{Down}{Down}{Down}Euro{Enter}{Down}Y{Enter}{Space}");
    EXPECT_EQ(g.y().title, "Profit");
    // The y() helper means memory 0 whatever the setting says, so this is still the first column
    // after memory 2 has become the Y memory.
    EXPECT_EQ(g.y().count, 2);
    EXPECT_EQ(g.graph.settings.heading, "Q1 report");
    EXPECT_EQ(g.memory(2).units, "Euro");
    EXPECT_EQ(g.state->settingNumbers[number_setting::kYMemory], 2);
    EXPECT_EQ(g.state->pointCount, 5) << "the graph has the new Y memory's points";
}

TEST(GridKeysTest, ACountAbove1024TypedOnTheHeaderRowBecomes1024) {
    EditorGraph g({1, 2, 3});
    // The fourth row above point 1 holds the count.
    g.keys("MC{Up}{Up}{Up}{Up}2000{Enter}{Space}");
    EXPECT_EQ(g.y().count, 1024);
    EXPECT_EQ(g.state->pointCount, 1024);
}

TEST(GridKeysTest, PagingStopsAtThePageHoldingPoint1024) {
    EditorGraph g({1});
    g.y().count = 1024;
    g.y().values[1024] = 9;
    std::string pageRow, lastRow;
    // Of the 66 PgDn, 63 lead from page 1 to page 64 and three hit the limit. The bar is then on
    // point 1009, and 15 Downs bring it to 1024.
    g.frontEnd.typeScript("MC" + repeated("{PgDn}", 66) + repeated("{Down}", 15));
    g.frontEnd.act([&](pc::Machine&) {
        pageRow = g.row(2);
        lastRow = g.row(23);
    });
    g.keys("{Down}{Space}");
    EXPECT_TRUE(pageRow.starts_with("Page:64 ")) << pageRow;
    // Point 1024 lies 1023 months after 1/90, that is 85 years and 3 months.
    EXPECT_TRUE(lastRow.starts_with("4/75")) << "point 1024 is April 75 of the next century";
    EXPECT_EQ(g.limits(), 4) << "three PgDn and one Down past the last page";
}

TEST(GridKeysTest, InsertIntoAMemoryOf1024PointsBeepsAndChangesNothing) {
    // A cell or a row inserted at point 1 would push the 9 at point 1024 out of the memory.
    for (const char* answer : {"C", "R"}) {
        SCOPED_TRACE(answer);
        EditorGraph g({1});
        g.y().count = 1024;
        g.y().values[1024] = 9;
        // A copy of the whole bank also shows up a change in another memory or in a label.
        const DataMemoryBank before = g.state->bank;
        g.keys(std::string("MC{Ins}") + answer + "{Space}");
        EXPECT_TRUE(g.state->bank == before);
        EXPECT_EQ(g.refusals(), 1);
    }
}

TEST(GridKeysTest, LabelsAreEditedUpToPoint64) {
    EditorGraph g({1, 2}, 0);
    // Enter after First leaves the bar on point 2; three pages of 16 and 14 steps make 64. The
    // next Enter moves to point 65, where X is refused.
    g.keys("MC/First{Enter}{PgDn}{PgDn}{PgDn}" + repeated("{Down}", 14) +
           "Last{Enter}X{Enter}/{Space}");
    EXPECT_EQ(g.state->bank.labels[7], "First");
    EXPECT_EQ(g.state->bank.labels[70], "Last") << "point 64 uses the last slot";
    EXPECT_EQ(g.refusals(), 1) << "point 65 has no label slot";
}

TEST(GridKeysTest, TheLabelColumnIsRefusedForTimeSeries) {
    // The default data type of the rig is 12, so these are monthly data, whose rows are named by
    // their dates.
    EditorGraph g({1, 2});
    g.keys("MC/A{Enter}{Space}");
    EXPECT_EQ(g.state->bank.labels[7], "");
    EXPECT_EQ(g.refusals(), 1);
}

TEST(GridKeysTest, TheHelpBoxIsShownOverTheGridAndTakenAway) {
    EditorGraph g({1, 2});
    std::string help, prompt, after;
    g.frontEnd.typeScript("MC=");
    g.frontEnd.act([&](pc::Machine&) {
        help = g.row(19);
        prompt = g.row(25);
    });
    g.frontEnd.typeScript("{Enter}");
    g.frontEnd.act([&](pc::Machine&) { after = g.row(19); });
    g.keys("{Space}");
    // Only a part of the row is compared, because the box need not fill it.
    EXPECT_NE(help.find("Enter new value at selected cell.      (Esc to cancel)"),
              std::string::npos)
        << help;
    EXPECT_EQ(prompt, std::string(27, ' ') + "Press <Ent> to continue:");
    // Row 19 belongs to point 12, whose date stands there again once the box is gone.
    EXPECT_EQ(after, "12/90") << "the grid is back";
}

TEST(GridKeysTest, MShowsTheMemoryMenuAndTheGridGoesOn) {
    EditorGraph g({1, 2});
    std::string menu;
    g.frontEnd.typeScript("MCM");
    g.frontEnd.act([&](pc::Machine&) { menu = g.row(25); });
    // The A goes to the menu and ends it; Down and 7 are grid keys again and set point 2.
    g.keys("A{Down}7{Enter}{Space}");
    EXPECT_EQ(menu, "[Memory] Arith Exch Inv Load Max Rev Transf Zero");
    EXPECT_EQ(g.valuesOf(0), (std::vector<Single>{1, 7}));
}

TEST(GridKeysTest, PreserveKeepsTheGraphAsItWas) {
    EditorGraph g({1, 2});
    // The graph between the prompt line and the status row.
    const auto graphArea = [&](pc::Machine& m) {
        // One text row of pixels is cut off at the top and at the bottom, because the prompt and
        // status lines may differ between the two pictures.
        const auto& pixels = m.display.frame().indices;
        const std::ptrdiff_t row = m.display.width() * m.text.cellHeight();
        return std::vector<std::uint8_t>(pixels.begin() + row, pixels.end() - row);
    };
    std::vector<std::uint8_t> before, after;
    // This look is queued before MC, so it sees the graph before the grid covers it.
    g.frontEnd.act([&](pc::Machine& m) { before = graphArea(m); });
    g.frontEnd.typeScript("MCP{Space}");
    g.frontEnd.act([&](pc::Machine& m) { after = graphArea(m); });
    // The script is already queued; the empty one only runs the loop.
    g.keys("");
    EXPECT_EQ(g.count({2000, 0.1}), 1);
    EXPECT_TRUE(after == before) << "the screen before the editor is back";
}

TEST(GridKeysTest, TheRightMouseButtonLeavesTheGridWhenTheMouseIsInUse) {
    EditorGraph g({1, 2});
    // The grid names the right button in its prompt when this is set.
    g.state->mouseInUse = 1;
    std::string prompt;
    g.frontEnd.typeScript("MC");
    g.frontEnd.act([&](pc::Machine&) { prompt = g.row(25); });
    g.frontEnd.typeScript("5{Enter}{RClick}");
    g.keys("");
    EXPECT_EQ(prompt, "> (= for help)  Leave with Right button");
    EXPECT_EQ(g.valuesOf(0), (std::vector<Single>{5, 2}));
    EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << g.row(1);
}

// The grid reads every key through the program's input, so a macro recorded in it plays it
// again.  It leaves with Esc: blanks in a macro's text are only layout.
TEST(GridKeysTest, AMacroRecordedInTheGridPlaysItAgain) {
    test::EditorGraph g({1, 2, 3});
    // RC starts the recording and R with a name ends and saves it. Between them 5 goes to point 2
    // and, after Enter has moved the bar, -7 to point 3.
    g.keys("RCMC{Down}5{Enter}-7{Enter}{Esc}RDEMO{Enter}");
    EXPECT_EQ(g.valuesOf(0), (std::vector<Single>{1, 5, -7}));
    const std::string macro = g.folder.read("DEMO.KVM");

    // A second graph with the same start values gets the macro through its own folder, so the
    // result can only come from playing the file.
    test::EditorGraph h({1, 2, 3});
    h.folder.write("DEMO.KVM", macro);
    h.keys("FMDEMO{Enter}");
    EXPECT_EQ(h.valuesOf(0), (std::vector<Single>{1, 5, -7})) << macro;
    EXPECT_TRUE(test::showsMainPrompt(h.row(1))) << h.row(1);
}

}  // namespace
}  // namespace kv
