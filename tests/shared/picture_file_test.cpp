/*
 * Checks the memory-image format in both directions: a 7-byte header of signature, segment, offset
 * and length, the words low byte first, followed by raw display bytes. takeMemoryImage is compared
 * with byte positions worked out by hand, while placeMemoryImage and putMemoryImage are fed images
 * built by the helpers here. The later tests go through savePictureFile and loadPictureFile on a
 * scratch folder, where failures surface as DOS error numbers.
 */
#include "shared/pictures/picture_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/pc/files/raises_dos_error.h"
#include "tests/support/scratch_folder.h"

namespace kv {
namespace {

using pc::Display;
using pc::ScreenMode;

// The cast keeps bytes from 0x80 up from turning negative where char is signed, so they compare
// equal to constants such as 0xFD. A position past the end throws instead of reading on.
std::uint8_t byteAt(const std::string& file, std::size_t at) {
    return static_cast<std::uint8_t>(file.at(at));
}

std::string headerOf(const std::string& file) { return file.substr(0, 7); }

// Built from numbers because a string literal turned into a std::string would stop at its first
// zero byte, and headers are full of zeros.
std::string bytes(std::initializer_list<int> values) {
    std::string result;
    for (int value : values) result.push_back(static_cast<char>(value));
    return result;
}

// A memory image written by hand, so the reader is not checked against its own writer.
std::string image(int offset, int length, const std::string& data, int signature = 0xFD) {
    // The length is given apart from the data, so a test can promise more or less than it
    // supplies. image(10, 3, "xyz") starts FD 00 B8 0A 00 03 00.
    return bytes({signature, 0x00, 0xB8, offset & 0xFF, offset >> 8, length & 0xFF, length >> 8}) +
           data;
}

std::vector<std::uint8_t> memoryOf(const Display& display, std::size_t size) {
    std::vector<std::uint8_t> memory(size);
    display.readBytes(0, memory);
    return memory;
}

void fill(Display& display, std::size_t size, std::uint8_t value) {
    display.writeBytes(0, std::vector<std::uint8_t>(size, value));
}

TEST(CgaPictureTest, IsTheFirst16383BytesOfTheBufferWithPixelsInScanLineOrder) {
    const struct {
        int x;
        int y;
    } points[] = {{0, 0}, {7, 0}, {8, 1}, {13, 57}, {320, 100}, {639, 198}, {639, 199}};
    for (const auto& point : points) {
        SCOPED_TRACE(testing::Message() << "(" << point.x << ", " << point.y << ")");
        Display display(ScreenMode::kCga640);
        display.setPixel(point.x, point.y, 1);

        const std::string file = takeMemoryImage(display, memory_image::kCgaPictureBytes);

        ASSERT_EQ(file.size(), 16390u);
        EXPECT_EQ(headerOf(file), bytes({0xFD, 0x00, 0xB8, 0x00, 0x00, 0xFF, 0x3F}));
        // Even scan lines start at 0 and odd ones at 8192, 80 bytes a line. Pixel (13, 57) gives
        // 8192 + 28 * 80 + 1 = 10433, plus 7 for the header, and its bit is 0x80 >> 5 = 0x04.
        const std::size_t at = 7 + (point.y % 2) * 8192 + (point.y / 2) * 80 + point.x / 8;
        // Each data byte is checked, not only the expected one, so a pixel that also showed up
        // elsewhere would fail.
        for (std::size_t i = 7; i < file.size(); ++i) {
            const int expected = i == at ? 0x80 >> (point.x % 8) : 0;
            ASSERT_EQ(byteAt(file, i), expected) << "byte " << i;
        }
    }
}

TEST(CgaPictureTest, KeepsTwoBitsAPixelAt320) {
    Display display(ScreenMode::kCga320);
    // Four pixels share a byte, the leftmost in the top two bits. Colour 2 at x = 1 is 2 << 4 =
    // 0x20; colour 3 at x = 318, third in byte 79, is 3 << 2 = 0x0C.
    display.setPixel(1, 0, 2);
    display.setPixel(318, 199, 3);

    const std::string file = takeMemoryImage(display, memory_image::kCgaPictureBytes);

    EXPECT_EQ(byteAt(file, 7), 0x20);
    EXPECT_EQ(byteAt(file, 7 + 8192 + 99 * 80 + 79), 0x0C);
}

TEST(EgaPlaneImageTest, Holds28000BytesOfThePlaneReadMapSelectPicks) {
    Display display(ScreenMode::kEga640);
    display.setPixel(9, 2, 4);  // red: plane 2 only

    // The planes share the same addresses, so the image holds whichever plane is selected at that
    // moment; the selection has to come before each take.
    display.setReadMapSelect(2);
    const std::string red = takeMemoryImage(display, memory_image::kEgaPlaneBytes);
    display.setReadMapSelect(0);
    const std::string blue = takeMemoryImage(display, memory_image::kEgaPlaneBytes);

    ASSERT_EQ(red.size(), 28007u);
    // The length bytes 60 6D are 0x6D60 = 28000, which is 80 bytes for each of 350 lines.
    EXPECT_EQ(headerOf(red), bytes({0xFD, 0x00, 0xA0, 0x00, 0x00, 0x60, 0x6D}));
    EXPECT_EQ(byteAt(red, 7 + 2 * 80 + 1), 0x40);
    EXPECT_EQ(byteAt(blue, 7 + 2 * 80 + 1), 0x00);
}

TEST(PlaceMemoryImageTest, PlacesWhatIsInTheFileAndInsideTheMemoryAndNamesTheFault) {
    // The memory here is 100 bytes long. Error 62 means that the file ended early, and 5 that the
    // signature is wrong or the data runs past the memory. Whatever fits is still returned: offset
    // 98 with length 4 keeps "ab". When both limits are passed, 5 wins. The literal with the end
    // mark is split because \x1ab would be read as one escape.
    const struct {
        const char* what;
        std::string file;
        std::uint32_t offset;
        std::string data;
        int error;
    } cases[] = {
        {"sound", image(0, 4, "abcd"), 0, "abcd", 0},
        {"stored offset", image(10, 3, "xyz"), 10, "xyz", 0},
        {"bytes after the data", image(0, 2, "abcde"), 0, "ab", 0},
        {"a trailing end mark", image(0, 2, "ab\x1a"), 0, "ab", 0},
        {"an end mark inside the data",
         image(0, 3,
               "a\x1a"
               "b"),
         0,
         "a\x1a"
         "b",
         0},
        {"no data", image(0, 0, ""), 0, "", 0},
        {"data cut short", image(0, 10, "abcd"), 0, "abcd", 62},
        {"header cut short", bytes({0xFD, 0x00, 0xB8}), 0, "", 62},
        {"empty file", "", 0, "", 62},
        {"wrong signature", image(0, 4, "abcd", 0xFE), 0, "", 5},
        {"past the memory end", image(98, 4, "abcd"), 98, "ab", 5},
        {"offset past the memory", image(200, 1, "a"), 200, "", 5},
        {"past memory and file", image(0, 0xFFFF, "abc"), 0, "abc", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MemoryImagePlacement placed = placeMemoryImage(c.file, 100);
        EXPECT_EQ(placed.offset, c.offset);
        EXPECT_EQ(placed.data, c.data);
        EXPECT_EQ(placed.error, c.error);
    }
}

TEST(PutMemoryImageTest, DataRunningPastTheBufferStopsAtItsEndInsteadOfWrapping) {
    Display display(ScreenMode::kCga640);
    // A value not found in the image, so that bytes wrapped round to the start of the buffer would
    // show.
    fill(display, Display::kCgaBytes, 0xAA);

    // The buffer has 16384 bytes, so from 16380 only 1 to 4 fit, and 5 to 8 must be dropped.
    const int error = putMemoryImage(display, image(16380, 8, bytes({1, 2, 3, 4, 5, 6, 7, 8})));

    EXPECT_EQ(error, 5);
    const std::vector<std::uint8_t> memory = memoryOf(display, Display::kCgaBytes);
    EXPECT_EQ(std::vector(memory.end() - 4, memory.end()), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(std::vector(memory.begin(), memory.begin() + 4),
              (std::vector<std::uint8_t>(4, 0xAA)));
}

TEST(PutMemoryImageTest, WritesEgaPlanesThroughTheMapMask) {
    Display display(ScreenMode::kEga640);
    // Mask 0x04 lets writes reach plane 2 alone, so the top bit of byte 0 becomes colour 4 at the
    // first pixel.
    display.setMapMask(0x04);

    EXPECT_EQ(putMemoryImage(display, image(0, 1, bytes({0x80}))), 0);

    EXPECT_EQ(display.pixel(0, 0), 4);
    EXPECT_EQ(display.pixel(1, 0), 0);
}

class PictureFileTest : public pc::ScratchFolder {
protected:
    // Initialised from root(), which works because the base class is constructed before this
    // member.
    pc::DosFileSystem files{root()};
};

TEST_F(PictureFileTest, ADamagedFileLoadsWhatItHasAndThenReportsTheFault) {
    put("CUT.KVP", image(0, 16383, bytes({0xFF, 0xFF})));
    put("NOTAPIC.KVP", "plain text, not a picture");
    Display display(ScreenMode::kCga640);

    // The header promises 16383 bytes and two follow. Both must be on the display when the error
    // is raised, so the writing comes before the raising.
    EXPECT_TRUE(pc::raisesDosError(62, [&] { loadPictureFile(files, "CUT.KVP", display); }));
    EXPECT_EQ(display.readByte(0), 0xFF);
    EXPECT_EQ(display.readByte(1), 0xFF);
    EXPECT_EQ(display.readByte(2), 0x00);

    EXPECT_TRUE(pc::raisesDosError(5, [&] { loadPictureFile(files, "NOTAPIC.KVP", display); }));
    EXPECT_TRUE(pc::raisesDosError(53, [&] { loadPictureFile(files, "NONE.KVP", display); }));
    // Neither a wrong signature nor a missing file may touch what the display already holds.
    EXPECT_EQ(display.readByte(0), 0xFF);
}

TEST_F(PictureFileTest, SavingOverAReadOnlyPictureIsRefusedAndKeepsIt) {
    const std::filesystem::path kept = put("KEPT.KVP", "old");
    // This replaces all the permissions, leaving the owner nothing but reading.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
    const Display display(ScreenMode::kCga640);

    EXPECT_TRUE(pc::raisesDosError(
        75, [&] { savePictureFile(files, "KEPT.KVP", display, memory_image::kCgaPictureBytes); }));
    // The old contents show that the refusal came before the file was emptied.
    EXPECT_EQ(contentOf(kept), "old");
}

class CgaRoundTripTest : public PictureFileTest, public testing::WithParamInterface<ScreenMode> {};

TEST_P(CgaRoundTripTest, EveryPixelComesBack) {
    Display display(GetParam());
    const int colours = display.geometry().maxColour + 1;
    // Neighbouring pixels and lines differ, so a shifted column or swapped scan lines would not go
    // unnoticed.
    const auto pattern = [&](int x, int y) { return (x * 7 + y * 3 + x / 5) % colours; };
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x) display.setPixel(x, y, pattern(x, y));

    savePictureFile(files, "ROUND.KVP", display, memory_image::kCgaPictureBytes);
    display.clear();
    // The lower-case name must find the file saved in upper case, as on DOS.
    loadPictureFile(files, "round.kvp", display);

    EXPECT_EQ(std::filesystem::file_size(root() / "ROUND.KVP"), 16390u);
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x)
            ASSERT_EQ(display.pixel(x, y), pattern(x, y)) << "(" << x << ", " << y << ")";
}

// Supplies the modes; without it the parameterised test above would have nothing to run with.
INSTANTIATE_TEST_SUITE_P(CgaModes, CgaRoundTripTest,
                         testing::Values(ScreenMode::kCga320, ScreenMode::kCga640));

}  // namespace
}  // namespace kv
