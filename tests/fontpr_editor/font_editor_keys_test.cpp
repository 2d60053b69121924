// The keys of the font editor's grid: the code steps, the cursor that wraps at every edge,
// the pens, and loading and storing a glyph.
#include <gtest/gtest.h>

#include "tests/fontpr_editor/editor_rig.h"

namespace kv {
namespace {

using test::times;

// A step of 1 stops at 0 or 255. A step of 5 that would pass an end is not taken at all, rather
// than cut short: F3 at 4 stays at 4 and F4 at 251 stays at 251.
TEST(FontEditorKeys, TheCodeStepsStopAtBothEnds) {
    struct Case {
        std::string keys;
        int code;
    };
    // Each count starts from 128: 25 steps down by 5 reach 3, so three F1 reach 0 and a fourth
    // changes nothing.
    const Case cases[] = {
        {"{F2}", 129},
        {"{F3}{F3}", 118},
        {times(25, "{F3}") + times(3, "{F1}"), 0},
        {times(25, "{F3}") + times(4, "{F1}"), 0},    // F1 at 0
        {times(25, "{F4}") + times(3, "{F2}"), 255},  // F2 at 255
        {times(24, "{F3}") + times(4, "{F1}") + "{F3}", 4},
        {times(24, "{F4}") + times(3, "{F2}") + "{F4}", 251},
        {times(24, "{F3}") + times(3, "{F1}") + "{F3}", 0},  // 5 is the lowest F3 moves from
        {times(24, "{F4}") + times(2, "{F2}") + "{F4}", 255},
    };
    for (const Case& c : cases) {
        test::EditorRig rig;
        rig.edit("3" + c.keys);
        EXPECT_EQ(rig.code(), c.code) << c.keys;
    }
}

TEST(FontEditorKeys, TheCursorWrapsAtEveryEdge) {
    struct Case {
        std::string keys;
        int row;
        int column;
    };
    // Home, PgUp, End and PgDn move diagonally, and row and column wrap separately: from 0,0 PgUp
    // goes up to row 7 and right to column 1.
    const Case cases[] = {
        {"", 0, 0},
        {"{Left}", 0, 7},
        {"{Up}", 7, 0},
        {times(7, "{Right}") + "{Right}", 0, 0},
        {times(7, "{Down}") + "{Down}", 0, 0},
        {"{Up}{Left}{PgDn}", 0, 0},
        {"{Home}", 7, 7},
        {"{PgUp}", 7, 1},
        {"{End}", 1, 7},
        {"{PgDn}{PgDn}", 2, 2},
    };
    for (const Case& c : cases) {
        test::EditorRig rig;
        rig.edit("3" + c.keys);
        for (int row = 0; row < 8; ++row) {
            std::string expected(8, '.');
            // No pen is chosen in these cases, so the cursor's star is the one mark on an
            // otherwise empty grid.
            if (row == c.row) expected[static_cast<std::size_t>(c.column)] = '*';
            EXPECT_EQ(rig.gridRow(row), expected) << c.keys << " row " << row;
        }
    }
}

TEST(FontEditorKeys, ThePensMarkEveryCellTheCursorEnters) {
    struct Case {
        std::string keys;
        std::array<const char*, 3> rows;
    };
    // The cursor shows as * when moving, + when drawing and - when erasing, and hides the cell
    // under it. In the third case D fills columns 0 to 2, E clears column 2 where it is chosen,
    // and two steps left clear the others. In the last, C empties the grid and returns the cursor
    // to the first cell with the moving pen.
    const Case cases[] = {
        // The cell where Draw is chosen is drawn too; Move leaves the cells it passes.
        {"D{Right}{Right}{PgDn}M{Down}", {"###.....", "...#....", "...*...."}},
        {"d{Left}", {"#......+", "........", "........"}},
        {"D{Right}{Right}E{Left}{Left}", {"-.......", "........", "........"}},
        {"D{Right}{Right}E{Left}C", {"*.......", "........", "........"}},
    };
    for (const Case& c : cases) {
        test::EditorRig rig;
        rig.edit("3" + c.keys);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(rig.gridRow(row), c.rows[static_cast<std::size_t>(row)]) << c.keys;
        }
    }
}

TEST(FontEditorKeys, AGlyphOfTheBuiltInSetIsStoredOnlyAtACodeOfTheFont) {
    test::EditorRig rig;
    rig.placeShippedFont('3');
    const std::string toA = times(12, "{F3}") + times(3, "{F1}");  // 128 -> 65
    // L copies the built-in A into the grid and S tries to store it at 65, which is refused
    // because the font's own codes begin at 128.
    rig.frontEnd.typeScript("3" + toA + "LS");
    rig.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(rig.code(), 65);
        EXPECT_EQ(rig.row(23), "Cannot save ASCII <128. Press <Ent>");
        EXPECT_TRUE(rig.soundedErrorTones());
    });
    const std::string to128 = times(12, "{F4}") + times(3, "{F2}");
    // Enter dismisses the message. The grid still holds the A after the steps back to 128, so the
    // same S now succeeds there, and the empty file name saves to FONT3.KVF.
    rig.edit("{Enter}" + to128 + "S{Esc}Y{Enter}N");

    BitmapFont expected = test::EditorRig::shippedFont('3');
    storeGlyph(expected, 128, adapterGlyph('A'));
    EXPECT_EQ(rig.savedFont("FONT3.KVF"), expected);
    EXPECT_EQ(rig.row(23), "");
}

TEST(FontEditorKeys, LoadShowsTheGlyphOfTheCurrentCodeAndAChangeOfCodeKeepsTheGrid) {
    test::EditorRig rig;
    // The glyph is loaded at 65 and F2 then moves to 66, so a grid that followed the code would
    // show B.
    rig.edit("3" + times(12, "{F3}") + times(3, "{F1}") + "L{F2}");
    const GlyphRows a = adapterGlyph('A');
    EXPECT_EQ(rig.code(), 66);
    for (int row = 0; row < 8; ++row) {
        std::string expected;
        // Bit 7 is the leftmost cell, so the bits are read from high to low.
        for (int bit = 7; bit >= 0; --bit) expected += ((a[row] >> bit) & 1) ? '#' : '.';
        // The cursor has not moved and covers the first cell, whatever dot the glyph has there.
        if (row == 0) expected[0] = '*';
        EXPECT_EQ(rig.gridRow(row), expected) << row;
    }
}

}  // namespace
}  // namespace kv
