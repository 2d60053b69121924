// The Epson bit-image print of the screen and the half-size print-screen service.
#include <gtest/gtest.h>

#include <algorithm>

#include "fontpr/print/epson_output.h"
#include "tests/fontpr/fontpr_rig.h"
#include "tests/fontpr/screen_print_reading.h"

namespace kv {
namespace {

// A picture with lines in every direction, a circle and dots at the screen's corners.
void drawPicture(pc::Machine& machine) {
    // The coordinates come from the display, so the same picture serves 200 and 350 lines. The box
    // and the uneven ends of the second line make it lopsided, so a mirrored or turned print does
    // not match.
    pc::Graphics& g = machine.graphics;
    const int w = machine.display.width() - 1;
    const int h = machine.display.height() - 1;
    g.line(0, 0, w, h, -1);
    g.line(3, h, w - 5, 7, -1);
    g.ellipse(w / 2.0, h / 2.0, 60, -1);
    g.filledBox(100, 20, 140, 30, -1);
    for (const auto& [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) g.pset(x, y, -1);
}

std::vector<bool> screenPixels(const pc::Display& display) {
    // Rows follow each other from the top, with pixel x, y at y * width + x, the order in which
    // the page is read back for comparison. Any colour above 0 counts as lit.
    std::vector<bool> lit;
    for (int y = 0; y < display.height(); ++y) {
        for (int x = 0; x < display.width(); ++x) lit.push_back(display.pixel(x, y) > 0);
    }
    return lit;
}

struct StripCase {
    pc::ScreenMode mode;
    EpsonQuality quality;
    char command;
    int columns;
    int repeats;
};

TEST(EpsonPrint, EachStripIsOneBitImageLineOfTheScreenSideways) {
    // A strip covers eight pixels of the width, so 640 pixels make 80 strips. Its columns are the
    // screen's height times the repeats: 200 * 2 = 400 for a CGA draft, 350 * 2 = 700 for the
    // final EGA print. K and L are the Epson commands for single and double density.
    const StripCase cases[] = {
        {pc::ScreenMode::kCga640, EpsonQuality::kDraft, 'K', 400, 2},
        {pc::ScreenMode::kCga640, EpsonQuality::kFinal, 'L', 800, 4},
        {pc::ScreenMode::kEga640, EpsonQuality::kDraft, 'K', 350, 1},
        {pc::ScreenMode::kEga640, EpsonQuality::kFinal, 'L', 700, 2},
    };
    for (const StripCase& c : cases) {
        test::FontPrintRig rig(c.mode);
        drawPicture(rig.machine);
        // The empty callback means that nobody can stop the print, so it must run to its end and
        // return true.
        ASSERT_TRUE(printEpson(rig.machine, c.quality, {}));
        const std::string stream = rig.printed();
        // Every line is the header, its columns and CR LF: nothing else between them, the
        // reset after the last.
        const test::PrintedStrips strips = test::cutIntoStrips(stream, c.command, c.columns);
        EXPECT_EQ(strips.columns.size(), 80u);
        EXPECT_EQ(strips.rest, "\x1b@");
        const pc::IndexedFrame page = test::printedPage(stream);
        const pc::Display& d = rig.machine.display;
        const std::vector<bool> lit = screenPixels(d);
        // Each repeat is read from the page by itself, so a dot missing from just one of them is
        // noticed.
        for (int repeat = 0; repeat < c.repeats; ++repeat) {
            EXPECT_EQ(test::screenOnPage(page, d.width(), d.height(), c.repeats, repeat), lit)
                << c.columns << " columns, repeat " << repeat;
        }
        // and nothing else on the paper
        EXPECT_EQ(std::count(page.indices.begin(), page.indices.end(), 1),
                  c.repeats * std::count(lit.begin(), lit.end(), true))
            << c.columns;
    }
}

TEST(EpsonPrint, AColumnByteOf13GoesOutAs9) {
    test::FontPrintRig rig(pc::ScreenMode::kCga640);
    // Pixels 4, 5 and 7 of the first strip's bottom line make the byte 00001101.
    for (const int x : {4, 5, 7}) rig.machine.graphics.pset(x, 199, 1);
    // The leftmost pixel is the highest bit: pixels 4, 5 and 7 give 8 + 4 + 1 = 13, the code of
    // CR. Without the 4 the byte is 9.
    printEpson(rig.machine, EpsonQuality::kDraft, {});
    const std::string stream = rig.printed();
    const test::PrintedStrips strips = test::cutIntoStrips(stream, 'K', 400);
    ASSERT_FALSE(strips.columns.empty());
    // The strip starts at the bottom line, and draft quality prints it twice, hence two bytes of 9
    // before the empty line above. The explicit length is needed because the text ends in a zero
    // byte.
    EXPECT_EQ(strips.columns[0].substr(0, 3), std::string_view("\x09\x09\x00", 3));
}

TEST(EpsonPrint, EscBetweenStripsStopsThePrintWithEscapeOnThePaper) {
    test::FontPrintRig rig(pc::ScreenMode::kCga640);
    int asked = 0;
    // The question comes after each strip, so a yes at the third leaves three whole strips on the
    // paper.
    EXPECT_FALSE(printEpson(rig.machine, EpsonQuality::kDraft, [&] { return ++asked == 3; }));
    const std::string stream = rig.printed();
    const test::PrintedStrips strips = test::cutIntoStrips(stream, 'K', 400);
    EXPECT_EQ(strips.columns.size(), 3u);
    EXPECT_EQ(strips.rest, "\r\n\r\nEscape\r\n\r\n") << "and no reset";
}

TEST(EpsonPrint, HalfSizeShowsEachSquareOfFourPixelsAsOneDot) {
    test::FontPrintRig rig(pc::ScreenMode::kCga640);
    drawPicture(rig.machine);
    printHalfSize(rig.machine);
    const std::string stream = rig.printed();
    // Halving both directions leaves 320 by 100 dots, which makes 40 strips of 100 columns.
    const test::PrintedStrips strips = test::cutIntoStrips(stream, 'K', 100);
    EXPECT_EQ(strips.columns.size(), 40u);
    EXPECT_EQ(strips.rest, "\x1b@");
    const std::vector<bool> half = test::screenOnPage(test::printedPage(stream), 320, 100, 1);
    const pc::Display& d = rig.machine.display;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 320; ++x) {
            // One lit pixel of the four is enough for a dot, so thin lines survive the halving.
            const bool any = d.pixel(2 * x, 2 * y) > 0 || d.pixel(2 * x + 1, 2 * y) > 0 ||
                             d.pixel(2 * x, 2 * y + 1) > 0 || d.pixel(2 * x + 1, 2 * y + 1) > 0;
            // ASSERT stops at the first wrong dot; EXPECT could report up to 32000 of them.
            ASSERT_EQ(half[static_cast<std::size_t>(y) * 320 + x], any) << x << "," << y;
        }
    }
}

TEST(EpsonPrint, APrinterThatIsNotReadyIsReportedAndTheCallerStartsAgain) {
    // The printer's output goes to a path in a folder that does not exist, so it cannot be opened.
    test::FontPrintRig rig(pc::ScreenMode::kCga640, "no such folder/LPT1.PRN");
    rig.frontEnd.typeScript("FDSN");
    rig.frontEnd.act([](pc::Machine& machine) {
        EXPECT_EQ(machine.text.rowText(1).substr(0, 31), "Printer not ready. Press <Ent>:");
    });
    rig.run("P", "{Enter}");
    EXPECT_EQ(rig.started, std::vector<std::string>{"KVGRAPH"});
}

TEST(EpsonPrint, APlayingMacroAnswersTheQuestionsAndThePictureIsPrintedUntouched) {
    for (const bool macro : {true, false}) {
        test::FontPrintRig rig;
        // The line lies where the questions appear, so it tells whether they were ever shown.
        rig.machine.graphics.line(0, 3, 639, 3, 15);  // in the prompt row
        if (macro) {
            rig.state->macroPlaying = 1;
            rig.state->macroText = "EFDSN";
        }
        // The macro gets its answers from the state and no keys at all, so a question that waited
        // for the keyboard would find none.
        rig.run("P", macro ? "" : "EFDSN");
        const std::string stream = rig.printed();
        EXPECT_EQ(test::cutIntoStrips(stream, 'K', 350).columns.size(), 80u);
        const std::vector<bool> printed =
            test::screenOnPage(test::printedPage(stream), 640, 350, 1);
        // Index 3 * 640 + 320 is the middle of that line. It must be printed under the macro, and
        // be gone when the questions were typed and then cleared.
        EXPECT_EQ(printed[3 * 640 + 320], macro) << "shown prompts are cleared before the print";
    }
}

}  // namespace
}  // namespace kv
