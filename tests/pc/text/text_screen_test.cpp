/*
 * Prints text on a display in each mode and reads it back from the pixels, because charAt and
 * rowText recognise characters by the shape drawn in a cell. Rows and columns count from 1 and
 * cells are 8 pixels wide, so the tests mix cell positions with pixel positions on the same
 * display. They also cover the cursor, scrolling, the key line on row 25 and glyphs supplied by
 * the user.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/text/text_screen.h"
#include "tests/support/pixel_grid.h"

namespace kv::pc {
namespace {

// Becomes part of the test name, where GoogleTest accepts only letters, digits and underscores and
// needs each name to be unique.
std::string modeName(const ::testing::TestParamInfo<ScreenMode>& info) {
    switch (info.param) {
        case ScreenMode::kCga320: return "Cga320";
        case ScreenMode::kCga640: return "Cga640";
        case ScreenMode::kEga640: return "Ega640";
    }
    return "Unknown";
}

class TextScreenTest : public ::testing::TestWithParam<ScreenMode> {
protected:
    int columns() const { return text.columns(); }
    // The start must not be longer than a row, or the unsigned subtraction wraps to a huge length.
    std::string padded(const std::string& start) const {
        return start + std::string(static_cast<std::size_t>(columns()) - start.size(), ' ');
    }

    // Must be declared before the text screen, which is built on it and draws into it; members are
    // constructed in this order.
    Display display{GetParam()};
    TextScreen text{display};
};

INSTANTIATE_TEST_SUITE_P(AllModes, TextScreenTest,
                         ::testing::Values(ScreenMode::kCga320, ScreenMode::kCga640,
                                           ScreenMode::kEga640),
                         modeName);

TEST_P(TextScreenTest, EveryCharacterReadsBackAsItsCode) {
    for (int code = 0; code < 256; ++code) {
        // The colour does not matter to reading back, only which pixels are lit.
        text.putChar(7, 3, static_cast<std::uint8_t>(code), code % 2 == 0 ? -1 : 1);
        // These three codes draw nothing, so their cells cannot be told apart and all read as a
        // space.
        const bool blankGlyph = code == 0 || code == 32 || code == 255;
        EXPECT_EQ(text.charAt(7, 3), blankGlyph ? 32 : code) << "code " << code;
    }
}

TEST_P(TextScreenTest, PrintsAtTheCursorAndReadsTheRowBack) {
    text.locate(3, 5);
    text.print("Hello, World! \x01\xDB\xB0");
    EXPECT_EQ(text.rowText(3), padded("    Hello, World! \x01\xDB\xB0"));
    EXPECT_EQ(text.cursorRow(), 3);
    // 17 characters starting at column 5 end at column 21; code 1 draws a glyph and takes a cell
    // like the others.
    EXPECT_EQ(text.cursorColumn(), 22);
    EXPECT_EQ(text.rowText(2), padded(""));
}

TEST_P(TextScreenTest, DefaultColourIsTheModesHighest) {
    text.putChar(1, 1, 0xDB, -1);
    EXPECT_EQ(display.pixel(0, 0), display.geometry().maxColour);
    text.setColour(1);
    // Lands on the same cell because putChar did not move the cursor from row 1, column 1.
    text.print("\xDB");
    EXPECT_EQ(display.pixel(0, 0), 1);
}

TEST_P(TextScreenTest, UserGlyphsReplaceTheUpperHalf) {
    std::array<std::uint8_t, 1024> table{};
    const std::array<std::uint8_t, 8> checker{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    // The table starts at code 128 with eight bytes a code, so code 200 begins at byte 576.
    std::copy(checker.begin(), checker.end(), table.begin() + (200 - 128) * 8);
    text.setUserGlyphs(table);
    text.putChar(2, 2, 200, 1);
    ::kv::pc::testing::expectPixels(display, 8, text.cellHeight(),
                                    {"1.1.1.1.", ".1.1.1.1", "1.1.1.1.", ".1.1.1.1", "1.1.1.1.",
                                     ".1.1.1.1", "1.1.1.1.", ".1.1.1.1"});
    // A table glyph has only eight rows, so the last six of a 14-line cell must be blank.
    if (text.cellHeight() == 14) {
        ::kv::pc::testing::expectPixels(
            display, 8, text.cellHeight() + 8,
            {"........", "........", "........", "........", "........", "........"});
    }
    EXPECT_EQ(text.charAt(2, 2), 200);
    // Codes without a glyph in the table are blank; codes below 128 keep the adapter's.
    text.putChar(2, 3, 129, 1);
    // An all-zero glyph lights nothing and therefore reads as a space, not as 129.
    EXPECT_EQ(text.charAt(2, 3), 32);
    text.putChar(2, 4, 'A', 1);
    EXPECT_EQ(text.charAt(2, 4), 'A');

    // With the adapter's glyphs back, the checker no longer reads as code 200 (inverted, it is
    // the adapter's shade character).
    text.setUserGlyphs(std::nullopt);
    // The pixels have not changed, only the glyphs they are compared with.
    EXPECT_NE(text.charAt(2, 2), 200);
    text.putChar(2, 2, 200, 1);
    EXPECT_EQ(text.charAt(2, 2), 200);
}

TEST_P(TextScreenTest, CellThatMatchesNoCharacterReadsAsBlank) {
    text.putChar(4, 4, 'A', -1);
    const int top = 3 * text.cellHeight();
    // Column 4 spans x = 24 to 31. One extra pixel is enough to spoil the match, as no nearest
    // character is chosen.
    display.setPixel(24 + 7, top, 1);  // the top-right pixel, never part of 'A'
    EXPECT_EQ(text.charAt(4, 4), 32);

    text.putChar(4, 5, 'A', 0);  // drawn in the background colour: nothing shows
    EXPECT_EQ(text.charAt(4, 5), 32);
}

TEST_P(TextScreenTest, HighlightedCellReadsAsItsCharacter) {
    text.putChar(2, 3, 'D', -1);
    const int top = text.cellHeight();
    for (int y = top; y < top + text.cellHeight(); ++y) {
        for (int x = 16; x < 24; ++x) {
            // Swaps lit and dark over the whole cell, as a highlight does; reading must also
            // recognise a glyph in its inverse.
            display.setPixel(x, y, display.pixel(x, y) == 0 ? 1 : 0);
        }
    }
    EXPECT_EQ(text.charAt(2, 3), 'D');
}

TEST_P(TextScreenTest, WrapsAtTheLastColumn) {
    // Leaves room for two characters, so the third goes to column 1 of the next row and the cursor
    // ends after it.
    text.locate(1, columns() - 1);
    text.print("abc");
    EXPECT_EQ(text.charAt(1, columns() - 1), 'a');
    EXPECT_EQ(text.charAt(1, columns()), 'b');
    EXPECT_EQ(text.charAt(2, 1), 'c');
    EXPECT_EQ(text.cursorRow(), 2);
    EXPECT_EQ(text.cursorColumn(), 2);
}

TEST_P(TextScreenTest, FillingTheBottomRowScrollsOnlyWhenMoreFollows) {
    text.print("top");
    text.locate(2, 1);
    text.print("second");
    // x = 245 lies in column 31, clear of the words. After scrolling, that cell still reads as a
    // space because a lone pixel matches no character.
    display.setPixel(8 * 30 + 5, text.cellHeight() + 1, 1);  // graphics scroll with the text
    const std::string full(static_cast<std::size_t>(columns()), 'z');

    text.locate(25, 1);
    text.print(full);
    EXPECT_EQ(text.rowText(1), padded("top"));
    EXPECT_EQ(text.rowText(25), full);
    // The scroll is put off until another character arrives; scrolling at once would lose the top
    // row and leave the bottom one empty.
    EXPECT_EQ(text.cursorRow(), 25);

    // Now the rows move up by one, so "second" reaches row 1 and this character starts the emptied
    // row 25.
    text.print("!");
    EXPECT_EQ(text.rowText(1), padded("second"));
    EXPECT_EQ(text.rowText(24), full);
    EXPECT_EQ(text.rowText(25), padded("!"));
    EXPECT_EQ(text.cursorColumn(), 2);
    EXPECT_EQ(display.pixel(8 * 30 + 5, 1), 1);
}

TEST_P(TextScreenTest, NewLineAtTheBottomScrollsAboveTheKeyLine) {
    const std::vector<std::string> labels{"Load"};
    text.showKeyLine(labels);
    const std::string keyLine = text.rowText(25);
    text.locate(24, 10);
    text.print("last");
    // While the key line is on, row 24 is the last one that scrolls: "last" moves to row 23 and
    // row 25 stays in place.
    text.newLine();
    EXPECT_EQ(text.rowText(23), padded("         last"));
    EXPECT_EQ(text.rowText(24), padded(""));
    EXPECT_EQ(text.rowText(25), keyLine);
    EXPECT_EQ(text.cursorRow(), 24);
    EXPECT_EQ(text.cursorColumn(), 1);
}

TEST_P(TextScreenTest, KeyLineShowsNumbersAndTheStartOfEachString) {
    // The labels cover text longer than six characters, an empty string and control characters,
    // which show as blanks: the tab gives "5 Tab".
    const std::vector<std::string> labels{"Help",  "Graph\r", "Statistics", "",     "\tTab",
                                          "Six66", "F7",      "F8",         "Nine", "Ten"};
    text.showKeyLine(labels);
    EXPECT_TRUE(text.keyLineOn());
    const std::string first40 = "1Help   2Graph  3Statis 4       5 Tab   ";
    EXPECT_EQ(text.rowText(25),
              columns() == 40 ? first40 : first40 + "6Six66  7F7     8F8     9Nine   0Ten    ");

    // Clearing must draw the key line again while it is on, not wipe it with the rest.
    text.clear();
    EXPECT_EQ(text.rowText(25).substr(0, 8), "1Help   ");

    text.hideKeyLine();
    EXPECT_FALSE(text.keyLineOn());
    EXPECT_EQ(text.rowText(25), padded(""));
}

TEST_P(TextScreenTest, ClearEmptiesTheScreenAndHomesTheCursor) {
    text.locate(10, 10);
    text.print("text");
    // A pixel outside the printed row and inside even the 320-pixel screen, to show that clearing
    // erases graphics too.
    display.setPixel(300, 100, 1);
    text.clear();
    EXPECT_EQ(text.rowText(10), padded(""));
    EXPECT_EQ(display.pixel(300, 100), 0);
    EXPECT_EQ(text.cursorRow(), 1);
    EXPECT_EQ(text.cursorColumn(), 1);
}

TEST_P(TextScreenTest, PositionsOutsideTheScreenAreRefused) {
    struct Position {
        int row;
        int column;
    };
    // Each position is a single step beyond one limit: rows 1 to 25 and columns 1 to the mode's
    // width.
    const std::vector<Position> outside{{0, 1}, {26, 1}, {1, 0}, {1, columns() + 1}};
    for (const Position& at : outside) {
        const std::vector<std::function<void()>> calls{
            [&] { text.locate(at.row, at.column); },
            [&] { text.putChar(at.row, at.column, 'A', 1); },
            [&] { text.charAt(at.row, at.column); }};
        for (const auto& call : calls) {
            try {
                call();
                ADD_FAILURE() << "no error at " << at.row << ", " << at.column;
            } catch (const DosError& error) {
                EXPECT_EQ(error.number(), err::kIllegalFunctionCall);
            }
        }
    }
}

// A character paints its whole cell, glyph in the colour and the rest in 0, and nothing
// beside the cell.
TEST(TextCellTest, CharacterPaintsItsWholeCell) {
    Display display(ScreenMode::kCga320);
    // Colour 1 under and beside the cell tells pixels painted 0 from pixels left alone. The cell
    // covers x = 8 to 15, so columns 7 and 16 must keep their 1.
    for (int y = 0; y < 8; ++y)
        for (int x = 7; x < 17; ++x) display.setPixel(x, y, 1);
    TextScreen text(display);
    text.putChar(1, 2, 'A', 2);
    ::kv::pc::testing::expectPixels(display, 7, 0,
                                    {"1..222...1", "1.22.22..1", "122...22.1", "12222222.1",
                                     "122...22.1", "122...22.1", "122...22.1", "1........1"});
}

TEST(TextCellTest, UserGlyphThatCopiesALetterReadsAsTheLetter) {
    Display display(ScreenMode::kCga640);
    TextScreen text(display);
    const CellRows letter = glyphRows('A', 8, std::nullopt);
    std::array<std::uint8_t, 1024> table{};
    // Code 0xC1 is 193, so its glyph starts at byte 65 * 8 = 520.
    std::copy(letter.begin(), letter.begin() + 8, table.begin() + (0xC1 - 128) * 8);
    text.setUserGlyphs(table);
    text.putChar(1, 1, 0xC1, 1);
    // Both codes now have the same shape, so the pixels cannot decide, and the letter must win
    // over the user's code.
    EXPECT_EQ(text.charAt(1, 1), 'A');
}

TEST(TextCellTest, TallCellsUseTheFourteenLineCharacterSet) {
    Display display(ScreenMode::kEga640);
    TextScreen text(display);
    // Row 2 starts at y = 14 here. Code 0xC8 is the lower left corner of a double frame, so its
    // two upright lines must reach the top of the cell.
    text.putChar(2, 1, 0xC8, 9);
    ::kv::pc::testing::expectPixels(
        display, 0, 14,
        {"..99.99.", "..99.99.", "..99.99.", "..99.99.", "..99.99.", "..99.999", "..99....",
         "..999999", "........", "........", "........", "........", "........", "........"});
}

}  // namespace
}  // namespace kv::pc
