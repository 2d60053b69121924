// The colour keys of the drawing and font programs, on CGA 320x200, CGA 640x200 and EGA.
#include <gtest/gtest.h>

#include <optional>

#include "shared/menu/colour_keys.h"
#include "tests/support/scripted_machine.h"

namespace kv {
namespace {

// The fields a colour key may change; a case names those it expects, the rest must stay.
struct Colours {
    // These defaults are also kStart. `monochrome` begins at 1 so that a key which clears it shows
    // a difference, and `palette320` 0 goes with `colourSelect320` 16.
    Single maxColour = 5;
    int pen = 0;
    Single monochrome = 1;
    Single palette320 = 0;
    int colourSelect320 = 16;
    int cgaColour640 = 15;
    Single egaForeground = 14;
    Single egaBackground = 3;
    Single drawingColour = 7;
};

// The braces fill Colours by position, so this list must keep the order of its fields. A new field
// has to be added here, in put and in the comparisons of SetsTheColoursOfTheTable, or a change to
// it goes unnoticed.
Colours coloursOf(const SharedState& s) {
    return {s.maxColour,     s.plotter.currentPen, s.monochromeDisplay,
            s.palette320,    s.colourSelect320,    s.cgaColour640,
            s.egaForeground, s.egaBackground,      s.drawingColour};
}

// Writes just these nine values; the rest of the state stays as the test machine set it up.
void put(const Colours& c, SharedState& s) {
    s.maxColour = c.maxColour;
    s.plotter.currentPen = c.pen;
    s.monochromeDisplay = c.monochrome;
    s.palette320 = c.palette320;
    s.colourSelect320 = c.colourSelect320;
    s.cgaColour640 = c.cgaColour640;
    s.egaForeground = c.egaForeground;
    s.egaBackground = c.egaBackground;
    s.drawingColour = c.drawingColour;
}

// The cases fill this by position and may leave off the last two members. A case that sets
// `refused` must therefore write std::nullopt for the register when it has no value to check.
struct ColourKeyCase {
    const char* name;
    pc::ScreenMode mode;
    char letter;  // 0: the Delete key
    Colours before;
    Colours after;
    // This can differ from `colourSelect320` in the state. When the CGA 320 background wraps, 22
    // puts 23 in the port but leaves 15 in the state, one below the 16 that palette zero starts
    // from; in palette one 54 gives 55 and 47, one below 48.
    std::optional<int> registerValue = std::nullopt;  // what port 0x3D9 holds afterwards
    bool refused = false;
};

// Works on its own copy, so kStart is never altered. `change` is a plain function pointer, which
// means the lambdas passed in cannot capture anything.
Colours with(Colours c, void (*change)(Colours&)) {
    change(c);
    return c;
}

const Colours kStart{};

// Each case starts from kStart (or its own "before") and lists what changes.
std::vector<ColourKeyCase> cases() {
    using M = pc::ScreenMode;
    // The F key on EGA lowers the colour by 8: 12 becomes 4, while 5 would fall below zero and
    // becomes 3. Foreground steps run 14, 15, then 1, never through 0, whereas the background goes
    // from 7 back to 0. On CGA 640 the foreground goes from 15 to 9, Delete does the same work as
    // S, and `monochrome` stays as it was, unlike with most letters in the other two modes.
    return {
        {"EgaRed", M::kEga640, 'R', kStart,
         with(kStart, [](Colours& c) { c.maxColour = 12, c.pen = 3, c.monochrome = 0; })},
        {"EgaWhite", M::kEga640, 'W', kStart,
         with(kStart, [](Colours& c) { c.maxColour = 15, c.pen = 1, c.monochrome = 0; })},
        {"EgaBlue", M::kEga640, 'L', kStart,
         with(kStart, [](Colours& c) { c.maxColour = 9, c.pen = 7, c.monochrome = 0; })},
        {"EgaOrangeIsHiRes", M::kEga640, 'O', kStart,
         with(kStart, [](Colours& c) { c.maxColour = 15, c.pen = 7, c.monochrome = 0; })},
        {"EgaDarkShade", M::kEga640, 'F', with(kStart, [](Colours& c) { c.maxColour = 12; }),
         with(kStart, [](Colours& c) { c.maxColour = 4, c.monochrome = 0; })},
        {"EgaDarkShadeBelowZeroBecomesThree", M::kEga640, 'F', kStart,
         with(kStart, [](Colours& c) { c.maxColour = 3, c.monochrome = 0; })},
        {"EgaMonochrome", M::kEga640, 'Z', with(kStart, [](Colours& c) { c.monochrome = 0; }),
         with(kStart,
              [](Colours& c) {
                  // Beyond the pen and maximum colour, Z also resets the drawing colour and both
                  // screen colours. `monochrome` goes from 0 back to the 1 of kStart, which is why
                  // this case needs its own "before".
                  c.maxColour = 15, c.pen = 1, c.drawingColour = 15, c.egaForeground = 15,
                  c.egaBackground = 0;
              })},
        {"EgaBackgroundSteps", M::kEga640, 'S', kStart,
         with(kStart, [](Colours& c) { c.egaBackground = 4; })},
        {"EgaBackgroundCyclesAfterSeven", M::kEga640, 'S',
         with(kStart, [](Colours& c) { c.egaBackground = 7; }),
         with(kStart, [](Colours& c) { c.egaBackground = 0; })},
        {"EgaForegroundStepsAndThePenFollows", M::kEga640, 'T', kStart,
         with(kStart, [](Colours& c) { c.egaForeground = 15, c.pen = 1; })},
        {"EgaForegroundCyclesFromOne", M::kEga640, 'T',
         with(kStart, [](Colours& c) { c.egaForeground = 15; }),
         with(kStart, [](Colours& c) { c.egaForeground = 1, c.pen = 8; })},
        {"EgaOtherLetterIsRefused", M::kEga640, 'Q', kStart,
         with(kStart, [](Colours& c) { c.monochrome = 0; }), std::nullopt, true},

        {"Cga320RedSelectsPaletteZero", M::kCga320, 'R',
         with(kStart, [](Colours& c) { c.colourSelect320 = 48, c.palette320 = 1; }),
         with(kStart, [](Colours& c) { c.maxColour = 2, c.pen = 3, c.monochrome = 0; }), 16},
        {"Cga320CyanSelectsPaletteOne", M::kCga320, 'C', kStart,
         with(kStart,
              [](Colours& c) {
                  // Palette one differs from palette zero by 32 in the select value, so 16 becomes
                  // 48. Both fields change together, and the port must hold 48 too.
                  c.maxColour = 1, c.pen = 5, c.monochrome = 0, c.palette320 = 1,
                  c.colourSelect320 = 48;
              }),
         48},
        {"Cga320BackgroundSteps", M::kCga320, 'S',
         with(kStart, [](Colours& c) { c.colourSelect320 = 20; }),
         with(kStart, [](Colours& c) { c.colourSelect320 = 21, c.monochrome = 0; }), 21},
        {"Cga320BackgroundWrapsInPaletteZero", M::kCga320, 'S',
         with(kStart, [](Colours& c) { c.colourSelect320 = 22; }),
         with(kStart, [](Colours& c) { c.colourSelect320 = 15, c.monochrome = 0; }), 23},
        {"Cga320BackgroundWrapsInPaletteOne", M::kCga320, 'S',
         with(kStart, [](Colours& c) { c.colourSelect320 = 54; }),
         with(kStart, [](Colours& c) { c.colourSelect320 = 47, c.monochrome = 0; }), 55},
        {"Cga320Monochrome", M::kCga320, 'Z', with(kStart, [](Colours& c) { c.monochrome = 0; }),
         with(kStart,
              [](Colours& c) {
                  // Monochrome here also means palette one, so the select value becomes 48. This
                  // case gives no register value, so only the state is checked.
                  c.maxColour = 3, c.pen = 1, c.palette320 = 1, c.colourSelect320 = 48;
              })},
        {"Cga320BlueSetsOnlyThePen", M::kCga320, 'L', kStart,
         with(kStart, [](Colours& c) { c.pen = 7, c.monochrome = 0; })},
        {"Cga320DarkShadeDoesNothing", M::kCga320, 'F', kStart,
         with(kStart, [](Colours& c) { c.monochrome = 0; })},

        {"Cga640ForegroundSteps", M::kCga640, 'S',
         with(kStart, [](Colours& c) { c.cgaColour640 = 12; }),
         with(kStart, [](Colours& c) { c.cgaColour640 = 13; }), 13},
        {"Cga640ForegroundWrapsToNine", M::kCga640, 0, kStart,
         with(kStart, [](Colours& c) { c.cgaColour640 = 9; }), 9},
        {"Cga640OtherLettersDoNothing", M::kCga640, 'R', kStart, kStart},
    };
}

class ColourKeyTest : public ::testing::TestWithParam<ColourKeyCase> {};

// Puts the "before" colours into a fresh machine, presses one key and compares all nine fields, so
// a key that changes more than its case lists fails as well.
TEST_P(ColourKeyTest, SetsTheColoursOfTheTable) {
    const ColourKeyCase& c = GetParam();
    test::ScriptedMachine rig(c.mode);
    SharedState& s = *rig.state;
    put(c.before, s);
    // Letters go in as their Alt scan codes; Delete has no letter, so 0 stands for it in the
    // table.
    const std::uint8_t scan = c.letter == 0 ? pc::scan::kDel : pc::scan::altLetter(c.letter);

    applyColourKey(rig.machine, s, scan);

    const Colours got = coloursOf(s);
    const Colours& want = c.after;
    // The fields are compared one by one with EXPECT, so a failure names the field and the
    // remaining ones are still checked.
    EXPECT_EQ(got.maxColour, want.maxColour);
    EXPECT_EQ(got.pen, want.pen);
    EXPECT_EQ(got.monochrome, want.monochrome);
    EXPECT_EQ(got.palette320, want.palette320);
    EXPECT_EQ(got.colourSelect320, want.colourSelect320);
    EXPECT_EQ(got.cgaColour640, want.cgaColour640);
    EXPECT_EQ(got.egaForeground, want.egaForeground);
    EXPECT_EQ(got.egaBackground, want.egaBackground);
    EXPECT_EQ(got.drawingColour, want.drawingColour);
    if (c.registerValue) {
        EXPECT_EQ(rig.machine.display.colourSelect().value, *c.registerValue);
    }
    // A refused key sounds exactly one tone. A key that merely does nothing, such as F on CGA 320,
    // must stay silent.
    EXPECT_EQ(rig.frontEnd.tones.size(), c.refused ? 1U : 0U);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, ColourKeyTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColourKeyScreenTest, EgaBackgroundAndForegroundReachTheScreen) {
    test::ScriptedMachine rig;
    SharedState& s = *rig.state;
    // The two colours are set in the state alone. One press of S must then carry both to the
    // display: the background stepped from 1 to 2, and the foreground 10 as it is.
    s.egaForeground = 10;
    s.egaBackground = 1;
    applyColourKey(rig.machine, s, pc::scan::altLetter('S'));
    EXPECT_EQ(rig.machine.display.egaBackground(), 2);
    EXPECT_EQ(rig.machine.display.egaForeground(), 10);
}

TEST(ColourKeyScreenTest, ScanCodeZeroChangesNothing) {
    test::ScriptedMachine rig;
    SharedState& s = *rig.state;
    put(kStart, s);
    applyColourKey(rig.machine, s, 0);
    // Even the refused letter Q clears `monochrome` in the table's EGA case, so a value still at 1
    // shows that code 0 is dropped before that happens.
    EXPECT_EQ(coloursOf(s).monochrome, 1);
    EXPECT_TRUE(rig.frontEnd.tones.empty());
}

TEST(ColourKeyScreenTest, WithPlotterOutputTheCgaPaletteLettersNameThePen) {
    test::ScriptedMachine rig(pc::ScreenMode::kCga640);
    SharedState& s = *rig.state;
    // In the table, R on CGA 640 changes nothing. With plotter output on, a palette letter acts in
    // this mode after all: M picks pen 6 and sets the maximum colour to 2.
    s.plotter.output = 1;
    applyColourKey(rig.machine, s, pc::scan::altLetter('M'));
    EXPECT_EQ(s.plotter.currentPen, 6);
    EXPECT_EQ(s.maxColour, 2);
    // Compares everything from column 41 to the end of the row, so leftover text after the pen
    // number would fail.
    EXPECT_EQ(rig.row(2).substr(41), "PEN 6");
}

TEST(ColourKeyPensTest, ThePenFollowsTheForeground) {
    // Each pair is a foreground colour and its pen. Colours 1 and 8 share pen 8, and 0 gets pen 1
    // like 15. The T cases in the table rely on this mapping: 15 gives pen 1, and the wrap to 1
    // gives pen 8.
    const std::vector<std::pair<int, int>> pens{{15, 1}, {10, 2}, {12, 3}, {14, 4}, {11, 5},
                                                {13, 6}, {9, 7},  {1, 8},  {8, 8},  {0, 1}};
    for (const auto& [colour, pen] : pens) EXPECT_EQ(penForForeground(colour), pen) << colour;
}

}  // namespace
}  // namespace kv
