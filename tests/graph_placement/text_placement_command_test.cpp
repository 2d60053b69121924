// Draw T with the screen font: text from a file with its directives, and text typed at the
// keyboard, placed with the text cursor; played and recorded by macros.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "pc/input/key.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::FakeFrontEnd;
using test::StartedGraph;

// In the PC's character set these four codes are the arrows left, right, up and down.
const std::string kArrows = "\x1b\x1a\x18\x19";

// The graph is started in the constructor, so the tests write their files afterwards. That is
// early enough, because a text file is read when the command asks for it.
struct TextRig : StartedGraph {
    // The EGA is the default because the colour directives have an effect there.
    explicit TextRig(pc::ScreenMode mode = pc::ScreenMode::kEga640) : StartedGraph(mode) {
        start();
    }

    void writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }

    // The characters shown from `column` of `row`, as many as `length`.
    std::string textAt(int row, int column, std::size_t length) const {
        // Columns count from 1 and string positions from 0, hence the step down by one.
        return machine.text.rowText(row).substr(static_cast<std::size_t>(column - 1), length);
    }

    // The colours lit in a text cell.
    std::set<int> inkOf(int row, int column) const {
        // A cell is 8 pixels wide, so column 10 covers x 72 to 79; with 14 lines to a cell, row 12
        // covers y 154 to 167. Background pixels (0) are left out, so a character in one colour
        // gives a set of one.
        std::set<int> inks;
        const int cell = machine.text.cellHeight();
        for (int y = (row - 1) * cell; y < row * cell; ++y) {
            for (int x = (column - 1) * 8; x < column * 8; ++x) {
                if (const int ink = machine.display.pixel(x, y); ink != 0) inks.insert(ink);
            }
        }
        return inks;
    }

    // The whole prompt has to match, not just its beginning.
    bool asked(const std::string& prompt) const {
        return std::find(frontEnd.prompts.begin(), frontEnd.prompts.end(), prompt) !=
               frontEnd.prompts.end();
    }
};

// The cursor's place is the start, here row 6, column 41. !C10 moves the next line to column 10 of
// row 7, !R12 sends the one after it to row 12, and "last" follows on row 13.
TEST(GraphTextFileTest, PlacesTheLinesFromTheStartTheUserLocates) {
    TextRig g;
    g.writeFile("NOTES.KVT",
                "Sales rose\r\n!C10\r\nin March\r\n!R12\r\n!P3\r\nand April\r\n!P1\r\nlast\r\n");
    // From row 4, column 40: two rows down and one column right.
    g.frontEnd.typeScript("DT0FNOTES{Enter}{Down}{Down}{Right}{Enter}");
    EXPECT_FALSE(g.runLoop());

    EXPECT_TRUE(g.asked("[text] Locate start position with " + kArrows + ", then press <Ent>"));
    EXPECT_EQ(g.textAt(6, 41, 10), "Sales rose");
    EXPECT_EQ(g.textAt(7, 10, 8), "in March");
    EXPECT_EQ(g.textAt(12, 10, 9), "and April");
    EXPECT_EQ(g.inkOf(12, 10), std::set<int>{12}) << "light red";
    EXPECT_EQ(g.textAt(13, 10, 4), "last");
    EXPECT_EQ(g.inkOf(13, 10), std::set<int>{15}) << "white";
    EXPECT_EQ(g.machine.text.colour(), 15) << "the screen's text colour is put back";
    // These rows lie beside the placed lines: a directive that was shown, or that took a row,
    // would leave text in one of them.
    for (const int row : {5, 8, 11, 14})
        EXPECT_EQ(g.row(row).find_first_not_of(' '), std::string::npos) << row;
}

TEST(GraphTextFileTest, TheCaseMarkFollowsCapsLock) {
    TextRig g;
    g.writeFile("NOTES.KVT", "x\r\n");
    // The flag is set before the keys run, because the prompt's mark is made from it while the
    // start is being located. The second Enter accepts the start without a move.
    g.machine.keyboard.setShiftState(0x40);
    g.frontEnd.typeScript("DT0FNOTES{Enter}{Enter}");
    EXPECT_FALSE(g.runLoop());
    EXPECT_TRUE(g.asked("[TEXT] Locate start position with " + kArrows + ", then press <Ent>"));
}

// The name is typed without an extension, and .KVT is added to it. The script ends at the report,
// so the report is still on row 25 when it is checked.
TEST(GraphTextFileTest, AMissingFileIsReported) {
    TextRig g;
    g.frontEnd.typeScript("DT0FNONE{Enter}");
    EXPECT_FALSE(g.runLoop());
    EXPECT_EQ(g.row(25), "NONE.KVT not found by GRAPH. Press <Ent>");
}

// After one step down the text would have started on row 5, so that is the row looked at.
TEST(GraphTextFileTest, EscWhileLocatingPlacesNothing) {
    TextRig g;
    g.writeFile("NOTES.KVT", "Sales rose\r\n");
    g.frontEnd.typeScript("DT0FNOTES{Enter}{Down}{Esc}");
    EXPECT_FALSE(g.runLoop());
    EXPECT_EQ(g.row(5).find("Sales"), std::string::npos);
    EXPECT_TRUE(test::showsMainPrompt(g.row(1)));
}

// Typing writes over what is there, and Backspace moves back without erasing: the Y stays when the
// cursor passes over it.
TEST(GraphTypedTextTest, PrintsAtTheCursorAndShowsWhereItIs) {
    TextRig g;
    g.frontEnd.typeScript("DT0KHi");
    std::string placeAfterHi;
    // The place is shown in columns 60 to 75 of row 1. It is read in the middle of the script,
    // before later keys change it.
    g.frontEnd.act([&](pc::Machine& m) { placeAfterHi = m.text.rowText(1).substr(59, 16); });
    // Back over "Hi", up a row, "X"; Enter starts the next row at the line-start column.
    g.frontEnd.typeScript("{Left}{Left}{Up}X{Enter}Y{Bksp}{Bksp}Z{Esc}");
    EXPECT_FALSE(g.runLoop());

    EXPECT_TRUE(
        std::any_of(g.frontEnd.prompts.begin(), g.frontEnd.prompts.end(), [](const std::string& p) {
            // Just the beginning of the prompt is compared; what follows "Esc" is left open.
            return p.starts_with("[text] Locate with " + kArrows + ". End with Esc");
        }));
    EXPECT_EQ(placeAfterHi, "Row: 4  Col: 42 ");
    EXPECT_EQ(g.textAt(3, 40, 1), "X");
    // "Y" replaced "H"; two steps back from column 41 and "Z" lands in column 39.
    EXPECT_EQ(g.textAt(4, 39, 3), "ZYi");
}

// Three steps up lead from row 4 to row 1 and the fourth is refused with the short tone. Home is
// no step of the cursor and gives the longer one.
TEST(GraphTypedTextTest, TheCursorStopsAtTheTopAndBottomRowsWithATone) {
    TextRig g;
    g.frontEnd.typeScript("DT0K{Up}{Up}{Up}{Up}{Home}{Esc}");
    EXPECT_FALSE(g.runLoop());
    const std::vector<FakeFrontEnd::Sounded> expected{{4000, 0.3}, {4000, 1}};
    EXPECT_EQ(g.tonesSinceStart(), expected);

    TextRig bottom;
    bottom.frontEnd.typeScript("DT0K");
    // Twenty steps reach row 24 from row 4, so the 21st is the one that sounds. The A then shows
    // that the cursor stayed in its place.
    for (int i = 0; i < 21; ++i) bottom.frontEnd.typeScript("{Down}");
    bottom.frontEnd.typeScript("A{Esc}");
    EXPECT_FALSE(bottom.runLoop());
    EXPECT_EQ(bottom.tonesSinceStart(), (std::vector<FakeFrontEnd::Sounded>{{3000, 0.3}}));
    EXPECT_EQ(bottom.textAt(24, 40, 1), "A");
}

// In 40 columns the text starts at column 20, so two characters leave the cursor at 22. The place
// stands at the left end of row 2.
TEST(GraphTypedTextTest, FortyColumnsShowThePlaceOnRowTwo) {
    TextRig g(pc::ScreenMode::kCga320);
    g.frontEnd.typeScript("DT0KAb");
    std::string rowTwo;
    g.frontEnd.act([&](pc::Machine& m) { rowTwo = m.text.rowText(2).substr(0, 16); });
    g.frontEnd.typeScript("{Esc}");
    EXPECT_FALSE(g.runLoop());
    EXPECT_EQ(g.textAt(4, 20, 2), "Ab");
    EXPECT_EQ(rowTwo, "Row: 4  Col: 22 ");
}

// The start is recorded as its final row and column, not as the arrow keys that led there: one
// step down gives 5 and 40, one to the right gives 4 and 41.
TEST(GraphTextMacroTest, ARecordingKeepsTheStartAndTheTypedText) {
    TextRig g;
    g.writeFile("NOTES.KVT", "Sales\r\n");
    g.state->settingNumbers[number_setting::kMacroRecording] = 1;
    g.frontEnd.typeScript("DT0FNOTES{Enter}{Down}{Enter}");
    g.frontEnd.typeScript("DT0K{Right}Hi 0{Enter}{Esc}");
    EXPECT_FALSE(g.runLoop());
    const std::string& macro = g.state->macroText;
    EXPECT_NE(macro.find(";5;\r\n;40;\r\n"), std::string::npos) << macro;
    // Typed characters are gathered into one field between semicolons. Enter is recorded as a 0
    // outside the field, so the 0 in "Hi 0" cannot be taken for it.
    EXPECT_NE(macro.find("K;4;\r\n;41;\r\n;Hi 0;\r\n0\x1b"), std::string::npos) << macro;
}

TEST(GraphTextMacroTest, APlayingMacroGivesTheStartAndTheKeys) {
    TextRig g;
    g.writeFile("NOTES.KVT", "Sales\r\nrose\r\n");
    // The macro gives the file's start as 9 and 20 and the typed text's as 6 and 30. The lone 0
    // plays as Enter, which goes to column 40: a start from the macro does not move the column
    // where new lines begin.
    g.state->macroText = "DT0F;NOTES;;9;;20;DT0K;6;;30;;Hi 0;0;ok;\x1b";
    g.state->macroPlaying = 1;
    EXPECT_FALSE(g.runLoop());
    EXPECT_EQ(g.textAt(9, 20, 5), "Sales");
    EXPECT_EQ(g.textAt(10, 20, 4), "rose");
    EXPECT_EQ(g.textAt(6, 30, 4), "Hi 0");
    EXPECT_EQ(g.textAt(7, 40, 2), "ok") << "Enter starts the next row at the middle column";
    EXPECT_FALSE(g.asked("[Text] Locate with " + kArrows + ". End with Esc"));
}

}  // namespace
}  // namespace kv
