/*
 * Checks how an Image is packed into 16-bit words and rebuilt from them in each screen mode. The
 * expected words are written out by hand, so toWords is held to a fixed layout and fromWords must
 * recover the same size and pixels from it. The later tests pass words that end too early or begin
 * with an illegal size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/raster/image.h"

namespace kv::pc {
namespace {

// The first row sets the width, so there must be at least one row and all rows must have the same
// length.
Image imageOf(ScreenMode mode, const std::vector<std::vector<int>>& rows) {
    Image image(mode, static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            image.set(static_cast<int>(x), static_cast<int>(y), rows[y][x]);
    return image;
}

// Values wrap modulo 65536, so a word held as -16156 compares equal to the literal 0xC0E4.
std::vector<std::uint16_t> unsignedWords(const std::vector<std::int16_t>& words) {
    return {words.begin(), words.end()};
}

TEST(ImageWords, LayoutOfEachMode) {
    struct Case {
        const char* name;
        Image image;
        std::vector<std::uint16_t> words;
    };
    // In the cga320 case colours 3, 2, 1, 0 pack to 0xE4 and the fifth pixel to 0xC0, giving
    // 0xC0E4. In the ega case colour 12 sets 0x20 in planes 2 and 3, giving 0x2020.
    const std::vector<Case> cases{
        // Width in bits; rows byte aligned, high bits first, two bytes a word, low byte first.
        {"cga320",
         imageOf(ScreenMode::kCga320, {{3, 2, 1, 0, 3}, {1, 1, 1, 1, 1}}),
         {10, 2, 0xC0E4, 0x4055}},
        {"cga640", imageOf(ScreenMode::kCga640, {{1, 0, 1, 1, 0, 0, 0, 0, 1}}), {9, 1, 0x80B0}},
        // An odd number of bytes leaves the last high byte 0.
        {"cga640 odd", imageOf(ScreenMode::kCga640, {{1}, {0}, {1}}), {1, 3, 0x0080, 0x0080}},
        // Width in pixels; each row is its four plane rows in turn.
        {"ega", imageOf(ScreenMode::kEga640, {{1, 2, 12}}), {3, 1, 0x4080, 0x2020}},
        {"ega wide",
         imageOf(ScreenMode::kEga640, {{0, 0, 0, 0, 0, 0, 0, 0, 15}}),
         {9, 1, 0x8000, 0x8000, 0x8000, 0x8000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unsignedWords(c.image.toWords()), c.words);
        // Reading the handwritten words, not the output of toWords, keeps matching errors in the
        // two directions from cancelling out.
        const std::vector<std::int16_t> words(c.words.begin(), c.words.end());
        const Image back = Image::fromWords(c.image.mode(), words);
        ASSERT_EQ(back.width(), c.image.width());
        ASSERT_EQ(back.height(), c.image.height());
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) EXPECT_EQ(back.at(x, y), c.image.at(x, y));
    }
}

TEST(ImageWords, MissingWordsReadAsZero) {
    // The -1 is 0xFFFF and lights all 16 pixels of row 0; no word is left for row 1.
    const std::vector<std::int16_t> words{16, 2, -1};
    const Image image = Image::fromWords(ScreenMode::kCga640, words);
    ASSERT_EQ(image.width(), 16);
    ASSERT_EQ(image.height(), 2);
    EXPECT_EQ(image.at(15, 0), 1);
    EXPECT_EQ(image.at(0, 1), 0);

    const Image empty = Image::fromWords(ScreenMode::kEga640, {});
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.height(), 0);
}

TEST(ImageWords, HeadersOutsideTheScreenAreIllegal) {
    struct Case {
        ScreenMode mode;
        std::vector<std::int16_t> words;
    };
    // The 320-pixel mode counts two bits a pixel in the header, so 642 means 321 pixels, one too
    // many.
    for (const Case& c : {Case{ScreenMode::kCga640, {-1, 1}}, Case{ScreenMode::kCga640, {641, 1}},
                          Case{ScreenMode::kCga320, {642, 1}}, Case{ScreenMode::kCga320, {8, 201}},
                          Case{ScreenMode::kEga640, {641, 1}}, Case{ScreenMode::kEga640, {8, 351}},
                          Case{ScreenMode::kEga640, {8, -2}}}) {
        try {
            (void)Image::fromWords(c.mode, c.words);
            ADD_FAILURE() << "no error for " << c.words[0] << "," << c.words[1];
        } catch (const DosError& error) {
            EXPECT_EQ(error.number(), err::kIllegalFunctionCall);
        }
    }
    // A full screen is the largest legal size, and the absent pixel words are no error.
    EXPECT_NO_THROW(
        (void)Image::fromWords(ScreenMode::kCga320, std::vector<std::int16_t>{640, 200}));
}

}  // namespace
}  // namespace kv::pc
