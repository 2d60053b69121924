/*
 * Checks the fill patterns at three levels: the shipped pattern files as parsed, the tile bytes
 * and pixels made from them for a drawing colour, and the errors raised for damaged text. The
 * first two tests load the real asset files through one helper, so they depend on the asset
 * directory of the build; the last feeds short strings straight to the parsers. Patterns are
 * addressed by letter, turned into an index before each lookup. Most checks compare a derived tile
 * with the stored pattern bytes instead of with fixed values.
 */
#include "shared/patterns/fill_patterns.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "pc/files/text_files.h"
#include "tests/pc/files/raises_dos_error.h"

namespace kv {
namespace {

using pc::ScreenMode;

const std::string kAssets = std::string(KV_ASSETS) + "/";

FillPatterns shipped(bool ega) {
    const std::string text =
        pc::readFileBytes(kAssets + std::string(ega ? kEgaPatternFile : kCgaPatternFile));
    return ega ? parseEgaPatterns(text) : parseCgaPatterns(text);
}

// Valid for 'A' to 'Z' only: for other characters patternIndex returns an empty result, which must
// not be dereferenced.
int index(char letter) { return *patternIndex(letter); }

// The share of a pattern's pixels that are lit, over an 8 x 8 tile.
double coverage(const FillPatterns& patterns, char letter, ScreenMode mode) {
    // Drawn in colour 1, so that a lit pixel of a one-colour pattern is non-zero and can be
    // counted.
    const pc::Tile tile = patternTile(patterns, index(letter), 1, mode);
    int lit = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) lit += tile.colourAt(x, y) != 0;
    return lit / 64.0;
}

std::vector<int> tilePixels(const FillPatterns& patterns, char letter, ScreenMode mode) {
    const pc::Tile tile = patternTile(patterns, index(letter), 1, mode);
    std::vector<int> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels.push_back(tile.colourAt(x, y));
    return pixels;
}

TEST(FillPatternsTest, ShippedFilesHoldTheTwentySixPatternsTheProgramsNeed) {
    const FillPatterns cga = shipped(false);
    const FillPatterns ega = shipped(true);
    for (char letter = 'A'; letter <= 'U'; ++letter) {
        const FillPattern& pattern = cga.patterns[index(letter)];
        for (int row = 0; row < pattern.rows; ++row) {
            // A CGA byte holds four pixels of two bits, and 0xAA selects the high bit of each.
            // 0x41 passes (pixels 1, 0, 0, 1), while 0x80 would fail because its first pixel is 2.
            EXPECT_EQ(pattern.bytes[row] & 0xAA, 0) << letter << ": one colour, pixels 00 or 01";
        }
    }
    for (char letter = 'V'; letter <= 'Z'; ++letter) {
        const FillPattern& pattern = cga.patterns[index(letter)];
        bool colourAbove1 = false;
        for (int row = 0; row < pattern.rows; ++row)
            colourAbove1 |= (pattern.bytes[row] & 0xAA) != 0;
        EXPECT_TRUE(colourAbove1) << letter << ": multicolour";
    }
    // The pie chart fills its segments in this order; neighbours must be told apart.
    const std::string pie = "EJAILPBGKMNOQTD";
    for (const ScreenMode mode : {ScreenMode::kCga320, ScreenMode::kEga640}) {
        const FillPatterns& patterns = mode == ScreenMode::kEga640 ? ega : cga;
        std::set<std::vector<int>> seen;
        for (const char letter : pie) seen.insert(tilePixels(patterns, letter, mode));
        // The set drops duplicates, so its size reaches 15 only if no two of the fifteen tiles are
        // alike pixel for pixel.
        EXPECT_EQ(seen.size(), pie.size());
        for (const char light : {'R', 'P'}) {
            // A quarter of the tile is 16 of its 64 pixels; the next check rules out a blank tile.
            EXPECT_LE(coverage(patterns, light, mode), 0.25) << light;
            EXPECT_GT(coverage(patterns, light, mode), 0.0) << light;
        }
    }
}

TEST(FillPatternsTest, TileBytesFollowTheDrawingColour) {
    const FillPatterns cga = shipped(false);
    const FillPattern& a = cga.patterns[index('A')];
    const FillPattern& v = cga.patterns[index('V')];
    struct Case {
        char letter;
        int colour;
        int factor;
    };
    // Pixels of 00 or 01 can be multiplied by the colour without a carry into the next pixel: 0x41
    // in colour 3 becomes 0xC3. 'V' brings its own colours, so its factor stays 1 whatever the
    // drawing colour.
    for (const Case c :
         {Case{'A', 1, 1}, Case{'A', 2, 2}, Case{'A', 3, 3}, Case{'V', 2, 1}, Case{'V', 3, 1}}) {
        const FillPattern& stored = c.letter == 'A' ? a : v;
        const std::vector<std::uint8_t> bytes = patternTileBytes(cga, index(c.letter), c.colour);
        // Must stop the test on a mismatch, because the loop below indexes bytes by the stored row
        // count.
        ASSERT_EQ(bytes.size(), static_cast<std::size_t>(stored.rows));
        for (int row = 0; row < stored.rows; ++row)
            EXPECT_EQ(bytes[row], stored.bytes[row] * c.factor) << c.letter << c.colour;
    }

    const FillPatterns ega = shipped(true);
    const std::vector<std::uint8_t> bytes = patternTileBytes(ega, index('C'), 5);
    // Eight rows of four bytes, one for each colour plane. Colour 5 is 1 + 4, so planes 0 and 2
    // repeat the stored row and planes 1 and 3 stay zero.
    ASSERT_EQ(bytes.size(), 32U);
    const std::uint8_t row0 = ega.patterns[index('C')].bytes[0];
    EXPECT_EQ(bytes[0], row0);  // plane 0: colour bit 1
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], row0);  // plane 2: colour bit 4
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(patternTile(ega, index('A'), 5, ScreenMode::kEga640).colourAt(3, 3), 5);
}

TEST(FillPatternsTest, DamagedFilesAndCodesAreRefused) {
    // Three numbers are too few for the EGA file. Running out of text gives error 62, whereas a
    // bad value gives error 5.
    EXPECT_TRUE(pc::raisesDosError(62, [] { (void)parseEgaPatterns("1 2 3"); }));
    // A row count outside 1-8, or a byte above 255, anywhere in the file.
    for (const char* cga : {"9 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", "-1 0", "1 0 0 256"}) {
        EXPECT_TRUE(pc::raisesDosError(5, [cga] { (void)parseCgaPatterns(cga); })) << cga;
    }
    EXPECT_TRUE(pc::raisesDosError(5, [] { (void)parseEgaPatterns("256"); }));
    EXPECT_TRUE(pc::raisesDosError(5, [] { (void)parseEgaPatterns("12x"); }));
    // '@' and '[' are the direct neighbours of 'A' and 'Z' in ASCII, so they test both ends of the
    // range; 'a' shows that lower case is not folded.
    for (const char code : {'/', '@', '[', 'a', '0'}) EXPECT_FALSE(patternIndex(code)) << code;
    EXPECT_EQ(patternIndex('Z'), 25);
}

}  // namespace
}  // namespace kv
