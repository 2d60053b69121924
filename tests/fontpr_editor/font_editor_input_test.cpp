// The font editor takes its keys as every program does: a playing macro types them, and with
// the mouse on the left button held over the grid moves the cursor there.
#include <gtest/gtest.h>

#include "tests/fontpr_editor/editor_rig.h"

namespace kv {
namespace {

TEST(FontEditorInput, AMacroDrawsStoresAndSavesTheGlyph) {
    test::EditorRig rig;
    rig.placeShippedFont('3');
    rig.state->macroText = "3D" + std::string("\0M", 2) + "S\x1bY0D";
    rig.state->macroPlaying = 1;
    rig.edit("");
    BitmapFont expected = test::EditorRig::shippedFont('3');
    storeGlyph(expected, 128, {0xC0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(rig.savedFont("FONT3.KVF"), expected);
    EXPECT_EQ(rig.started, std::vector<std::string>{"KVDRAW"});
}

TEST(FontEditorInput, DraggingOverTheGridDrawsTheCellsUnderThePointer) {
    test::EditorRig rig;
    rig.state->mouseInUse = 1;
    // The middle of grid cell (row, column) on the 350-line screen.
    const auto press = [&rig](int row, int column) {
        rig.frontEnd.act([row, column](pc::Machine& machine) {
            machine.mouse.moveTo((17 + column) * 8 + 4, (4 + row) * 14 + 7);
            machine.mouse.pressButton(0);
        });
    };
    rig.frontEnd.typeScript("3D");
    press(2, 3);
    press(2, 4);
    rig.frontEnd.act([](pc::Machine& machine) { machine.mouse.releaseButton(0); });
    rig.frontEnd.act([](pc::Machine& machine) { machine.mouse.moveTo(5, 5); });
    rig.edit("");
    EXPECT_EQ(rig.gridRow(0), "#.......");
    EXPECT_EQ(rig.gridRow(2), "...#+...");
}

}  // namespace
}  // namespace kv
