// The font editor's screen: its layout, the symbol display that Esc stops, and the screen of
// the caller, put back when the editor hands back.
#include <gtest/gtest.h>

#include "tests/fontpr_editor/editor_rig.h"

namespace kv {
namespace {

// Lit pixels of the symbol display's rows of codes 128-255 (text rows 19-22).
int litFontSymbols(const pc::Machine& machine) {
    const int cell = machine.text.cellHeight();
    int lit = 0;
    // Text rows count from 1, so row 19 starts at 18 cell heights: with cells of 8 lines, y runs
    // from 144 to 175. The 256 pixels across hold 32 symbols of 8, and four rows make the 128
    // codes.
    for (int y = 18 * cell; y < 22 * cell; ++y) {
        for (int x = 0; x < 256; ++x) lit += machine.graphics.point(x, y) > 0 ? 1 : 0;
    }
    return lit;
}

TEST(FontEditorScreen, TheLayoutShowsTheGridTheCodeAndTheKeys) {
    // Starts in another mode than the editor's own, so the mode check below shows that the editor
    // made the switch.
    test::EditorRig rig(pc::ScreenMode::kCga640);
    rig.edit("3");
    EXPECT_EQ(rig.machine.display.mode(), pc::ScreenMode::kCga320);
    EXPECT_EQ(rig.row(1), "KELVANTOR-II Font Editor     Cursor (*)");
    EXPECT_EQ(rig.row(3), "Font file: FONT3.KVF         E Erase");
    EXPECT_EQ(rig.row(5), "                 *.......    (Use \x18\x19\x1b\x1a)");
    EXPECT_EQ(rig.row(7), "ASCII code:  128 ........    Character:");
    EXPECT_EQ(rig.row(16).substr(0, 32), " !\"#$%&'()*+,-./0123456789:;<=>?");
    EXPECT_EQ(rig.row(24), "ASCII Code select:");
    EXPECT_EQ(rig.row(25), "F1:-1 F2:+1 F3:-5 F4:+5  F10:Exit/Save");
    EXPECT_GT(litFontSymbols(rig.machine), 0);
    // The frame round the grid.
    EXPECT_EQ(rig.machine.graphics.point(134, 31), 1);
    // With cells of 8 by 8 the grid covers x 136 to 199 and y 32 to 95, so this point lies just
    // beyond its lower right corner.
    EXPECT_EQ(rig.machine.graphics.point(200, 98), 1);
    EXPECT_EQ(rig.machine.graphics.point(127, 68), 1);
}

TEST(FontEditorScreen, EscStopsTheSymbolDisplayAndTheEditorGoesOn) {
    test::EditorRig rig;
    // Both keys enter the buffer in one turn, so Esc is already waiting when the symbols would
    // start to be drawn.
    rig.frontEnd.act([](pc::Machine& machine) {
        machine.keyboard.push(pc::Key::character('3'));
        machine.keyboard.push(pc::Key::character(pc::kEsc));
    });
    rig.frontEnd.act([&](pc::Machine& machine) {
        EXPECT_EQ(litFontSymbols(machine), 0);
        EXPECT_EQ(rig.row(23), "");
    });
    rig.edit("D{Right}S");
    EXPECT_EQ(rig.gridRow(0), "#+......");
    EXPECT_GT(litFontSymbols(rig.machine), 0);  // the glyph stored at 128 is shown
}

TEST(FontEditorScreen, ThePenSymbolBlinksWithTheCellUnderIt) {
    test::EditorRig rig;
    // The clock moves in one turn and the grid is read in the next, which lets the editor redraw
    // in between. The queued actions run after this lambda has returned, so they hold copies of
    // ticks and shown.
    const auto after = [&rig](double ticks, const char* shown) {
        rig.frontEnd.act([&rig, ticks](pc::Machine&) {
            rig.frontEnd.clock.secondsSinceMidnight += ticks / pc::kTicksPerSecond;
        });
        rig.frontEnd.act([&rig, shown](pc::Machine&) { EXPECT_EQ(rig.gridRow(0), shown); });
    };
    rig.frontEnd.typeScript("3D");
    // Counted together, the checks fall at 9, 11 and 20 ticks: pen, cell, pen. The first change
    // must therefore come between 9 and 11.
    after(9, "+.......");
    after(2, "#.......");
    after(9, "+.......");
    rig.edit("");
}

TEST(FontEditorScreen, LeavingPutsBackTheCallersScreenAndHandsBack) {
    for (const pc::ScreenMode mode : {pc::ScreenMode::kCga640, pc::ScreenMode::kEga640}) {
        test::EditorRig rig(mode);
        // The line is drawn before the editor starts, so finding its middle point lit afterwards
        // shows that the picture came back and not just the mode.
        rig.machine.graphics.line(300, 150, 400, 150, 1);
        // F10 is the editor's exit key, so a caller's text on it has to survive the visit.
        rig.machine.keyboard.setFunctionKey(10, "old");
        rig.edit("QD");
        EXPECT_EQ(rig.machine.display.mode(), mode);
        EXPECT_EQ(rig.machine.graphics.point(350, 150), 1);
        EXPECT_EQ(rig.started, std::vector<std::string>{"KVDRAW"});
        EXPECT_EQ(rig.machine.keyboard.functionKey(10), "old");
    }
}

}  // namespace
}  // namespace kv
