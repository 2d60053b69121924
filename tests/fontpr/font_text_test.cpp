// The text dialogue: fonts, sizes, scales and the text handed over by the caller.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <tuple>

#include "fontpr/fonts/font_files.h"
#include "fontpr/text/character_drawing.h"
#include "pc/core/dos_error.h"
#include "pc/text/adapter_font.h"
#include "tests/fontpr/fontpr_rig.h"

namespace kv {
namespace {

// Lit pixels below the prompt rows, where the text goes.
std::vector<std::pair<int, int>> litBelowPrompt(const pc::Display& display) {
    std::vector<std::pair<int, int>> lit;
    // The top 30 and bottom 20 pixel rows are left out. The rest is scanned row by row and any
    // colour counts, so two screens give equal lists when the same pixels are lit, whatever their
    // colours.
    for (int y = 30; y < display.height() - 20; ++y) {
        for (int x = 0; x < display.width(); ++x) {
            if (display.pixel(x, y) > 0) lit.emplace_back(x, y);
        }
    }
    return lit;
}

TEST(BitmapFontFile, HoldsAtMost512NumbersAsLittleEndianWords) {
    // 258 is 0x0102, so its low byte 2 comes first and 1 second; -1 is 0xFFFF and fills the next
    // two bytes with 0xFF.
    std::string text = " 258\r\n-1\r\n";
    for (int i = 2; i < 512; ++i) text += " 0\r\n";
    text += " 4660\r\n";  // a 513th number is not read
    const BitmapFontRead read = readBitmapFont(text);
    EXPECT_EQ(read.words, 512);
    EXPECT_EQ(read.glyphs[0], 2);
    EXPECT_EQ(read.glyphs[1], 1);
    EXPECT_EQ(read.glyphs[2], 0xFF);
    EXPECT_EQ(read.glyphs[3], 0xFF);
    // Writing the glyphs out as text and reading them again must give the same bytes.
    EXPECT_EQ(readBitmapFont(bitmapFontText(read.glyphs)).glyphs, read.glyphs);
    EXPECT_EQ(readBitmapFont(" 513\r\n").words, 1);
    // 65535 and -1 stand for the same word, so both the signed and the unsigned way of writing it
    // are accepted.
    EXPECT_EQ(readBitmapFont(" 65535\r\n").glyphs[1], 0xFF);
    // 65536 and -32769 are the first values beyond either end of the accepted range. They must
    // raise the overflow error and not wrap round to another word.
    for (const char* big : {" 65536\r\n", "-32769\r\n", " 1E+30\r\n"}) {
        try {
            readBitmapFont(big);
            ADD_FAILURE() << big << " overflows no word";
        } catch (const pc::DosError& error) {
            EXPECT_EQ(error.number(), pc::err::kOverflow) << big;
        }
    }
}

TEST(BitmapText, EachPixelOfTheGlyphGoesToItsPlaceForTheSizeAndDirection) {
    struct Case {
        char size;
        bool vertical;
        int across;  // pixels between glyph pixels
        bool blocks;
    };
    // Double: each pixel a 2 x 2 block, 4 apart.  Vertical text reads upwards.
    for (const Case c : {Case{'D', false, 4, true}, Case{'N', false, 1, false},
                         Case{'N', true, 1, false}, Case{'B', true, 2, true}}) {
        // With no loaded font given, the glyph comes from the adapter's own table, which the loop
        // below reads to work out the wanted pixels.
        test::FontPrintRig rig(pc::ScreenMode::kCga640);
        drawBitmapCharacter(rig.machine.graphics, 'A', std::nullopt, 8, 100, 100,
                            bitmapSize(c.size), c.vertical, 1);
        std::set<std::pair<int, int>> wanted;
        for (int j = 0; j < 8; ++j) {
            for (int i = 0; i < 8; ++i) {
                if ((pc::kAdapterFont8x8['A' * 8 + j] & (0x80 >> i)) == 0) continue;
                // Across the glyph is i and down it is j. Glyph pixel i=3, j=2 lands on (112,108)
                // for D, on (103,102) for N, and on (102,97) for vertical N, where the glyph's
                // columns climb the screen.
                const int x = c.vertical ? 100 + j * c.across : 100 + i * c.across;
                const int y = c.vertical ? 100 - i * c.across : 100 + j * c.across;
                wanted.emplace(x, y);
                if (!c.blocks) continue;
                // The block grows right and up from its place, which is therefore its lower left
                // pixel. At 2 apart, as for B, the blocks touch; at 4 apart, as for D, gaps stay
                // between them.
                for (const auto& [dx, dy] : {std::pair{1, 0}, {0, -1}, {1, -1}}) {
                    wanted.emplace(x + dx, y + dy);
                }
            }
        }
        const auto lit = litBelowPrompt(rig.machine.display);
        // Sets drop order and repeats, so a missing pixel and a stray one both fail the test.
        EXPECT_EQ(std::set(lit.begin(), lit.end()), wanted) << c.size << c.vertical;
    }
}

TEST(TextDialogue, TheScaleAnswerSetsTheTurtleScaleInQuarterUnits) {
    struct Case {
        const char* answer;
        int s;
    };
    // An answer of 9 gives 9 * 4 = 36 and an empty one counts as scale 1, so 4. The last case has
    // 10 and 0 refused and asked again before 3 is taken as 12.
    for (const Case c : {Case{"9", 36}, Case{"", 4}, Case{"10{Enter}0{Enter}3", 12}}) {
        test::FontPrintRig rig;
        // The font digit needs no Enter, so the keys after the 4 already answer the scale
        // question. The {Enter} added here ends the last scale answer.
        rig.run("F", "4" + std::string(c.answer) + "{Enter}F{Enter}I{Esc}X");
        EXPECT_EQ(rig.machine.graphics.turtle().scale, c.s) << c.answer;
        EXPECT_FALSE(litBelowPrompt(rig.machine.display).empty()) << c.answer;
        EXPECT_EQ(rig.started, std::vector<std::string>{"KVGRAPH"});
    }
}

TEST(TextDialogue, ACodeBelow32InAStrokeFontSoundsTheErrorToneAndDrawsNothing) {
    test::FontPrintRig rig;
    // Ctrl+A types code 1, which lies below the first code a stroke font holds.
    rig.run("F", "5{Enter}F{Enter}{Ctrl+A}{Esc}X");
    EXPECT_TRUE(rig.sounded(3000));
    EXPECT_TRUE(litBelowPrompt(rig.machine.display).empty());
}

TEST(TextDialogue, WritesTheHandedTextFileOrHeadingOnceAsIfTyped) {
    struct Case {
        const char* handed;
        Single headingInFont;
        Single headingToProgram;
    };
    // The first case hands over the name of a file and the second the text itself. The file breaks
    // its lines with CR LF and the heading with a bare CR, yet both must give the same picture.
    for (const Case c : {Case{"NOTE.KVT", 0, 1}, Case{"AB\rC", 1, 0}}) {
        test::FontPrintRig rig(pc::ScreenMode::kCga640);
        rig.folder.write("NOTE.KVT", "AB\r\nC\r\n");
        rig.state->settingTexts[text_setting::kFontHeading] = c.handed;
        rig.state->settingNumbers[number_setting::kHeadingInFont] = c.headingInFont;
        rig.state->settingNumbers[number_setting::kHeadingToFontProgram] = c.headingToProgram;
        // No letter is typed and no {Esc} comes before the X: the handed text supplies the
        // characters, and the dialogue goes on by itself when they are used up.
        rig.run("F", "0{Enter}{Enter}{Enter}X");

        test::FontPrintRig expected(pc::ScreenMode::kCga640);
        const BitmapSize normal = bitmapSize('N');
        // B stands 8 pixels right of A. The line break takes C back to the starting column, 8
        // pixels down.
        for (const auto& [code, x, y] :
             {std::tuple{'A', 319, 99}, {'B', 327, 99}, {'C', 319, 107}}) {
            drawBitmapCharacter(expected.machine.graphics, static_cast<std::uint8_t>(code),
                                std::nullopt, 8, x, y, normal, false, 1);
        }
        EXPECT_EQ(litBelowPrompt(rig.machine.display), litBelowPrompt(expected.machine.display))
            << c.handed;
        // The setting is emptied after use, so the same text is not there to be written a second
        // time.
        EXPECT_EQ(rig.state->settingTexts[text_setting::kFontHeading], "") << c.handed;
        EXPECT_EQ(rig.state->settingNumbers[number_setting::kHeadingToFontProgram], 1) << c.handed;
    }
}

TEST(TextDialogue, TypingInABitmapFontShowsItsGlyphOfTheCodePlus128) {
    test::FontPrintRig rig(pc::ScreenMode::kCga640);
    rig.run("F", "1{Enter}{Enter}{Enter}A{Esc}X");
    std::ifstream file(std::string(KV_BINARY_DIR) + "/assets/fonts/FONT1.KVF");
    const BitmapFontRead shipped =
        readBitmapFont(std::string(std::istreambuf_iterator<char>(file), {}));
    // Without this stop, a font file that failed to load would make the expected picture below
    // meaningless.
    ASSERT_EQ(shipped.words, 512);
    test::FontPrintRig expected(pc::ScreenMode::kCga640);
    // The typed A has code 65, so the picture must match code 193 drawn from the loaded glyphs.
    drawBitmapCharacter(expected.machine.graphics, 'A' + 128, shipped.glyphs, 8, 319, 99,
                        bitmapSize('N'), false, 1);
    EXPECT_EQ(litBelowPrompt(rig.machine.display), litBelowPrompt(expected.machine.display));
    // Handed back, the code shows the adapter's own glyph again.
    rig.machine.text.putChar(10, 10, 'A' + 128, 1);
    // Text cell (10,10) starts at pixel (72,72), since cells count from 1 and are 8 pixels wide
    // and high. Each pixel row is packed into a byte, leftmost pixel in the top bit, to match the
    // adapter's table.
    for (int row = 0; row < 8; ++row) {
        std::uint8_t shown = 0;
        for (int x = 0; x < 8; ++x) {
            if (rig.machine.display.pixel(72 + x, 72 + row) > 0) shown |= 0x80 >> x;
        }
        EXPECT_EQ(shown, pc::kAdapterFont8x8[('A' + 128) * 8 + row]) << row;
    }
}

TEST(TextDialogue, WaitsForTheStartupDiskOnDriveBUntilItIsThereOrEsc) {
    test::FontPrintRig rig;
    // Without the shipped folder the font has to come from the rig's own folder, which is still
    // empty. The first {Enter} therefore brings the disk prompt back, and the second finds the
    // file written in between.
    rig.machine.files.setShippedFolder({});
    rig.state->dataDrive = "B:";
    rig.frontEnd.typeScript("{Enter}");
    // Keys and checks are queued ahead because run() does not return until the program ends. This
    // check runs between the two {Enter} keys.
    rig.frontEnd.act([&](pc::Machine& machine) {
        EXPECT_EQ(machine.text.rowText(1).substr(0, 38), "Please insert STARTUP disk in drive B.");
        rig.folder.write("FONT1.KVF", " 0\r\n");
    });
    rig.frontEnd.typeScript("{Enter}");
    rig.frontEnd.act([](pc::Machine& machine) {
        EXPECT_EQ(machine.text.rowText(1).substr(0, 21), "[Text] Enter Font No.");
    });
    rig.run("F", "{Esc}");
    EXPECT_EQ(rig.started, std::vector<std::string>{"KVGRAPH"});

    // Here no file ever appears, and {Esc} at the disk prompt must still lead back to the caller.
    test::FontPrintRig left;
    left.machine.files.setShippedFolder({});
    left.state->dataDrive = "B:";
    left.run("F", "{Esc}");
    EXPECT_EQ(left.started, std::vector<std::string>{"KVGRAPH"});
}

TEST(TextDialogue, AMissingFontFileIsReportedAndOffersToLoadAgain) {
    test::FontPrintRig rig;
    rig.machine.files.setShippedFolder({});
    rig.frontEnd.typeScript("6");
    rig.frontEnd.act([](pc::Machine& machine) {
        EXPECT_EQ(machine.text.rowText(1).substr(0, 40),
                  " Font or Text file not found. Press <Ent");
    });
    rig.frontEnd.typeScript("{Enter}");
    rig.frontEnd.act([](pc::Machine& machine) {
        EXPECT_EQ(machine.text.rowText(1).substr(0, 40),
                  "[Text] [L]oad font  or Transfer to GRAPH");
    });
    rig.run("F", "X");
    EXPECT_EQ(rig.started, std::vector<std::string>{"KVGRAPH"});
}

TEST(TextDialogue, HandsBackWithTheFunctionKeysOfThePromptTable) {
    test::FontPrintRig rig;
    for (int key = 1; key <= 10; ++key) {
        rig.state->fontPromptTexts[key] = "=" + std::to_string(key);
        rig.machine.keyboard.setFunctionKey(key, "old");
    }
    rig.run("F", "{Esc}");
    for (int key = 1; key <= 10; ++key) {
        // Keys 5 to 7 keep the text they had before the program ran; the others take theirs from
        // the table.
        const bool fromTable = key <= 4 || key >= 8;
        EXPECT_EQ(rig.machine.keyboard.functionKey(key),
                  fromTable ? "=" + std::to_string(key) : "old")
            << key;
    }
}

}  // namespace
}  // namespace kv
