// The drawing program run with scripted keys: its start, cursor, commands, blocks and paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "draw/draw_help.h"
#include "shared/patterns/fill_patterns.h"
#include "tests/draw/draw_rig.h"

namespace kv {
namespace {

using pc::ScreenMode;
using test::DrawRig;

// A filled square of `colour` from (x, y), `size` pixels a side.
void square(pc::Display& display, int x, int y, int size, int colour) {
    for (int dy = 0; dy < size; ++dy)
        for (int dx = 0; dx < size; ++dx) display.setPixel(x + dx, y + dy, colour);
}

int litIn(const pc::Display& display, int x, int y, int width, int height) {
    int lit = 0;
    for (int dy = 0; dy < height; ++dy)
        for (int dx = 0; dx < width; ++dx) lit += display.pixel(x + dx, y + dy) != 0;
    return lit;
}

TEST(DrawProgramTest, NotStartedByTheSuiteItClearsTheScreenAndEnds) {
    DrawRig draw;
    draw.state().switchCode = switch_code::kBare;
    square(draw.display(), 100, 100, 5, 15);
    EXPECT_TRUE(draw.run());
    EXPECT_EQ(litIn(draw.display(), 0, 0, 640, 350), 0);
    EXPECT_TRUE(draw.keys().tones.empty());
}

TEST(DrawProgramTest, IncrementZeroRunsTheCursorToTheEdgeWithATone) {
    DrawRig draw;
    draw.keys().typeScript("0{Right}");
    EXPECT_FALSE(draw.run());
    EXPECT_NE(draw.row(25).find("INCR: 640XPOS: 636YPOS: 100"), std::string::npos) << draw.row(25);
    EXPECT_EQ(draw.keys().tones.back(), (test::FakeFrontEnd::Sounded{4000, 0.1}));
}

TEST(DrawProgramTest, UndoRightAfterTheResolutionChangeBringsBackResolutionAndPicture) {
    DrawRig draw(ScreenMode::kCga640);
    // A solid line of size 0 from the middle, 20 pixels to the right.
    draw.keys().typeScript("LS0{Right}{Right}{Right}{Right}{Space}{Esc}=M");
    draw.keys().act([](pc::Machine& m) { EXPECT_EQ(m.display.mode(), ScreenMode::kCga320); });
    draw.keys().typeScript("=U");
    EXPECT_FALSE(draw.run());
    EXPECT_EQ(draw.display().mode(), ScreenMode::kCga640);
    EXPECT_EQ(draw.state().screenMaxX, 639);
    for (int x = 321; x <= 340; ++x) EXPECT_EQ(draw.display().pixel(x, 100), 1) << x;
}

TEST(DrawProgramTest, HelpTopicsNameTheirNotes) {
    EXPECT_EQ(helpStemOf('S'), "P");
    EXPECT_EQ(helpStemOf('Q'), "DRG");
    EXPECT_EQ(helpStemOf('K'), "K");
    EXPECT_EQ(helpStemOf('B'), "DRB");

    // Z is no topic: the error beep and the menu again; S is, and its notes are not there.
    DrawRig draw;
    draw.keys().typeScript("HZS");
    draw.keys().act([&](pc::Machine& m) {
        EXPECT_EQ(m.text.rowText(25).find(draw.state().drawPromptTexts[41]), 0U);
    });
    draw.keys().type("\r");
    EXPECT_FALSE(draw.run());
    EXPECT_TRUE(draw.sounded(2000));
    EXPECT_NE(draw.row(1).find("[DRAW]"), std::string::npos) << draw.row(1);
}

TEST(DrawProgramTest, HelpShowsTheTopicsNotesInItsOwnColoursAndPutsThePictureBack) {
    DrawRig draw;
    draw.scripted.folder.write("DRB.KVH", "Blocks\r\n Copy and move a part of the picture.\r\n");
    draw.display().setPixel(600, 200, 9);
    draw.keys().typeScript("HB");
    draw.keys().act([&](pc::Machine& m) {
        EXPECT_EQ(m.text.rowText(1).substr(0, 7), "Blocks ");
        EXPECT_EQ(m.text.rowText(2).substr(0, 38), " Copy and move a part of the picture. ");
        const auto coloursOfCell = [&m](int left, int top) {
            std::set<int> colours;
            for (int y = top; y < top + m.text.cellHeight(); ++y)
                for (int x = left; x < left + 8; ++x) colours.insert(m.display.pixel(x, y));
            return colours;
        };
        EXPECT_EQ(coloursOfCell(0, 0), (std::set<int>{0, 15})) << "headings in white";
        EXPECT_EQ(coloursOfCell(8, m.text.cellHeight()), (std::set<int>{0, 11})) << "body";
        EXPECT_EQ(m.text.rowText(25).find("Press [Esc] to return"), 0U) << m.text.rowText(25);
    });
    draw.keys().typeScript("{Esc}");
    EXPECT_FALSE(draw.run());
    EXPECT_EQ(draw.display().pixel(600, 200), 9);
}

TEST(DrawProgramTest, TheQuitPromptEndsOnlyWithY) {
    for (const char* answer : {"X", "N", "{Esc}"}) {
        DrawRig draw;
        square(draw.display(), 200, 200, 4, 12);
        draw.keys().typeScript(std::string("Q") + answer);
        EXPECT_FALSE(draw.run()) << answer;
        EXPECT_EQ(litIn(draw.display(), 200, 200, 4, 4), 16) << answer;
        EXPECT_NE(draw.row(1).find("[DRAW]"), std::string::npos) << answer;
    }
    DrawRig draw;
    draw.keys().typeScript("QY");
    EXPECT_TRUE(draw.run());
    EXPECT_EQ(draw.state().switchCode, switch_code::kBare);
    EXPECT_TRUE(std::filesystem::exists(draw.scripted.folder / "TFR.KVZ"));
}

TEST(DrawProgramTest, RuboutBorderClearsThreeColumnsAtEachSide) {
    DrawRig draw(ScreenMode::kCga320);
    draw.keys().act([](pc::Machine& m) {
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) m.display.setPixel(x, y, 2);
    });
    draw.keys().typeScript("RB");
    EXPECT_FALSE(draw.run());
    for (const int y : {50, 100, 191}) {
        for (const int x : {0, 1, 2, 317, 318, 319}) EXPECT_EQ(draw.display().pixel(x, y), 0) << x;
        for (const int x : {3, 316}) EXPECT_EQ(draw.display().pixel(x, y), 2) << x;
    }
    EXPECT_EQ(draw.display().pixel(0, 0), 0);
}

// A 5 x 6 block from the cursor's start (159.5, 100) to (164.5, 105), which covers pixels
// 160-164 across, carried right in steps of nine pixels with `rule`; `keys` after the rule.
struct Carried {
    DrawRig draw{ScreenMode::kCga320};
    explicit Carried(const std::string& rule, const std::string& keys) {
        for (int y = 100; y <= 105; ++y)
            for (int x = 160; x <= 164; ++x) draw.display().setPixel(x, y, 3);
        // After the block the cursor goes up out of the way of the copies.
        draw.keys().typeScript("1B{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}{Space}C" + rule + "9" + keys +
                               "{Up}{Up}{Up}");
        EXPECT_FALSE(draw.run());
    }
    // The pixels lit where a copy put at the cursor x `x` (a half rounds to even) would be.
    int copyAt(int x) { return litIn(draw.display(), x, 105, 5, 6); }
};

TEST(DrawProgramTest, AnExclusiveOrBlockLeavesOnlyTheCopiesStamped) {
    Carried carried("X", "{Right}{Space}{Right}{Space}{Right}{Esc}");
    EXPECT_EQ(litIn(carried.draw.display(), 160, 100, 5, 6), 30);  // the original
    EXPECT_EQ(carried.copyAt(165), 0);  // the first place, 164.5, before any Space
    EXPECT_EQ(carried.copyAt(174), 30);
    EXPECT_EQ(carried.copyAt(182), 30);
    EXPECT_EQ(carried.copyAt(192), 0);  // carried when Esc came
}

TEST(DrawProgramTest, AReplacingBlockLeavesACopyAtEveryPlace) {
    Carried carried("R", "{Right}{Right}{Esc}");
    for (const int x : {164, 174, 182}) EXPECT_EQ(carried.copyAt(x), 30) << x;
}

TEST(DrawProgramTest, AHundredByFiftyBlockIsSavedAsThreeHundredFiftyEightLines) {
    DrawRig draw(ScreenMode::kCga640);
    draw.keys().typeScript(
        "{Alt+0}B{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}"
        "{Down}{Down}{Down}{Down}{Down}{Space}SBLK{Enter}");
    EXPECT_FALSE(draw.run());
    const std::string text = draw.scripted.folder.read("BLK.KVB");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 358);
}

// Paint from the middle of an outlined box in CGA colour `colour` with pattern `letter`.
struct Painted {
    DrawRig draw{ScreenMode::kCga320};
    Painted(int colour, const std::string& choose) {
        draw.state().maxColour = colour;
        draw.keys().act([](pc::Machine& m) {
            for (int i = 140; i <= 180; ++i) {
                m.display.setPixel(i, 80, 1);
                m.display.setPixel(i, 120, 1);
                m.display.setPixel(140, i - 40, 1);
                m.display.setPixel(180, i - 40, 1);
            }
        });
        draw.keys().typeScript("P" + choose + "{Space}");
        EXPECT_FALSE(draw.run());
    }
    // Whether the inside, below the cursor, shows the tile of `letter` in `colour`.
    bool shows(char letter, int colour) {
        const FillPatterns patterns =
            parseCgaPatterns(pc::readFileBytes(std::string(KV_ASSETS) + "/KVPATERN.KVX"));
        const pc::Tile tile =
            patternTile(patterns, *patternIndex(letter), colour, ScreenMode::kCga320);
        for (int y = 106; y < 118; ++y)
            for (int x = 142; x < 178; ++x)
                if (draw.display().pixel(x, y) != tile.colourAt(x, y)) return false;
        return true;
    }
};

TEST(DrawProgramTest, PatternAFillsInTheDrawingColourAndVInItsOwn) {
    Painted a(2, "");
    EXPECT_TRUE(a.shows('A', 2));
    EXPECT_EQ(a.draw.display().pixel(150, 110), 2);
    Painted v(2, "/V");
    EXPECT_TRUE(v.shows('V', 1));  // V's stored colours, whatever the drawing colour
    // Only A-Z name a pattern: "[" is refused with the beep, and Enter keeps A.
    Painted refused(2, "/[{Enter}");
    EXPECT_TRUE(refused.draw.sounded(2000));
    EXPECT_TRUE(refused.shows('A', 2));
}

TEST(DrawProgramTest, PaintWithNoBorderToTheRightBeepsAndEnds) {
    DrawRig draw(ScreenMode::kCga320);
    draw.keys().typeScript("P{Space}");
    EXPECT_FALSE(draw.run());
    EXPECT_TRUE(draw.sounded(2000));
    EXPECT_NE(draw.row(1).find("[DRAW]"), std::string::npos) << draw.row(1);
    EXPECT_EQ(litIn(draw.display(), 0, 45, 320, 140), 13);  // the cursor's cross only
}

TEST(DrawProgramTest, SavingAsksThePictureTypeOnEgaAndOffersABorder) {
    DrawRig ega;
    ega.keys().typeScript("=SMMONO{Enter}N");
    EXPECT_FALSE(ega.run());
    EXPECT_EQ(std::filesystem::file_size(ega.scripted.folder / "MONO.GEM"), 28007U);
    EXPECT_FALSE(std::filesystem::exists(ega.scripted.folder / "MONO.GER"));

    // On CGA no question; a Line border of the whole screen goes into the picture.
    DrawRig cga(ScreenMode::kCga640);
    cga.keys().typeScript("=SFRAMED{Enter}L{Enter}{Enter}");
    EXPECT_FALSE(cga.run());
    const std::string file = cga.scripted.folder.read("FRAMED.KVP");
    ASSERT_EQ(file.size(), 16390U);
    // Scan line 100 (even: offset 50 * 80) starts with the 4-pixel bar and the two outlines.
    EXPECT_EQ(static_cast<std::uint8_t>(file[7 + 50 * 80]), 0xF8);
    EXPECT_EQ(static_cast<std::uint8_t>(file[7 + 50 * 80 + 79]), 0x1F);
}

TEST(DrawProgramTest, TheMouseMovesTheCursorAndItsButtonsFixAndEnd) {
    DrawRig draw(ScreenMode::kCga320);
    draw.keys().typeScript("MY");
    // A frame of size 0 from the middle (159.5, 100) to the pointer at (200, 140).
    draw.keys().typeScript("FS0{Mouse 200,140}{Click}{RClick}{Mouse 20,180}");
    EXPECT_FALSE(draw.run());
    EXPECT_EQ(draw.state().mouseInUse, 1);
    for (const int x : {161, 180, 199}) {
        EXPECT_EQ(draw.display().pixel(x, 100), 3) << x;
        EXPECT_EQ(draw.display().pixel(x, 140), 3) << x;
    }
    EXPECT_EQ(draw.display().pixel(180, 120), 0);
    EXPECT_NE(draw.row(3).find("mouse"), std::string::npos) << draw.row(3);  // under the menu
}

TEST(DrawProgramTest, AProgramThatIsNotThereIsReportedAndTheDrawingGoesOn) {
    for (const char* keys : {"GL", "GP", "T{Enter}K"}) {
        DrawRig draw;
        draw.keys().typeScript(keys);
        draw.keys().act([](pc::Machine& m) {
            const std::string row = m.text.rowText(25);
            EXPECT_NE(row.find(" program not found. Press <Ent>"), std::string::npos) << row;
        });
        draw.keys().type("\r");
        EXPECT_FALSE(draw.run()) << keys;
        EXPECT_NE(draw.row(1).find("[DRAW]"), std::string::npos) << keys;
    }
}

TEST(DrawProgramTest, EdgeWithTheDefaultsFramesTheWholeScreen) {
    DrawRig draw(ScreenMode::kCga320);
    draw.keys().typeScript("EL{Enter}{Enter} ");
    EXPECT_FALSE(draw.run());
    for (const auto& [x, y] : {std::pair{0, 150}, std::pair{319, 150}, std::pair{160, 199},
                               std::pair{1, 150}, std::pair{318, 150}}) {
        EXPECT_EQ(draw.display().pixel(x, y), 3) << x << "," << y;
    }
    EXPECT_EQ(draw.display().pixel(160, 150), 0);
}

TEST(DrawProgramTest, APictureLoadsBackAndANameWithLSwitchesToTheLowResolution) {
    DrawRig draw(ScreenMode::kCga640);
    square(draw.display(), 400, 150, 8, 1);
    // Saved as LOW, the screen blanked, then LOW loaded: its L asks for 320 x 200 first.
    draw.keys().typeScript("=SLOW{Enter}N=B=LLOW{Enter} ");
    EXPECT_FALSE(draw.run());
    EXPECT_EQ(draw.display().mode(), ScreenMode::kCga320);
    // The same bytes in the other mode: 8 lit 640-mode pixels are 4 pixels of colour 3.
    EXPECT_EQ(litIn(draw.display(), 200, 150, 4, 8), 32);
    EXPECT_EQ(draw.display().pixel(200, 150), 3);
}

TEST(DrawProgramTest, ABlockFileMustBeThereAndFillItsHeader) {
    struct Case {
        const char* file;  // written as BAD.KVB, or nothing
        int entry;         // the report on row 25
    };
    for (const Case c : {Case{nullptr, 43}, Case{"100\r\n50\r\n-1\r\n", 14}}) {
        DrawRig draw(ScreenMode::kCga640);
        if (c.file != nullptr) draw.scripted.folder.write("BAD.KVB", c.file);
        draw.keys().typeScript("B{Right}{Down}{Space}LXBAD{Enter}");
        const std::string report = draw.state().drawPromptTexts[static_cast<std::size_t>(c.entry)];
        draw.keys().act([&](pc::Machine& m) {
            EXPECT_EQ(m.text.rowText(25).find(report), 0U) << m.text.rowText(25);
        });
        draw.keys().type("\r");
        EXPECT_FALSE(draw.run()) << c.entry;
        EXPECT_NE(draw.row(1).find("[DRAW]"), std::string::npos) << c.entry;
        EXPECT_EQ(litIn(draw.display(), 0, 30, 640, 150), 13) << "the cursor only";
    }
}

TEST(DrawProgramTest, TheCommandPanelListsTheCommandsAndRunsTheOneChosen) {
    DrawRig draw;
    draw.keys().typeScript("{Enter}");
    draw.keys().act([&](pc::Machine& m) {
        // The arrow of the choice stands on the blank before each letter.
        EXPECT_NE(m.text.rowText(3).find(draw.state().drawPromptTexts[17].substr(1)),
                  std::string::npos);
        EXPECT_NE(m.text.rowText(17).find(draw.state().drawPromptTexts[31].substr(1)),
                  std::string::npos);
    });
    draw.keys().typeScript("R");
    EXPECT_FALSE(draw.run());
    EXPECT_NE(draw.row(1).find("[Rubout] Fixed_area Eraser Border"), std::string::npos)
        << draw.row(1);
}

TEST(DrawProgramTest, KeyLineModesAndTheDefaultDrive) {
    DrawRig draw;
    const auto bottom = [&](bool status, bool labels) {
        draw.keys().act([status, labels](pc::Machine& m) {
            const std::string row = m.text.rowText(25);
            EXPECT_EQ(row.find("INCR:") != std::string::npos, status) << row;
            EXPECT_EQ(m.text.keyLineOn(), labels) << row;
        });
    };
    bottom(true, false);
    draw.keys().typeScript("=K");
    bottom(false, true);
    draw.keys().typeScript("=K");
    bottom(false, false);
    draw.keys().typeScript("=K");
    bottom(true, false);
    // =F: a drive letter, then the file list, left with Esc.
    draw.keys().typeScript("=FB{Esc}");
    EXPECT_FALSE(draw.run());
    EXPECT_EQ(draw.state().dataDrive, "B:");
    EXPECT_NE(draw.row(1).find("[DRAW]"), std::string::npos) << draw.row(1);
}

TEST(DrawProgramTest, ADotOfSizeOneIsTheSmallBoxWhateverItsKind) {
    struct Case {
        const char* keys;  // size, kind and its answers
        int lit;
    };
    // The box from (159.5, 100) to (160.5, 101): both x round to 160, so one column of two.
    for (const Case c : {Case{"1S", 2}, Case{"1DR", 2}, Case{"1DS", 2}, Case{"1PA", 2},
                         Case{"1X", 2}, Case{"0DR", 0}}) {
        DrawRig draw(ScreenMode::kCga320);
        // The dot at the cursor (159.5, 100), then the cursor away from it.
        draw.keys().typeScript(std::string("D") + c.keys + "{Space}{Esc}{Up}{Up}{Up}{Up}{Up}");
        EXPECT_FALSE(draw.run()) << c.keys;
        EXPECT_EQ(litIn(draw.display(), 150, 90, 20, 20), c.lit) << c.keys;
        EXPECT_EQ(litIn(draw.display(), 160, 100, 1, 2), c.lit) << c.keys;
    }
}

TEST(DrawProgramTest, AnUnknownLetterOrEscAtAToolsQuestionLeavesThePicture) {
    for (const char* keys : {"Z", "L{Esc}", "F{Enter}{Esc}", "D{Esc}", "R{Esc}"}) {
        DrawRig draw(ScreenMode::kCga320);
        square(draw.display(), 40, 60, 100, 2);
        draw.keys().typeScript(keys);
        EXPECT_FALSE(draw.run()) << keys;
        EXPECT_EQ(litIn(draw.display(), 40, 60, 100, 100), 100 * 100) << keys;
        EXPECT_NE(draw.row(1).find("[DRAW]"), std::string::npos) << keys;
    }
    DrawRig draw;
    draw.keys().typeScript("Z");
    EXPECT_FALSE(draw.run());
    EXPECT_EQ(draw.keys().tones.back(), (test::FakeFrontEnd::Sounded{4000, 0.1}));
}

TEST(DrawProgramTest, ContinuousLinesLeaveATrailAndShadowFramesAShadow) {
    struct Case {
        const char* keys;
        int x, y;  // a pixel that shows the difference
        int colour;
    };
    const Case cases[] = {
        // Freehand: the first segment stays; stretching: only the line to the end.
        {"LS0+{Right}{Right}{Down}{Esc}", 165, 100, 3},
        {"LS0{Right}{Right}{Down}{Esc}", 165, 100, 0},
        // A shadow frame ended below and right of its start gets a band on its right side.
        {"FH0{Right}{Right}{Right}{Right}{Down}{Down}{Down}{Down}{Esc}", 182, 115, 3},
        {"FS0{Right}{Right}{Right}{Right}{Down}{Down}{Down}{Down}{Esc}", 182, 115, 0},
    };
    for (const Case& c : cases) {
        DrawRig draw(ScreenMode::kCga320);
        draw.keys().typeScript(std::string(c.keys) + "{Home}{Home}{Home}{Home}{Home}{Home}");
        EXPECT_FALSE(draw.run()) << c.keys;
        EXPECT_EQ(draw.display().pixel(c.x, c.y), c.colour) << c.keys;
    }
}

TEST(DrawProgramTest, AMacroPlaysTheDrawingKeysAndARecordingKeepsThem) {
    DrawRig played(ScreenMode::kCga320);
    played.display().setPixel(1, 100, 3);
    played.state().macroText = "RB";
    played.state().macroPlaying = 1;
    EXPECT_FALSE(played.run());
    EXPECT_EQ(played.display().pixel(1, 100), 0);
    EXPECT_EQ(played.state().macroPlaying, 0);

    DrawRig recorded(ScreenMode::kCga320);
    recorded.state().settingNumbers[number_setting::kMacroRecording] = 1;
    recorded.keys().typeScript("RB");
    EXPECT_FALSE(recorded.run());
    EXPECT_NE(recorded.state().macroText.find("RB"), std::string::npos)
        << recorded.state().macroText;
}

}  // namespace
}  // namespace kv
