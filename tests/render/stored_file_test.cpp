/*
 * Checks the renderers for stored pictures, pixel blocks and fonts by calling them directly on
 * file contents held in strings. For pictures and blocks, a display is painted, its memory or a
 * captured block is encoded as a file, and the rendered frame is compared with the source pixels.
 * The font tests build their text by hand and check chosen pixels. A renderer returns either a
 * Rendering or a Damage, so good input goes through decoded, while damaged input is tested for the
 * Damage alternative.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pc/display/memory_image.h"
#include "pc/raster/graphics.h"
#include "render/block_render.h"
#include "render/font_specimen.h"
#include "render/picture_render.h"
#include "tests/render/render_fixtures.h"

namespace kv::render {
namespace {

// Turns a Damage into a test failure carrying its message and returns an empty Rendering, because
// std::get on the wrong alternative would throw and hide that message.
Rendering decoded(const Decoded<Rendering>& result) {
    if (const auto* damage = std::get_if<Damage>(&result)) {
        ADD_FAILURE() << damage->message;
        return {};
    }
    return std::get<Rendering>(result);
}

// A screen with every colour of the mode in lines, boxes and a circle.
void paint(pc::Display& display) {
    pc::Graphics graphics(display);
    // The number of colours follows the mode, so a two-colour screen gets one line and one box,
    // and no colour beyond the mode's range is used.
    const int colours = display.geometry().maxColour + 1;
    for (int c = 1; c < colours; ++c) {
        graphics.line(c * 7, 0, display.width() - 1, display.height() - 1 - c * 3, c);
        graphics.filledBox(c * 11, 20 + c, c * 11 + 9, 40 + 2 * c, c);
    }
    graphics.ellipse(display.width() / 2.0, display.height() / 2.0, 60, colours - 1);
}

// Encodes the first `bytes` bytes of display memory together with the segment they came from. On
// an EGA screen the bytes are those of the plane chosen by the read map select, so the caller must
// set that first.
std::string image(const pc::Display& display, std::size_t bytes) {
    std::vector<std::uint8_t> memory(bytes);
    display.readBytes(0, memory);
    return pc::encodeMemoryImage(display.segment(), memory);
}

TEST(StoredPicture, ACgaPictureRendersToTheScreenItWasTakenFromInEitherMode) {
    for (const bool high : {false, true}) {
        SCOPED_TRACE(high);
        pc::Display screen(high ? pc::ScreenMode::kCga640 : pc::ScreenMode::kCga320);
        paint(screen);
        const Rendering picture =
            decoded(renderCgaPicture(image(screen, pc::memory_image::kCgaPictureBytes), high));
        EXPECT_EQ(picture.frame.indices, screen.frame().indices);
        EXPECT_EQ(picture.frame.width, screen.width());
    }
}

TEST(StoredPicture, EgaPlaneFilesRenderTheColourScreenAndAMissingPlaneStaysDark) {
    pc::Display screen(pc::ScreenMode::kEga640);
    paint(screen);
    std::array<std::optional<std::string>, 4> planes;
    for (int plane = 0; plane < 4; ++plane) {
        screen.setReadMapSelect(static_cast<std::uint8_t>(plane));
        planes[plane] = image(screen, pc::memory_image::kEgaPlaneBytes);
    }
    screen.setReadMapSelect(0);
    EXPECT_EQ(decoded(renderEgaPicture(planes)).frame.indices, screen.frame().indices);

    // Plane 2 carries the bit of value 4, so without it a pixel of colour 14 must come out as 10,
    // and the gap is reported once under `unknown`.
    planes[2].reset();  // no red
    const Rendering partial = decoded(renderEgaPicture(planes));
    EXPECT_EQ(partial.unknown.counts(), (std::map<std::string, int>{{"missing red plane", 1}}));
    const auto colours = screen.activePageColours();
    // A sample is enough here. As 97 does not divide the width of 640, the samples fall on
    // different columns from row to row.
    for (std::size_t i = 0; i < colours.size(); i += 97)
        ASSERT_EQ(partial.frame.indices[i], colours[i] & ~4);

    // A monochrome picture keeps plane 0 and shows it in colour 15.
    const Rendering mono = decoded(renderMonochromeEgaPicture(*planes[0]));
    // The & binds before the ?:, so bit 0 alone decides: colour 5 shows as 15 and colour 6 as 0.
    for (std::size_t i = 0; i < colours.size(); i += 97)
        ASSERT_EQ(mono.frame.indices[i], colours[i] & 1 ? 15 : 0);
}

TEST(StoredPicture, ADamagedPictureIsReportedNotDrawn) {
    pc::Display screen(pc::ScreenMode::kCga640);
    const std::string whole = image(screen, pc::memory_image::kCgaPictureBytes);
    struct Case {
        const char* name;
        std::string file;
        const char* words;
    };
    // The last case keeps three bytes of a good file and adds four 0xFF bytes. Though only seven
    // bytes long, it must be refused as not a picture rather than as cut short.
    for (const Case& c :
         {Case{"empty", "", "cut short"}, Case{"no header", "PICTURE", "not a picture"},
          Case{"cut short", whole.substr(0, 100), "cut short"},
          Case{"runs past memory", whole.substr(0, 3) + std::string("\xff\xff\xff\xff", 4),
               "not a picture"}}) {
        SCOPED_TRACE(c.name);
        const auto result = renderCgaPicture(c.file, true);
        ASSERT_TRUE(std::holds_alternative<Damage>(result));
        EXPECT_NE(std::get<Damage>(result).message.find(c.words), std::string::npos)
            << std::get<Damage>(result).message;
    }
}

// Writes one number to a line, with a space in the place of the sign when it is not negative: 5
// becomes " 5" and -3 becomes "-3".
std::string wordLines(const std::vector<std::int16_t>& words) {
    std::string text;
    for (auto word : words) text += (word >= 0 ? " " : "") + std::to_string(word) + "\r\n";
    return text;
}

TEST(StoredBlock, ABlockFileRendersItsPixelsOnTheScreenItsWordCountFits) {
    for (const pc::ScreenMode mode :
         {pc::ScreenMode::kCga640, pc::ScreenMode::kCga320, pc::ScreenMode::kEga640}) {
        SCOPED_TRACE(static_cast<int>(mode));
        pc::Display screen(mode);
        paint(screen);
        // Both corners are included, so 5 to 105 gives 101 columns and 18 to 68 gives 51 rows.
        const pc::Image block = pc::Graphics(screen).capture(5, 18, 105, 68);
        std::vector<std::int16_t> words = block.toWords();
        // The drawing program writes area / 14, area / 7 or area words (and one more).
        const double perWord = mode == pc::ScreenMode::kCga640   ? 14
                               : mode == pc::ScreenMode::kCga320 ? 7
                                                                 : 1;
        // The count uses 100 * 50 = 5000, not 101 * 51: 358 words for CGA 640, 715 for CGA 320 and
        // 5001 for EGA. The file names no mode, so the renderer has only this count to tell them
        // apart.
        words.resize(static_cast<std::size_t>(std::lround(100 * 50 / perWord)) + 1);
        const Rendering picture = decoded(renderBlockFile(wordLines(words)));
        ASSERT_EQ(picture.frame.width, 101);
        ASSERT_EQ(picture.frame.height, 51);
        // The expected pixels come from the resized words, not from the screen, since resizing may
        // have cut off or padded the end of the block.
        const pc::Image back = pc::Image::fromWords(mode, words);
        for (int y = 0; y < 51; ++y)
            for (int x = 0; x < 101; ++x)
                ASSERT_EQ(testing::at(picture.frame, x, y), back.at(x, y)) << x << "," << y;
    }
    // In order: no words at all, a line that is no number, a number too large for 16 bits, and a
    // single word with nothing after it.
    for (const char* damaged : {"", "12\nx\n", "70000\n3\n", " 5\n"}) {
        EXPECT_TRUE(std::holds_alternative<Damage>(renderBlockFile(damaged))) << damaged;
    }
}

TEST(StoredFont, ABitmapFontShowsEachGlyphAtItsPlaceOnTheSheet) {
    // Glyph 128 a frame, glyph 255 a single dot at its bottom right.
    std::vector<int> words(512, 0);
    // Four words make a glyph, two rows to a word with the upper row in the low byte. This one
    // holds 0xFF, the top edge, and then 0x81, the two sides.
    words[0] = 0xFF | 0x81 << 8;
    words[1] = 0x81 | 0x81 << 8;
    words[2] = 0x81 | 0x81 << 8;
    words[3] = 0x81 | 0xFF << 8;
    // Glyph 255 starts at word (255 - 128) * 4 = 508, so the high byte of word 511 is its bottom
    // row, and 0x01 is the rightmost dot.
    words[511] = 0x01 << 8;
    std::string text;
    // The file holds signed 16-bit numbers, so words[3], 0xFF81 or 65409, is written as -127.
    for (int word : words) text += std::to_string(word > 32767 ? word - 65536 : word) + "\n";
    const Rendering sheet = decoded(renderFontSpecimen(text));
    EXPECT_EQ(sheet.frame.width, 16 * 12 + 4);
    EXPECT_EQ(sheet.frame.height, 8 * 12 + 4);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(testing::at(sheet.frame, 4 + i, 4), 1);  // top edge of 128
        EXPECT_EQ(testing::at(sheet.frame, 4, 4 + i), 1);  // left edge
    }
    EXPECT_EQ(testing::at(sheet.frame, 5, 5), 0);
    // Glyph 255 is number 127 on the sheet, at column 15 and row 7 of 12-pixel cells, which puts
    // its dot at (191, 95).
    EXPECT_EQ(testing::at(sheet.frame, 4 + 15 * 12 + 7, 4 + 7 * 12 + 7), 1);  // 255's dot
    // The outline of an 8 by 8 square has 4 * 8 - 4 = 28 pixels. An exact total shows that nothing
    // else was drawn.
    EXPECT_EQ(testing::inkCount(sheet.frame), 28 + 1);
    EXPECT_TRUE(std::holds_alternative<Damage>(renderFontSpecimen(text + "1\n")));
    EXPECT_TRUE(std::holds_alternative<Damage>(renderFontSpecimen("70000\n")));
}

TEST(StoredFont, AStrokeFontDrawsEachStringInItsCellAndARefusedStringIsDamage) {
    // Code 32 a line up, code 33 a box; at scale 4 a unit is four pixels.
    const Rendering sheet = decoded(renderFontSpecimen("U2\nR2D2L2U2\n"));
    EXPECT_EQ(sheet.frame.width, 640);
    EXPECT_EQ(testing::at(sheet.frame, 4, 36), 1);
    EXPECT_EQ(testing::at(sheet.frame, 4, 28), 1);  // 8 pixels up
    EXPECT_EQ(testing::at(sheet.frame, 4, 27), 0);
    EXPECT_EQ(testing::at(sheet.frame, 44 + 8, 36 + 8), 1);  // the box's far corner
    // The bad string is on the second line, so the message must name code 33.
    const auto refused = renderFontSpecimen("U2\nQ9\n");
    ASSERT_TRUE(std::holds_alternative<Damage>(refused));
    EXPECT_NE(std::get<Damage>(refused).message.find("code 33"), std::string::npos);
}

}  // namespace
}  // namespace kv::render
