/*
 * Runs the save and load picture commands from the typed keys through to the files, pixels, tones
 * and prompt screens they leave behind. Each test calls startGraph first, because it creates the
 * machine and sets drive B: and the default name LAST. It then queues the whole keyboard script
 * and calls saveScreenPicture or loadScreenPicture, which take their keys from that script. The
 * folder "b" under root() plays drive B:, so files are planted and inspected there directly.
 */
#include "shared/pictures/picture_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shared/pictures/picture_file.h"
#include "tests/pc/files/raises_dos_error.h"
#include "tests/shared/file_dialog_fixture.h"

namespace kv {
namespace {

using pc::ScreenMode;
using Sounded = test::FakeFrontEnd::Sounded;

template <typename Pattern>
void draw(pc::Display& display, Pattern pattern) {
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x) display.setPixel(x, y, pattern(x, y));
}

std::string trimmedRow(const pc::Machine& machine, int row) {
    std::string text = machine.text.rowText(row);
    // For a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the whole text
    // is erased and the result is empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class GraphPictureCommandTest : public FileDialogTest {
protected:
    pc::Machine& startGraph(ScreenMode mode) {
        // Tests with several cases call this once for each case, so captures of the case before
        // must go or the indexes and counts checked later would include them.
        frontEnd.screens.clear();
        frontEnd.tones.clear();
        pc::Machine& machine = start(mode);
        state.dataDrive = "B:";
        state.dataFileName = "DATA";
        state.pictureFileName = "LAST";
        return machine;
    }

    // A picture of one colour in the CGA memory-image layout.
    void putCgaPicture(const std::string& name) {
        const std::vector<std::uint8_t> data(memory_image::kCgaPictureBytes, 0x55);
        put("b/" + name, encodeMemoryImage(0xB800, data));
    }

    // Passed to each load; a test assigns a lambda here to learn whether the command asked for the
    // other resolution, and when.
    ResolutionChange changeResolution;
};

TEST_F(GraphPictureCommandTest, SaveWritesThePictureAsItWasBeforeThePromptUnderTheNameTyped) {
    pc::Machine& machine = startGraph(ScreenMode::kCga640);
    draw(machine.display, [](int x, int y) { return (x / 3 + y) % 2; });
    // Read before the command runs, since its prompt writes over the top of the picture. The file
    // must match these bytes and not the screen with the prompt on it.
    std::vector<std::uint8_t> shown(memory_image::kCgaPictureBytes);
    machine.display.readBytes(0, shown);
    frontEnd.type("CHART\r");

    saveScreenPicture(input());

    const std::string file = contentOf(root() / "b" / "CHART.KVP");
    // 7 header bytes and 16383 picture bytes.
    ASSERT_EQ(file.size(), 16390u);
    EXPECT_EQ(file.substr(memory_image::kHeaderBytes), std::string(shown.begin(), shown.end()));
    EXPECT_EQ(screens()[0].rows[0], "[SScr] [Save]  Press arrow key to display all files.");
    EXPECT_EQ(state.pictureFileName, "CHART");
    EXPECT_EQ(state.dataFileName, "DATA");
}

TEST_F(GraphPictureCommandTest, SaveThenLoadOfTheDefaultNameBringsBackEveryPixel) {
    const struct {
        ScreenMode mode;
        std::vector<std::string> files;
    } cases[] = {
        {ScreenMode::kEga640, {"CHART.GEB", "CHART.GEG", "CHART.GEI", "CHART.GER"}},
        {ScreenMode::kCga320, {"CHART.KVP"}},
        {ScreenMode::kCga640, {"CHART.KVP"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Files left by the case before would otherwise show up in the list of names checked
        // below.
        std::filesystem::remove_all(root() / "b");
        pc::Machine& machine = startGraph(c.mode);
        const int colours = machine.display.geometry().maxColour + 1;
        const auto pattern = [&](int x, int y) { return (x + 3 * y + x / 16) % colours; };
        draw(machine.display, pattern);
        // The first Enter ends the name for the save. The second one alone answers the load's
        // prompt, so the load has to use the default that the save has just set.
        frontEnd.type("CHART\r\r");

        saveScreenPicture(input());
        // With the screen blank, the pixels compared below can only have come from the files.
        machine.display.clear();
        loadScreenPicture(input(), changeResolution);

        EXPECT_EQ(namesIn(root() / "b"), c.files);
        // Only the first 13 characters are compared, as the hint after them is not shown at 40
        // columns.
        EXPECT_EQ(screens().back().rows[0].substr(0, 13), "[LScr] [Load]");
        EXPECT_EQ(screens().back().rows[1], "Enter file name:[CHART]");
        for (int y = 0; y < machine.display.height(); ++y)
            for (int x = 0; x < machine.display.width(); ++x)
                ASSERT_EQ(machine.display.pixel(x, y), pattern(x, y))
                    << "(" << x << ", " << y << ")";
        EXPECT_EQ(state.pictureFileName, "CHART");
    }
}

TEST_F(GraphPictureCommandTest, ACgaNameStartingWithLOrHSwitchesTheResolutionFirst) {
    // A switch is expected only when the letter asks for the other CGA mode: L for 320 while at
    // 640, H for 640 while at 320. A typed drive, a typed extension or an EGA screen rules it out.
    const struct {
        ScreenMode mode;
        const char* typed;
        bool switches;
    } cases[] = {
        {ScreenMode::kCga640, "LOW", true},      {ScreenMode::kCga640, "low", true},
        {ScreenMode::kCga640, "", true},  // the default "LAST"
        {ScreenMode::kCga640, "HIGH", false},    {ScreenMode::kCga320, "HIGH", true},
        {ScreenMode::kCga320, "LOW", false},     {ScreenMode::kCga640, "B:LOW", false},
        {ScreenMode::kCga640, "LOW.KVP", false}, {ScreenMode::kEga640, "LOW", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " at mode " + std::to_string(static_cast<int>(c.mode)));
        startGraph(c.mode);
        for (const char* name : {"LOW.KVP", "HIGH.KVP", "LAST.KVP", "LOW.GEB"}) putCgaPicture(name);
        std::vector<std::size_t> tonesAtSwitch;
        // The length of the vector counts the calls, and each entry tells how many tones had
        // sounded by then. {0} therefore means one switch, made before the loading tone.
        changeResolution = [&] { tonesAtSwitch.push_back(frontEnd.tones.size()); };
        frontEnd.type(std::string(c.typed) + "\r");

        loadScreenPicture(input(), changeResolution);

        EXPECT_EQ(tonesAtSwitch,
                  c.switches ? std::vector<std::size_t>{0} : std::vector<std::size_t>{});
    }
}

TEST_F(GraphPictureCommandTest, ACgaLoadShowsTheNameAndSoundsBeforeReadingAndReportsADamagedFile) {
    pc::Machine& machine = startGraph(ScreenMode::kCga640);
    // A header promising a whole picture, and no data after it.
    put("b/CUT.KVP", std::string("\xFD\x00\xB8\x00\x00\xFF\x3F", 7));
    frontEnd.type("CUT\r");

    // The header gives the length as FF 3F, low byte first, which is 0x3FFF or 16383 bytes. None
    // follow, so the read ends in error 62.
    EXPECT_TRUE(pc::raisesDosError(62, [&] { loadScreenPicture(input(), changeResolution); }));

    EXPECT_EQ(trimmedRow(machine, 1), " Loading B:CUT.KVP");
    // The tone is there although the read failed, so it must have sounded before the reading.
    EXPECT_EQ(frontEnd.tones, (std::vector<Sounded>{{5000, 0.1}}));
}

TEST_F(GraphPictureCommandTest, ACgaLoadOfAMissingFileSaysSoWaitsAndLoadsNothing) {
    pc::Machine& machine = startGraph(ScreenMode::kCga640);
    draw(machine.display, [](int x, int y) { return (x + y) % 2; });
    std::vector<std::uint8_t> before(pc::Display::kCgaBytes);
    machine.display.readBytes(0, before);
    bool switched = false;
    changeResolution = [&] { switched = true; };
    // The "x" after Enter is the key that answers the "not found" message.
    frontEnd.type("LOST\rx");

    loadScreenPicture(input(), changeResolution);

    // One screen is captured for each key read: five for LOST and Enter, and a sixth showing the
    // message.
    ASSERT_EQ(screens().size(), 6u);
    EXPECT_EQ(screens()[5].rows[0], "B:LOST.KVP not found. Press <Ent>");
    EXPECT_TRUE(frontEnd.script.empty());
    std::vector<std::uint8_t> after(pc::Display::kCgaBytes);
    machine.display.readBytes(0, after);
    EXPECT_EQ(after, before);
    // LOST begins with L at 640, which would ask for a switch if the file were there, so the
    // missing file must be noticed first.
    EXPECT_FALSE(switched);
    EXPECT_TRUE(frontEnd.tones.empty());
}

}  // namespace
}  // namespace kv
