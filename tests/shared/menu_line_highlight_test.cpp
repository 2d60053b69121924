// The menu line's highlight: moved over the characters the screen shows, answered by Enter.
#include <gtest/gtest.h>

#include "shared/menu/menu_line.h"
#include "tests/support/scripted_machine.h"

namespace kv {
namespace {

const pc::Key kRight = pc::Key::extended(pc::scan::kRight);
const pc::Key kLeft = pc::Key::extended(pc::scan::kLeft);
const pc::Key kEnter = pc::Key::character(pc::kEnter);

// Input is queued first and consumed when ask runs, so each test must queue a key that ends the
// question before it asks. In the tests below, each new question starts again from its own start
// column.
class MenuLineTest : public ::testing::Test {
protected:
    // The default lets the plain tests run in EGA mode, while a derived fixture can pass another
    // mode.
    explicit MenuLineTest(pc::ScreenMode mode = pc::ScreenMode::kEga640) : rig(mode) {}

    void press(pc::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) rig.frontEnd.type(key);
    }
    std::string ask(const MenuQuestion& question) { return menu.ask(question).key; }

    // Must be declared before menu, which is built from this machine and its state.
    test::ScriptedMachine rig;
    MenuLine menu{rig.machine, *rig.state};
};

// The choices are "D" in column 8, "L" in 13, "N" in 19 and the colon in 23. Columns count from 1,
// and a start column of 0 begins on the first choice.
const MenuQuestion kGrid{"[Grid] Dots Lines None:", "", 8, 23, 0};

TEST_F(MenuLineTest, RightArrowStepsOverTheLettersAndTheColonInRangeAndWraps) {
    struct Case {
        int rights;
        int lastColumn;
        const char* answer;
    };
    // Four presses go D, L, N, colon and back to D. With 19 as the last column the colon is out of
    // range, so three presses already wrap to D.
    for (const Case c : {Case{0, 23, "D"}, Case{1, 23, "L"}, Case{2, 23, "N"}, Case{3, 23, ":"},
                         Case{4, 23, "D"}, Case{3, 19, "D"}}) {
        MenuQuestion question = kGrid;
        question.lastColumn = c.lastColumn;
        press(kRight, c.rights);
        press(kEnter);
        EXPECT_EQ(ask(question), c.answer) << c.rights << " presses, last column " << c.lastColumn;
    }
}

TEST_F(MenuLineTest, LeftArrowGoesBackAndWrapsToTheLastChoice) {
    // From D, one step back wraps to the colon, two reach N, and four complete the circle to D.
    for (const auto& [lefts, answer] : {std::pair{1, ":"}, std::pair{2, "N"}, std::pair{4, "D"}}) {
        press(kLeft, lefts);
        press(kEnter);
        EXPECT_EQ(ask(kGrid), answer) << lefts << " presses";
    }
}

TEST_F(MenuLineTest, TheHighlightInvertsItsCellAndLeavesTheTextAsItWasWhenMovedOn) {
    press(kRight);
    press(kEnter);
    EXPECT_EQ(ask(kGrid), "L");
    // The highlight stays on "L" (column 13): its blank top row is lit in the highlight colour,
    // while "D" (column 8), which it passed, shows as printed.
    EXPECT_EQ(rig.machine.display.pixel(8 * 12, 0), 15);
    // Column n starts at x = 8 x (n - 1), so column 8 is at x = 56.
    EXPECT_EQ(rig.machine.display.pixel(8 * 7, 0), 0);
    EXPECT_EQ(rig.machine.text.charAt(1, 8), 'D');

    press(kRight, 4);                     // round the range and back onto "L"...
    press(pc::Key::character(pc::kEsc));  // ...and Esc takes the highlight away
    EXPECT_EQ(ask(kGrid), "\x1b");
    EXPECT_EQ(rig.row(1), "[Grid] Dots Lines None:");
}

TEST_F(MenuLineTest, ATypedKeyAnswersAtOnceWhereverTheHighlightIs) {
    struct Case {
        const char* typed;
        const char* answer;
    };
    // Letters are raised to upper case, and a key need not be one of the choices: "x" answers X
    // although the line has no such letter.
    for (const Case c : {Case{"l", "L"}, Case{"N", "N"}, Case{"x", "X"}, Case{"7", "7"},
                         Case{"=", "="}, Case{"}", "}"}}) {
        // Puts the highlight on "N", so an answer such as "L" can only have come from the typed
        // key.
        press(kRight, 2);
        rig.frontEnd.type(c.typed);
        EXPECT_EQ(ask(kGrid), c.answer) << "typed " << c.typed;
    }
}

TEST_F(MenuLineTest, SlashAndSpaceAnswerLikeEnterAndOtherKeysAreIgnored) {
    press(kRight);
    // "]" and "~" are passed over without an answer; "/" then takes the "L" under the highlight.
    rig.frontEnd.type("]~/");
    EXPECT_EQ(ask(kGrid), "L");
    press(kRight, 2);
    rig.frontEnd.type(" ");
    EXPECT_EQ(ask(kGrid), "N");
}

TEST_F(MenuLineTest, TheStartColumnPlacesTheHighlight) {
    MenuQuestion question = kGrid;
    question.startColumn = 19;
    press(kEnter);
    EXPECT_EQ(ask(question), "N");
}

TEST_F(MenuLineTest, ARangeWithoutChoicesKeepsTheHighlightWhereItWas) {
    // The range holds no capital and no colon to stop at, so the arrows find nothing and the
    // highlight stays in column 5. The answer is that cell's character as shown, in lower case.
    const MenuQuestion question{"[x] plain words only", "", 5, 20, 0};
    press(kRight);
    press(kLeft);
    press(kEnter);
    EXPECT_EQ(ask(question), "p");
}

TEST_F(MenuLineTest, KeyOnlyModeShowsNothingAndReturnsEveryKeyAsItIs) {
    rig.machine.text.locate(1, 1);
    rig.machine.text.print("typed by the caller");
    // A copy of the whole frame, taken after the caller's text is printed, so that drawing or
    // clearing by any of the questions would show up in the final comparison.
    const std::vector<std::uint8_t> before = rig.machine.display.frame().indices;
    struct Case {
        pc::Key key;
        std::string answer;
    };
    // Extended keys answer with a null character followed by the scan code. The length of 2 must
    // be given, because the string would otherwise end at the null. Letters are still raised to
    // upper case, as 'y' shows.
    const std::vector<Case> cases{
        {kEnter, "\r"},
        {pc::Key::character(pc::kTab), "\t"},
        {kRight, std::string("\0M", 2)},
        {pc::Key::extended(pc::scan::kUp), std::string("\0H", 2)},
        {pc::Key::extended(pc::scan::kShiftTab), std::string("\0\x0f", 2)},
        {pc::Key::character('y'), "Y"},
    };
    for (const Case& c : cases) {
        press(c.key);
        EXPECT_EQ(ask(MenuQuestion{}), c.answer);
    }
    EXPECT_EQ(rig.machine.display.frame().indices, before);
}

TEST_F(MenuLineTest, EscAnswersEscAndTakesTheHighlightOff) {
    press(pc::Key::character(pc::kEsc));
    EXPECT_EQ(ask(kGrid), "\x1b");
    EXPECT_EQ(rig.machine.display.pixel(8 * 7, 0), 0);
}

TEST_F(MenuLineTest, AnAltLetterIsNoColourKeyOnEga) {
    // On EGA this key neither answers nor moves the highlight, so the Enter after it takes "D" and
    // colourKey stays 0.
    press(pc::Key::extended(pc::scan::altLetter('R')));
    press(kEnter);
    const MenuAnswer answer = menu.ask(kGrid);
    EXPECT_EQ(answer.key, "D");
    EXPECT_EQ(answer.colourKey, 0);
}

// Runs the same fixture in CGA mode, with 40 columns and colour keys.
class CgaMenuLineTest : public MenuLineTest {
protected:
    CgaMenuLineTest() : MenuLineTest(pc::ScreenMode::kCga320) {}
};

TEST_F(CgaMenuLineTest, AnAltLetterEndsTheQuestionAsAColourKey) {
    const std::uint8_t altR = pc::scan::altLetter('R');
    // No Enter is queued: the Alt letter has to end the question by itself.
    press(pc::Key::extended(altR));
    const MenuAnswer answer = menu.ask(kGrid);
    EXPECT_EQ(answer.colourKey, altR);
    EXPECT_EQ(answer.key, pc::Key::extended(altR).text());
}

// "[Line] ..." is 38 characters, so in 40 columns its second line starts on row 1 and runs on
// into row 2, where the choices end at column 58 - 40 = 18.
const MenuQuestion kLine{"[Line] Arealine Base Line Mean Pattern", " Thick Xline Yline Zero", 8, 58,
                         0};

TEST_F(CgaMenuLineTest, InFortyColumnsTheChoicesGoOnIntoRowTwo) {
    // Esc takes the highlight off but leaves the text, so both rows can be read back as printed.
    // Row 1 holds the 38 characters plus the blank and "T" of the second text.
    press(pc::Key::character(pc::kEsc));
    ask(kLine);
    EXPECT_EQ(rig.row(1), "[Line] Arealine Base Line Mean Pattern T");
    EXPECT_EQ(rig.row(2), "hick Xline Yline Zero");

    // The answers for 0 to 9 presses. The sixth, "T", is the last choice on row 1, "X" is the
    // first on row 2, and the ninth press wraps from "Z" to "A".
    const char* forward = "ABLMPTXYZA";
    for (int rights = 0; rights < 10; ++rights) {
        press(kRight, rights);
        press(kEnter);
        EXPECT_EQ(ask(kLine), std::string(1, forward[rights])) << rights << " presses";
    }
}

TEST_F(CgaMenuLineTest, BackFromTheFirstChoiceSearchesRowTwoFromItsLastColumn) {
    press(kLeft);
    press(kEnter);
    EXPECT_EQ(ask(kLine), "Z");
    // The new question starts on "A" again, so two steps back go to "Z" and then "Y".
    press(kLeft, 2);
    press(kEnter);
    EXPECT_EQ(ask(kLine), "Y");
}

TEST_F(CgaMenuLineTest, ARowTwoHighlightSitsOnRowTwo) {
    press(kLeft);  // onto "Z", row 2 column 18
    press(pc::Key::character('/'));
    EXPECT_EQ(ask(kLine), "Z");
    // The bottom row of a letter's cell is blank: lit in maxColour (3) on row 2 only.
    EXPECT_EQ(rig.machine.display.pixel(8 * 17, 15), 3);
    // Pixel row 7 is the bottom of text row 1. It stays dark in the same column, which shows that
    // the highlight was not drawn one row too high.
    EXPECT_EQ(rig.machine.display.pixel(8 * 17, 7), 0);
}

}  // namespace
}  // namespace kv
