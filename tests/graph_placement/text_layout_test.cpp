// The text cursor's moves and where the lines of a text file go.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "graph/placement/text_cursor.h"
#include "graph/placement/text_file_layout.h"
#include "graph/placement/text_placement.h"
#include "pc/input/key.h"

namespace kv {
namespace {

// Two absent tones count as the same. Once both are known to be present or both absent, testing a
// alone is enough before the fields are read.
bool sameTone(const std::optional<Tone>& a, const std::optional<Tone>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->frequency == b->frequency && a->ticks == b->ticks);
}

// The members are row, column, the column a new line starts at, and the screen's width. Both
// columns begin at half the width: 80 gives 40, and 40 gives 20.
TEST(TextCursor, StartsAtRowFourInTheMiddle) {
    EXPECT_EQ(startingCursor(80), (TextCursor{4, 40, 40, 80}));
    EXPECT_EQ(startingCursor(40), (TextCursor{4, 20, 20, 40}));
}

// The cursor's rows run from 1 to 24. A step that would leave them, by wrapping at a corner too,
// changes nothing and returns a tone.
TEST(TextCursor, WrapsAtTheRowEndsAndStopsAtTheTopAndBottomRows) {
    struct Case {
        const char* name;
        TextCursor from;
        CursorStep step;
        TextCursor to;
        std::optional<Tone> tone;
    };
    // At the bottom the next-line step leaves the column alone as well: from column 10 it stays at
    // 10 and does not go to 40.
    const Case cases[] = {
        {"left", {5, 10, 40, 80}, CursorStep::kLeft, {5, 9, 40, 80}, {}},
        {"left from column 1", {5, 1, 40, 80}, CursorStep::kLeft, {4, 80, 40, 80}, {}},
        {"right past the last column", {5, 80, 40, 80}, CursorStep::kRight, {6, 1, 40, 80}, {}},
        {"right in 40 columns", {5, 40, 20, 40}, CursorStep::kRight, {6, 1, 20, 40}, {}},
        {"up", {5, 10, 40, 80}, CursorStep::kUp, {4, 10, 40, 80}, {}},
        {"down", {5, 10, 40, 80}, CursorStep::kDown, {6, 10, 40, 80}, {}},
        {"next line", {5, 10, 40, 80}, CursorStep::kNextLine, {6, 40, 40, 80}, {}},
        {"up at the top", {1, 10, 40, 80}, CursorStep::kUp, {1, 10, 40, 80}, tones::kCursorAtTop},
        {"left at the top corner",
         {1, 1, 40, 80},
         CursorStep::kLeft,
         {1, 1, 40, 80},
         tones::kCursorAtTop},
        {"down at the bottom",
         {24, 10, 40, 80},
         CursorStep::kDown,
         {24, 10, 40, 80},
         tones::kCursorAtBottom},
        {"right at the bottom corner",
         {24, 80, 40, 80},
         CursorStep::kRight,
         {24, 80, 40, 80},
         tones::kCursorAtBottom},
        {"next line at the bottom",
         {24, 10, 40, 80},
         CursorStep::kNextLine,
         {24, 10, 40, 80},
         tones::kCursorAtBottom},
    };
    for (const Case& c : cases) {
        TextCursor cursor = c.from;
        // The step changes the cursor in place, so it works on a copy of the case's start.
        const std::optional<Tone> tone = step(cursor, c.step);
        EXPECT_EQ(cursor, c.to) << c.name;
        EXPECT_TRUE(sameTone(tone, c.tone)) << c.name;
    }
    // Keys that are no arrows give no step, as Home shows.
    EXPECT_EQ(arrowStep(pc::scan::kLeft), CursorStep::kLeft);
    EXPECT_EQ(arrowStep(pc::scan::kDown), CursorStep::kDown);
    EXPECT_EQ(arrowStep(pc::scan::kHome), std::nullopt);
}

// 0x40 is the Caps Lock bit of the BIOS shift flags. It decides alone or together with 0x20 or
// 0x80, which change nothing by themselves; 0x01 gives the capitals too.
TEST(TextCursor, CaseMarkShowsCapsLock) {
    for (const int state : {0, 0x20, 0x80, 0x90}) EXPECT_EQ(caseMark(state), "text") << state;
    for (const int state : {0x40, 0x60, 0x01, 0xC0}) EXPECT_EQ(caseMark(state), "TEXT") << state;
}

// Directive lines take no row themselves, and each setting holds until another replaces it.
TEST(TextFileLayout, EachDirectiveMovesOrColoursTheLinesAfterIt) {
    const std::vector<std::string> lines{
        "Sales rose",  // at the start
        "",            // an empty line takes its row
        "!C10",        // column 10
        "in March",    //
        "!R20",        // row 20
        "!P3",         // light red
        "and April",   //
        "!p5",         // light cyan, written in lower case
        "!X unknown",  // a directive of no kind: not shown
        "!P9",         // no colour: stays light cyan
        "last",        //
        "!C200",       // beyond the screen: the last column
        "cut at the edge",
    };
    // The members begin with row, column, colour and text. After the empty line on row 7, !C10
    // changes the column and the text goes on at row 8; !R20 then keeps column 10. No colour is
    // set until the first !P. At column 80 a single character of the last line still fits.
    const std::vector<PlacedLine> expected{
        {6, 30, std::nullopt, "Sales rose", false},
        {7, 30, std::nullopt, "", false},
        {8, 10, std::nullopt, "in March", false},
        {20, 10, 12, "and April", false},
        {21, 10, 11, "last", false},
        {22, 80, 11, "c", false},
    };
    EXPECT_EQ(layOutTextFile(lines, {.row = 6, .column = 30, .columns = 80, .ega = true}),
              expected);
}

// Row numbers are held to 1 to 24: !R99 gives 24 and !R0 gives 1. After row 24 the following lines
// are placed on it again, and the last member is true for lines there.
TEST(TextFileLayout, RowsStopAtTwentyFourAndColoursOnlyOnEga) {
    const std::vector<std::string> lines{"!R23", "one", "two", "three", "!R99",
                                         "four", "!R0", "!P2", "five"};
    const std::vector<PlacedLine> expected{
        {23, 5, std::nullopt, "one", false},  {24, 5, std::nullopt, "two", true},
        {24, 5, std::nullopt, "three", true}, {24, 5, std::nullopt, "four", true},
        {1, 5, std::nullopt, "five", false},
    };
    // With ega false, !P2 leaves the colour unset, although the directive is still taken out of
    // the text.
    EXPECT_EQ(layOutTextFile(lines, {.row = 4, .column = 5, .columns = 40, .ega = false}),
              expected);
    // The digit's colour is looked up without regard to the display; leaving it out on other
    // displays is up to the layout.
    EXPECT_EQ(directiveColour('1'), 15);
    EXPECT_EQ(directiveColour('2'), 10);
    EXPECT_EQ(directiveColour('4'), 14);
    EXPECT_EQ(directiveColour('6'), 13);
    EXPECT_EQ(directiveColour('7'), 6);
    EXPECT_EQ(directiveColour('8'), 4);
    EXPECT_EQ(directiveColour('0'), std::nullopt);
}

}  // namespace
}  // namespace kv
