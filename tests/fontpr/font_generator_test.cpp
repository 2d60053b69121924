// The generator of the shipped font files: Hershey records into turtle strings, the
// adapter's glyphs into the bitmap fonts, and the files it made.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "fontpr/fonts/font_files.h"
#include "fontpr/generator/bitmap_sets.h"
#include "fontpr/generator/hershey_glyphs.h"
#include "fontpr/generator/stroke_strings.h"
#include "pc/raster/turtle_commands.h"

namespace kv {
namespace {

using fontgen::HersheyPoint;

// Coordinates count from the letter R as zero, so J is -8, Z is 8, N is -4 and V is 4. The count
// of 7 takes in the bearings JZ and the six pairs after the line break, where " R" lifts the pen
// and starts the second stroke.
TEST(HersheyFile, ReadsRecordsThatGoOnOverSeveralLines) {
    // A square in two strokes, its record broken after the bearings, and an empty glyph.
    const auto glyphs = fontgen::parseHersheyFile("12345  7JZ\nNNVNVV RNVNN\r\n  501  1JZ\n");
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].left, -8);
    EXPECT_EQ(glyphs[0].right, 8);
    ASSERT_EQ(glyphs[0].strokes.size(), 2u);
    EXPECT_EQ(glyphs[0].strokes[0], (std::vector<HersheyPoint>{{-4, -4}, {4, -4}, {4, 4}}));
    EXPECT_EQ(glyphs[0].strokes[1], (std::vector<HersheyPoint>{{-4, 4}, {-4, -4}}));
    EXPECT_TRUE(glyphs[1].strokes.empty());
}

// Each text must throw instead of giving a shortened glyph: the second has a letter where the
// count belongs, and the third ends before any count.
TEST(HersheyFile, ADamagedRecordStopsTheBuild) {
    for (const char* text : {"12345 9JZNN\n", "12345  xJZ\n", "1234\n"}) {
        EXPECT_THROW(fontgen::parseHersheyFile(text), std::runtime_error) << text;
    }
}

TEST(StrokeStrings, UseTheCompassMovesAndMForTheRestInsideTheCell) {
    fontgen::HersheyGlyph glyph;
    // Down, right, a diagonal and a slanted stroke, and one that shrinks to a dot.
    glyph.strokes = {
        {{0, -12}, {0, 9}, {9, 9}, {1, -12}}, {{-9, 9}, {0, -3}}, {{9, -12}, {9, -12}}};
    // The 21 units from -12 to 9 shrink to 8 pixels: y -12 lands on 1, -3 on 4 and 9 on 9, while x
    // 0 lands on 9. The first stroke thus runs (9,1), (9,9), (18,9), (10,1), which gives D8, R9
    // and H8.
    const fontgen::CellLayout cell{19, 12, 1.0, 8.0 / 21.0};
    const std::string commands = fontgen::strokeString(glyph, cell);
    EXPECT_EQ(commands, "BM+9,+1D8R9H8BM-10,+8M+9,-5BM+9,-3M+0,+0");
    // Signed moves count from the current point, so a character can be drawn from any place on the
    // screen.
    for (const pc::TurtleCommand& c : pc::parseTurtleCommands(commands)) {
        EXPECT_EQ(c.kind, pc::TurtleCommand::Kind::kMoveBy);
    }
    fontgen::HersheyGlyph straight;
    straight.strokes = {{{0, -12}, {0, -3}, {0, 9}, {0, -12}}};
    EXPECT_EQ(fontgen::strokeString(straight, cell), "BM+9,+1D8U8") << "one move a straight run";
    fontgen::HersheyGlyph wide;
    // Both ends lie outside the 19 by 12 cell and are pulled to its corners (0,0) and (18,11).
    wide.strokes = {{{-40, -30}, {40, 30}}};
    EXPECT_EQ(fontgen::strokeString(wide, cell), "BM+0,+0M+18,+11");
}

TEST(BitmapSets, AreTheAdapterGlyphsMadeBoldSlantedAndHollow) {
    std::vector<std::uint8_t> adapter(128 * 8);
    const std::array<std::uint8_t, 8> bar{0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x00};
    std::copy(bar.begin(), bar.end(), adapter.begin() + 'I' * 8);
    const auto glyph = [](const BitmapFont& font, char c) {
        return std::vector<std::uint8_t>(font.begin() + c * 8, font.begin() + c * 8 + 8);
    };
    // Bold joins each row with its copy one pixel to the right: 0x30 | 0x18 is 0x38.
    EXPECT_EQ(glyph(fontgen::boldSet(adapter), 'I'),
              (std::vector<std::uint8_t>{0x38, 0x38, 0x38, 0x38, 0x38, 0x38, 0x38, 0}));
    // The slant moves the top two rows right by 2 pixels, the next three by 1 and the rest not at
    // all.
    EXPECT_EQ(glyph(fontgen::italicSet(adapter), 'I'),
              (std::vector<std::uint8_t>{0x0C, 0x0C, 0x18, 0x18, 0x18, 0x30, 0x30, 0}));
    // The outline lights the neighbours of lit pixels and clears the pixels themselves: 0x30
    // becomes 0x48, and the empty last row gets 0x30 from the row above.
    EXPECT_EQ(glyph(fontgen::outlineSet(adapter), 'I'),
              (std::vector<std::uint8_t>{0x48, 0x48, 0x48, 0x48, 0x48, 0x48, 0x48, 0x30}));
    EXPECT_EQ(glyph(fontgen::boldSet(adapter), 'A'), std::vector<std::uint8_t>(8, 0));
}

std::string shipped(char digit) {
    // A file that cannot be opened reads as an empty string, which the line counts below then
    // reject.
    std::ifstream file(std::string(KV_BINARY_DIR) + "/assets/fonts/" + fontFileName(digit),
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

int lineCount(const std::string& text) {
    int lines = 0;
    for (const char c : text) lines += c == '\n';
    return lines;
}

TEST(ShippedFonts, HoldExactly512NumbersOr101StringsOfTheMovesAlone) {
    for (const char digit : {'1', '2', '3'}) {
        const std::string text = shipped(digit);
        // 512 words are 1024 bytes, or 128 glyphs of 8 rows.
        EXPECT_EQ(lineCount(text), 512) << digit;
        EXPECT_EQ(readBitmapFont(text).words, 512) << digit;
    }
    for (const char digit : {'4', '5', '6', '7'}) {
        const std::string text = shipped(digit);
        EXPECT_EQ(lineCount(text), 101) << digit;
        const StrokeFont font = readStrokeFont(text);
        EXPECT_EQ(font[0], "") << "the blank draws nothing";
        for (int i = 1; i < kStrokeFontEntries; ++i) {
            EXPECT_FALSE(font[i].empty()) << digit << " code " << i + kFirstStrokeCode;
            EXPECT_EQ(font[i].find_first_not_of("UDLREFGHMBN0123456789+-,"), std::string::npos)
                << digit << " code " << i + kFirstStrokeCode;
        }
    }
}

}  // namespace
}  // namespace kv
