/*
 * Checks loadOrSaveEgaPicture against a machine whose drive B: is a scratch folder on the host.
 * The tests draw a pattern pixel by pixel, save or load through the fixture, and then compare the
 * files, the plane memory, the plane registers and the tones sounded. A colour picture is four
 * files, one for each plane, while a monochrome picture is a single file. The fixture keeps one
 * machine and one front end for a whole test, so loops that check tones clear them before each
 * case.
 */
#include "shared/pictures/ega_picture_files.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shared/pictures/picture_file.h"
#include "tests/shared/file_dialog_fixture.h"

namespace kv {
namespace {

using Sounded = test::FakeFrontEnd::Sounded;

// One failed file sounds this pair once, in this order. A save that fails for all four planes
// therefore sounds it four times.
const std::vector<Sounded> kFileErrorTones{{5000, 0.9}, {1000, 0.9}};

// The x / 16 term shifts the colours by one after every 16 pixels, so a row does not simply
// repeat: x = 0 gives colour 0 and x = 16 gives 17 % 16 = 1. A byte stored at the wrong offset is
// then more likely to show.
int colourPattern(int x, int y) { return (x + 3 * y + x / 16) % 16; }
int otherPattern(int x, int y) { return (5 * x + y) % 16; }

template <typename Pattern>
void draw(pc::Display& display, Pattern pattern) {
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x) display.setPixel(x, y, pattern(x, y));
}

// The 28000 bytes of one plane of display page 0.
std::vector<std::uint8_t> planeOf(pc::Display& display, int plane) {
    // The CPU reads one EGA plane at a time, the one this register selects. The old selection is
    // put back afterwards, so a test can look at a plane without disturbing the register it is
    // checking.
    const pc::ReadMapSelect selected = display.readMapSelect();
    display.setReadMapSelect(static_cast<std::uint8_t>(plane));
    std::vector<std::uint8_t> bytes(memory_image::kEgaPlaneBytes);
    display.readBytes(0, bytes);
    display.setReadMapSelect(selected.plane);
    return bytes;
}

std::array<std::vector<std::uint8_t>, 4> planesOf(pc::Display& display) {
    return {planeOf(display, 0), planeOf(display, 1), planeOf(display, 2), planeOf(display, 3)};
}

// Throws std::out_of_range when the file is shorter than its header, so a test that may meet such
// a file should check the size first.
std::string dataOf(const std::string& file) { return file.substr(memory_image::kHeaderBytes); }

// Gives plane bytes the type that contentOf's result is compared in, byte for byte, zeros
// included.
std::string asText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

class KslsTest : public FileDialogTest {
protected:
    // Starts the machine on the first call and hands out the same one after that. Calling start()
    // in its place would build a new machine each time and lose the picture on the display.
    pc::Machine& machine() {
        if (!machine_) machine_ = &start();
        return *machine_;
    }

    // A playing macro is the default because a load then leaves row 24 blank, as the last test
    // shows, and no file name is written while pictures are compared.
    void run(PictureDirection direction, bool monochrome = false, std::string baseName = "PIC",
             bool macroPlaying = true) {
        loadOrSaveEgaPicture(machine(),
                             {monochrome, direction, "B:", std::move(baseName), macroPlaying});
    }

    std::filesystem::path onB(const std::string& name) const { return root() / "b" / name; }

private:
    pc::Machine* machine_ = nullptr;
};

TEST_F(KslsTest, AColourSaveWritesEachPlaneToItsFileAndSelectsPlaneZeroAgain) {
    pc::Display& display = machine().display;
    draw(display, colourPattern);
    // Plane 3 is selected beforehand so that the 0 expected below can only come from the save.
    display.setReadMapSelect(3);

    run(PictureDirection::kSave);

    EXPECT_EQ(display.readMapSelect().plane, 0);
    for (int plane = 0; plane < 4; ++plane) {
        const std::string extension(kColourPlaneExtensions[plane]);
        SCOPED_TRACE(extension);
        const std::string file = contentOf(onB("PIC." + extension));
        // 7 header bytes and 28000 data bytes; 28000 * 8 is the 640 x 350 pixels of the screen.
        // The assertion stops the test before dataOf meets a file without a full header.
        ASSERT_EQ(file.size(), 28007u);
        EXPECT_EQ(dataOf(file), asText(planeOf(display, plane)));
    }
    EXPECT_TRUE(frontEnd.tones.empty());
}

TEST_F(KslsTest, AColourSaveAndLoadBringsBackEveryPixel) {
    pc::Display& display = machine().display;
    draw(display, colourPattern);
    run(PictureDirection::kSave);
    display.clear();
    // With only plane 0 open to writes, a load that did not set the map mask for each plane would
    // leave the cleared planes 1 to 3 empty. All four planes must be open again afterwards.
    display.setMapMask(0x01);

    run(PictureDirection::kLoad);

    EXPECT_EQ(display.mapMask().planes, 0x0F);
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x)
            ASSERT_EQ(display.pixel(x, y), colourPattern(x, y)) << "(" << x << ", " << y << ")";
    EXPECT_TRUE(frontEnd.tones.empty());
}

TEST_F(KslsTest, APlaneFileThatCannotBeLoadedSoundsTheTonesAndLeavesThatPlaneWhileTheOthersLoad) {
    namespace fs = std::filesystem;
    // Each case spoils the file of one plane. `replace` gets the path after the saved file has
    // been removed, so doing nothing there means a missing file.
    const struct {
        const char* what;
        int plane;
        std::function<void(const fs::path&)> replace;
    } cases[] = {
        {"missing", 2, [](const fs::path&) {}},
        // Neither may hang the run nor read without end.
        {"a FIFO", 0, [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to an endless device", 1,
         [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The front end outlives the cases, so tones of the case before would otherwise be counted
        // again.
        frontEnd.tones.clear();
        pc::Display& display = machine().display;
        draw(display, colourPattern);
        const auto saved = planesOf(display);
        run(PictureDirection::kSave);
        const fs::path damaged = onB("PIC." + std::string(kColourPlaneExtensions[c.plane]));
        // mkfifo and create_symlink both fail when the name already exists, so the saved file has
        // to go first.
        fs::remove(damaged);
        c.replace(damaged);
        // A second picture covers the first, so a plane that was loaded can be told from one that
        // was left alone.
        draw(display, otherPattern);
        const auto before = planesOf(display);

        run(PictureDirection::kLoad);

        const auto loaded = planesOf(display);
        for (int plane = 0; plane < 4; ++plane) {
            EXPECT_EQ(loaded[plane], plane == c.plane ? before[plane] : saved[plane]) << plane;
        }
        // One pair of tones, because just one of the four files failed.
        EXPECT_EQ(frontEnd.tones, kFileErrorTones);
        // The next case saves all four planes again, and opening a FIFO with no reader would block
        // that save. Removing a symbolic link takes away the link and not the device behind it.
        fs::remove(damaged);
    }
}

TEST_F(KslsTest, AMonochromePictureKeepsPlaneZeroAndComesBackInColoursZeroAndFifteen) {
    pc::Display& display = machine().display;
    draw(display, colourPattern);

    run(PictureDirection::kSave, true);
    display.clear();
    run(PictureDirection::kLoad, true);

    EXPECT_EQ(std::filesystem::file_size(onB("PIC.GEM")), 28007u);
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x)
            ASSERT_EQ(display.pixel(x, y), colourPattern(x, y) & 1 ? 15 : 0)
                << "(" << x << ", " << y << ")";
}

// Unlike the colour save, which ends with plane 0 selected, a monochrome save reads whatever plane
// is selected and does not touch the register.
TEST_F(KslsTest, AMonochromeSaveTakesTheSelectedReadPlaneAndLeavesTheRegister) {
    pc::Display& display = machine().display;
    draw(display, colourPattern);
    display.setReadMapSelect(2);

    run(PictureDirection::kSave, true);

    EXPECT_EQ(display.readMapSelect().plane, 2);
    EXPECT_EQ(dataOf(contentOf(onB("PIC.GEM"))), asText(planeOf(display, 2)));
}

TEST_F(KslsTest, ADamagedFileLoadsOnlyWhatFitsInsidePlaneMemoryAndSoundsTheTones) {
    // Builds a seven-byte header, low byte first in each word: signature, segment 0xA000, offset
    // and length. A length of 28000 is 0x6D60 and is stored as 0x60, 0x6D. The number of data
    // bytes is given separately, so the header can promise more than the file holds.
    const auto image = [](int offset, int length, std::size_t dataBytes, int signature = 0xFD) {
        std::string file{static_cast<char>(signature),   0x00,
                         static_cast<char>(0xA0),        static_cast<char>(offset & 0xFF),
                         static_cast<char>(offset >> 8), static_cast<char>(length & 0xFF),
                         static_cast<char>(length >> 8)};
        return file + std::string(dataBytes, static_cast<char>(0xFF));
    };
    const struct {
        const char* what;
        std::string file;
        // Half-open, so 0 and 0 mean that nothing is loaded. In the last case 0x9000 + 0x8000 is
        // 0x11000, and only the 0x7000 bytes below 0x10000 arrive.
        std::size_t firstLoaded;  // the byte range of the plane memory the file reaches
        std::size_t endLoaded;
    } cases[] = {
        {"not a memory image", image(0, 28000, 28000, 0x00), 0, 0},
        {"cut short", image(0, 28000, 100), 0, 100},
        {"longer than a plane page", image(0, 0xFFFF, 30000), 0, 30000},
        {"running past plane memory", image(0x9000, 0x8000, 0x8000), 0x9000, 0x10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frontEnd.tones.clear();
        pc::Display& display = machine().display;
        display.setMapMask(0x0F);
        // Fills the whole plane memory, not just the 28000 bytes of a page, in all four planes.
        // The file data is 0xFF, so every byte shows whether the load reached it.
        display.writeBytes(0, std::vector<std::uint8_t>(pc::Display::kEgaPlaneBytes, 0x11));
        put("b/BAD.GEM", c.file);

        run(PictureDirection::kLoad, true, "BAD");

        std::vector<std::uint8_t> plane(pc::Display::kEgaPlaneBytes);
        // A monochrome load writes its bytes to all the planes, so the last plane shows the result
        // as well as plane 0 would.
        display.setReadMapSelect(3);
        display.readBytes(0, plane);
        display.setReadMapSelect(0);
        for (std::size_t at = 0; at < plane.size(); ++at) {
            const bool loaded = at >= c.firstLoaded && at < c.endLoaded;
            ASSERT_EQ(plane[at], loaded ? 0xFF : 0x11) << "byte " << at;
        }
        EXPECT_EQ(frontEnd.tones, kFileErrorTones);
    }
}

TEST_F(KslsTest, AFailedSaveSoundsTheTonesForEachPlaneAndReturns) {
    pc::Machine& m = machine();
    draw(m.display, colourPattern);

    // The folder does not exist, so none of the four files can be created. The eight tones
    // expected show that the save goes on to the next plane after a failure.
    loadOrSaveEgaPicture(m, {false, PictureDirection::kSave, "B:\\NOFOLDER\\", "PIC", false});

    std::vector<Sounded> expected;
    for (int plane = 0; plane < 4; ++plane)
        expected.insert(expected.end(), kFileErrorTones.begin(), kFileErrorTones.end());
    EXPECT_EQ(frontEnd.tones, expected);
    EXPECT_TRUE(namesIn(root() / "b").empty());
    EXPECT_EQ(m.display.readMapSelect().plane, 0);
}

TEST_F(KslsTest, LoadingShowsPathAndBaseNameOnRow24UnlessAMacroPlays) {
    // The files do not exist in either pass, so the name is shown even for a load that fails.
    for (const bool macroPlaying : {false, true}) {
        SCOPED_TRACE(macroPlaying ? "macro playing" : "no macro");
        pc::Machine& m = machine();
        m.display.clear();

        run(PictureDirection::kLoad, false, "NOPIC", macroPlaying);

        std::string row = m.text.rowText(24);
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased and an empty string is left.
        row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(row, macroPlaying ? "" : "B:NOPIC");
    }
}

}  // namespace
}  // namespace kv
