#include <gtest/gtest.h>

#include <string>

#include "render/epson_stream.h"
#include "render/pcl_stream.h"
#include "tests/render/render_fixtures.h"

namespace kv::render {
namespace {

using testing::at;
using testing::lit;
using testing::screenHeight;
using testing::screenWidth;

const std::string kEsc = "\x1b";

// The screen printed sideways as the suite prints it: a printer line for each strip of eight
// columns, the rows from the bottom up, each column byte sent `repeat` times.
std::string epsonPrint(char command, int repeat) {
    std::string stream = kEsc + "3" + std::string(1, 24);
    const int columns = screenHeight() * repeat;
    for (int strip = 0; strip < screenWidth(); strip += 8) {
        stream +=
            kEsc + command + static_cast<char>(columns % 256) + static_cast<char>(columns / 256);
        for (int y = screenHeight() - 1; y >= 0; --y) {
            const char byte = testing::rowBytes(y)[strip / 8];
            stream.append(static_cast<std::size_t>(repeat), byte);
        }
        stream += "\r\n";
    }
    return stream + kEsc + "@";
}

Rendering decoded(const Decoded<Rendering>& result) {
    if (const auto* damage = std::get_if<Damage>(&result)) {
        ADD_FAILURE() << damage->message;
        return {};
    }
    return std::get<Rendering>(result);
}

TEST(EpsonStream, EachPrintModeRendersTheScreenTurnedOnItsSideAtItsOwnDensity) {
    struct Case {
        const char* mode;
        char command;
        int repeat;
        int pageWidth;  // 8.5 inches at the density
    };
    for (const Case c :
         {Case{"draft, 200 lines", 'K', 2, 510}, Case{"final, 200 lines", 'L', 4, 1020},
          Case{"draft, 350 lines", 'K', 1, 510}, Case{"final, 350 lines", 'L', 2, 1020}}) {
        SCOPED_TRACE(c.mode);
        const Rendering page = decoded(decodeEpsonStream(epsonPrint(c.command, c.repeat)));
        ASSERT_EQ(page.frame.width, c.pageWidth);
        ASSERT_EQ(page.frame.height, 792);  // 11 inches of 72 dot rows
        EXPECT_TRUE(page.unknown.empty());
        // Screen column x is dot row x (line spacing 24/216 inch is eight pins); screen row y
        // is `repeat` columns from the left, the bottom row first.
        for (int y = 0; y < screenHeight(); ++y) {
            for (int x = 0; x < screenWidth(); ++x) {
                for (int k = 0; k < c.repeat; ++k) {
                    const int across = (screenHeight() - 1 - y) * c.repeat + k;
                    ASSERT_EQ(at(page.frame, across, x), lit(x, y) ? 1 : 0) << x << "," << y;
                }
            }
        }
        EXPECT_EQ(testing::inkCount(page.frame), [&] {
            int count = 0;
            for (int y = 0; y < screenHeight(); ++y)
                for (int x = 0; x < screenWidth(); ++x) count += lit(x, y) * c.repeat;
            return count;
        }());
    }
}

TEST(EpsonStream, CoarserColumnsAndOtherPinsShareTheFinestGrid) {
    // One 60-dot column and one 24-pin column at 180: the grid is 180 across and, for pins
    // 1/72 and 1/180 inch apart, 360 down.
    const std::string stream = kEsc + "K" + std::string("\x01\x00\x80", 3) + kEsc + "*" +
                               std::string("\x27\x01\x00\x80\x00\x01", 6);
    const Rendering page = decoded(decodeEpsonStream(stream));
    ASSERT_EQ(page.frame.width, 1530);
    // The 60-dot column covers three columns and its pin five rows; a 24-pin dot two rows.
    EXPECT_EQ(at(page.frame, 0, 0), 1);
    EXPECT_EQ(at(page.frame, 2, 4), 1);
    EXPECT_EQ(at(page.frame, 3, 0), 1);   // the 24-pin column's top pin
    EXPECT_EQ(at(page.frame, 3, 46), 1);  // and its bottom one
    EXPECT_EQ(at(page.frame, 3, 23), 0);
    EXPECT_EQ(testing::inkCount(page.frame), 3 * 5 + 2 * 2);
}

TEST(EpsonStream, LineSpacingFeedsAndFormFeedsMoveTheHead) {
    struct Case {
        const char* name;
        std::string before;
        int row;
    };
    const std::string dot = kEsc + "K" + std::string("\x01\x00\x80", 3);
    for (const Case& c : {Case{"ESC 3 n: n/216 inch", kEsc + "3\x30\n", 16},
                          Case{"ESC A n: n/72 inch", kEsc + "A\x05\n\n", 10},
                          Case{"ESC J n feeds at once", kEsc + "J\x18", 8},
                          Case{"default one sixth inch", "\r\n", 12},
                          Case{"form feed: the next page", "\n\f", 792}}) {
        SCOPED_TRACE(c.name);
        const Rendering page = decoded(decodeEpsonStream(c.before + dot));
        ASSERT_GT(page.frame.height, c.row);
        EXPECT_EQ(at(page.frame, 0, c.row), 1);
        EXPECT_EQ(testing::inkCount(page.frame), 1);
    }
}

TEST(EpsonStream, UnknownCommandsAreListedAndSkippedAndACutStreamIsDamaged) {
    const Rendering page =
        decoded(decodeEpsonStream(kEsc + "q" + "\x07" + kEsc + "q" + epsonPrint('K', 2)));
    EXPECT_EQ(page.unknown.counts(),
              (std::map<std::string, int>{{"ESC q", 2}, {"control 0x07", 1}}));
    EXPECT_EQ(at(page.frame, 2 * (screenHeight() - 1), 0), 1);

    for (const std::string& cut :
         {kEsc, kEsc + "3", kEsc + "K" + std::string("\x90\x01", 2) + "abc", kEsc + "*"}) {
        const auto result = decodeEpsonStream(cut);
        ASSERT_TRUE(std::holds_alternative<Damage>(result)) << cut.size();
        EXPECT_FALSE(std::get<Damage>(result).message.empty());
    }
    EXPECT_NE(std::get<Damage>(decodeEpsonStream(kEsc + "K" + std::string("\x90\x01", 2) + "abc"))
                  .message.find("400 columns"),
              std::string::npos);
}

// The screen as the suite writes it for the laser printer: one raster row for each screen row,
// each after its left offset.
std::string laserPrint(int dpi, int offset) {
    std::string stream = kEsc + "E" + kEsc + "*t" + std::to_string(dpi) + "R" + kEsc + "*r1A";
    for (int y = 0; y < screenHeight(); ++y) {
        const std::string row = testing::rowBytes(y);
        stream += kEsc + "*b" + std::to_string(offset) + "X" + kEsc + "*b" +
                  std::to_string(row.size()) + "W" + row;
    }
    return stream + kEsc + "*rB" + "\f";
}

TEST(PclStream, EachResolutionRendersTheScreenAtItsOffsetOnAPageOfThatResolution) {
    struct Case {
        int dpi;
        int offset;
    };
    for (const Case c : {Case{75, 0}, Case{100, 96}, Case{150, 272}, Case{300, 800}}) {
        SCOPED_TRACE(c.dpi);
        const Rendering page = decoded(decodePclStream(laserPrint(c.dpi, c.offset)));
        ASSERT_EQ(page.frame.width, c.dpi * 17 / 2);
        ASSERT_EQ(page.frame.height, c.dpi * 11);
        EXPECT_TRUE(page.unknown.empty());
        for (int y = 0; y < screenHeight(); ++y) {
            for (int x = 0; x < screenWidth(); ++x) {
                ASSERT_EQ(at(page.frame, c.offset + x, y), lit(x, y) ? 1 : 0) << x << "," << y;
            }
        }
        EXPECT_EQ(at(page.frame, c.offset - 1 + (c.offset == 0), screenHeight()), 0);
    }
}

TEST(PclStream, TheRasterKeepsEachRowWhereItWasPlacedAndWholePastThePaper) {
    // 648 dots at 75 dots an inch, the 633rd and the 648th lit, run past the edge of the page;
    // then, after a form feed, a 300-dot row 800 dots in, below five skipped rows.
    const std::string wide = std::string(79, '\0') + "\x80\x01";
    const std::string stream = kEsc + "*t75R" + kEsc + "*r1A" + kEsc + "*b81W" + wide + "\f" +
                               kEsc + "*t300R" + kEsc + "*b5Y" + kEsc + "*b800x1W\x80";
    const auto raster = readPclRaster(stream);
    ASSERT_TRUE(std::holds_alternative<PclRaster>(raster));
    const std::vector<PclRow>& rows = std::get<PclRaster>(raster).rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].page, 0);
    EXPECT_EQ(rows[0].left, 0);
    EXPECT_EQ(rows[0].top, 0);
    EXPECT_EQ(rows[0].dotsPerInch, 75);
    EXPECT_EQ(rows[0].dots, wide);
    EXPECT_EQ(rows[1].page, 1);
    EXPECT_EQ(rows[1].left, 800 * kPclUnitsPerInch / 300);
    EXPECT_EQ(rows[1].top, 5 * kPclUnitsPerInch / 300);
    EXPECT_EQ(rows[1].dotsPerInch, 300);
    EXPECT_EQ(rows[1].dots, "\x80");

    // On paper the first row loses its last dot, 8.64 inches in; the 633rd is 8.44 inches in.
    const Rendering pages = decoded(decodePclStream(stream));
    EXPECT_EQ(pages.unknown.counts(), (std::map<std::string, int>{{"dots off the paper", 1}}));
    EXPECT_EQ(testing::inkCount(pages.frame), 4 * 4 * 1 + 1);
}

TEST(PclStream, RowsOfACoarserResolutionCoverSeveralDotsOfTheFinest) {
    // A 75-dot row of one lit dot, then a 300-dot row of one lit dot.
    const std::string stream =
        kEsc + "*t75R" + kEsc + "*r0A" + kEsc + "*b1W\x80" + kEsc + "*t300R" + kEsc + "*b1W\x80";
    const Rendering page = decoded(decodePclStream(stream));
    ASSERT_EQ(page.frame.width, 2550);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(at(page.frame, x, y), 1);
    EXPECT_EQ(at(page.frame, 0, 4), 1);  // the fine row below the coarse one
    EXPECT_EQ(testing::inkCount(page.frame), 17);
}

TEST(PclStream, PackedRowsUnpackAndUnknownCommandsAreSkippedWhole) {
    // Mode 2: a run of three 0xFF bytes, then one literal byte 0x0F.
    const std::string stream = kEsc + "&l0O" + kEsc + "*t300R" + kEsc + "*r0A" + kEsc + "*b2m4W" +
                               std::string("\xfe\xff\x00\x0f", 4) + kEsc + "9";
    const Rendering page = decoded(decodePclStream(stream));
    EXPECT_EQ(page.unknown.counts(), (std::map<std::string, int>{{"ESC &l 0O", 1}, {"ESC 9", 1}}));
    EXPECT_EQ(testing::inkCount(page.frame), 28);

    for (const std::string& cut :
         {kEsc, kEsc + "*b80W" + std::string(5, 'x'), kEsc + "*t", kEsc + "*b99999W"}) {
        const auto result = decodePclStream(cut);
        ASSERT_TRUE(std::holds_alternative<Damage>(result)) << cut;
    }
    EXPECT_NE(std::get<Damage>(decodePclStream(kEsc + "*b80W" + std::string(5, 'x')))
                  .message.find("80 bytes, but only 5"),
              std::string::npos);
}

}  // namespace
}  // namespace kv::render
