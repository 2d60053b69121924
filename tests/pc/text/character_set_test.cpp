#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>

#include "pc/text/glyphs.h"

namespace kv::pc {
namespace {

int litPixels(const CellRows& rows) {
    return std::accumulate(rows.begin(), rows.end(), 0,
                           [](int sum, std::uint8_t row) { return sum + std::popcount(row); });
}

// The embedded sets must be in code page 437 order: the block and line characters the suite
// draws frames and panels with sit where that order puts them.
class CharacterSetTest : public ::testing::TestWithParam<int> {
protected:
    int height() const { return GetParam(); }
    CellRows glyph(std::uint8_t code) const { return glyphRows(code, height(), std::nullopt); }
};

INSTANTIATE_TEST_SUITE_P(BothHeights, CharacterSetTest, ::testing::Values(8, 14));

TEST_P(CharacterSetTest, BlocksAndShadesSitAtTheirCodes) {
    EXPECT_EQ(litPixels(glyph(0xDB)), 8 * height());        // full block
    EXPECT_EQ(litPixels(glyph(0xB0)), 2 * height());        // light shade: a quarter of the cell
    EXPECT_EQ(litPixels(glyph(0xB1)), 4 * height());        // medium shade: half
    EXPECT_EQ(litPixels(glyph(0xDC)), 8 * (height() / 2));  // lower half block
    EXPECT_EQ(glyph(0xDC)[height() - 1], 0xFF);
    EXPECT_EQ(glyph(0xDC)[0], 0x00);
}

TEST_P(CharacterSetTest, LineCharactersSitAtTheirCodes) {
    const CellRows horizontal = glyph(0xC4);
    EXPECT_EQ(std::count(horizontal.begin(), horizontal.end(), 0xFF), 1);
    EXPECT_EQ(litPixels(horizontal), 8);
    const CellRows vertical = glyph(0xB3);
    for (int row = 0; row < height(); ++row) EXPECT_EQ(vertical[row], vertical[0]);
    EXPECT_EQ(std::popcount(vertical[0]), 2);
}

TEST_P(CharacterSetTest, BlankGlyphsAndDistinctLetters) {
    for (std::uint8_t code : {0, 32, 255}) EXPECT_EQ(litPixels(glyph(code)), 0) << int{code};
    for (int code = 'A'; code < 'Z'; ++code) {
        EXPECT_NE(glyph(static_cast<std::uint8_t>(code)),
                  glyph(static_cast<std::uint8_t>(code + 1)));
        EXPECT_GT(litPixels(glyph(static_cast<std::uint8_t>(code))), 8);
    }
}

TEST_P(CharacterSetTest, UpperHalfIsLatinNotCyrillic) {
    // Code page 437 puts accented letters at 0x80-0x9A: each is its base letter with a mark,
    // so it lights more pixels than the letter and keeps the letter's lower part.
    const std::pair<std::uint8_t, char> accented[] = {{0x82, 'e'}, {0x84, 'a'}, {0x81, 'u'},
                                                      {0x94, 'o'}, {0xA4, 'n'}, {0x8A, 'e'}};
    for (const auto& [code, letter] : accented) {
        const CellRows marked = glyph(code);
        const CellRows plain = glyph(static_cast<std::uint8_t>(letter));
        EXPECT_GT(litPixels(marked), litPixels(plain)) << int{code};
        const int lowest = height() == 8 ? 6 : 11;
        EXPECT_EQ(marked[lowest], plain[lowest]) << int{code};
    }
}

TEST(CharacterSetUserTable, OverridesOnlyTheUpperHalf) {
    UserGlyphTable table{};
    table[0] = 0x81;     // code 128, top row
    table[1023] = 0x18;  // code 255, bottom row
    EXPECT_EQ(glyphRows(128, 8, table)[0], 0x81);
    EXPECT_EQ(glyphRows(255, 14, table)[7], 0x18);
    EXPECT_EQ(glyphRows(255, 14, table)[8], 0x00);  // rows below the eighth stay blank
    EXPECT_EQ(glyphRows('A', 8, table), glyphRows('A', 8, std::nullopt));
}

}  // namespace
}  // namespace kv::pc
