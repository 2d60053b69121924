/*
 * Covers how the answer to a file-name prompt turns into a picture name. resolvePictureName is
 * tested as a plain function from typed text, default, drive and extension to a result.
 * askPictureName is then run against queued keys, adding the screen, the file listing and the
 * update of the caller's default. The prompt tests paint the top of the screen first and check
 * that the paint is back once the prompt has gone.
 */
#include "shared/pictures/picture_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/shared/file_dialog_fixture.h"

namespace kv {
namespace {

TEST(ResolvePictureNameTest, AddsPathAndExtensionAndUpdatesTheDefaultAsTheAnswerSays) {
    // No value here means that the caller's default is left as it is.
    const std::optional<std::string> unchanged;
    const std::optional<char> noLetter;
    const struct {
        const char* typed;
        const char* extension;
        std::string file;
        // Empty when the answer names its own drive, since the drive is then part of baseName.
        std::string path;
        std::string baseName;
        std::optional<std::string> newDefault;
        // Reported for whatever letter the name starts with, such as O for OLD; it is not limited
        // to L and H.
        std::optional<char> letter;
    } cases[] = {
        // An extension typed: used as typed after the path; the default stays.
        {"PIC.XYZ", "KVP", "B:PIC.XYZ", "B:", "PIC", unchanged, noLetter},
        {"SET.GEB", "GER", "B:SET.GEB", "B:", "SET", unchanged, noLetter},
        {"..\\PICS\\SKY", "KVP", "B:..\\PICS\\SKY", "B:", "..\\PICS\\SKY", unchanged, noLetter},
        // An extension and a drive: exactly as typed.
        {"C:PIC.KVP", "KVP", "C:PIC.KVP", "", "C:PIC", unchanged, noLetter},
        // A drive: the name without it becomes the default; never a resolution letter.
        {"C:LOW", "KVP", "C:LOW.KVP", "", "C:LOW", "LOW", noLetter},
        {"C:\\ART\\HIGH", "GER", "C:\\ART\\HIGH.GER", "", "C:\\ART\\HIGH", "\\ART\\HIGH", noLetter},
        // Empty: the default name.
        {"", "KVP", "B:OLD.KVP", "B:", "OLD", unchanged, 'O'},
        {"   ", "GEM", "B:OLD.GEM", "B:", "OLD", unchanged, 'O'},
        // A plain name: it becomes the default, its first letter upper-cased.
        {"lowres", "KVP", "B:lowres.KVP", "B:", "lowres", "lowres", 'L'},
        {" HIGH ", "KVB", "B:HIGH.KVB", "B:", "HIGH", "HIGH", 'H'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        const PictureName name = resolvePictureName(c.typed, "OLD", "B:", c.extension);
        EXPECT_EQ(name.file, c.file);
        EXPECT_EQ(name.path, c.path);
        EXPECT_EQ(name.baseName, c.baseName);
        EXPECT_EQ(name.newDefault, c.newDefault);
        EXPECT_EQ(name.resolutionLetter, c.letter);
    }
}

TEST(ResolvePictureNameTest, AnEmptyAnswerWithoutADefaultHasNoResolutionLetter) {
    const PictureName name = resolvePictureName("", "", "", "KVP");
    EXPECT_EQ(name.file, ".KVP");
    // There is no first character to take when both the answer and the default are empty, so the
    // letter must be absent.
    EXPECT_EQ(name.resolutionLetter, std::nullopt);
}

const pc::Key kBackspaceKey = pc::Key::character(pc::kBackspace);

class PictureNamePromptTest : public FileDialogTest {
protected:
    void typeText(std::string_view text) { frontEnd.type(text); }

    // defaultName is handed over to be changed: after an accepted plain name it holds that name,
    // which the tests check.
    PictureName ask() { return askPictureName(input(), {"[Load]", "KVP", "B:"}, defaultName); }

    // A picture over the prompt rows, to show that the prompt gives it back.
    static int paint(const pc::Machine& machine) { return machine.display.geometry().maxColour; }
    static void paintTop(pc::Machine& machine) {
        machine.graphics.filledBox(0, 0, machine.display.width() - 1, 40, paint(machine));
    }
    static bool topIsPainted(const pc::Machine& machine) {
        // Looks at each pixel of the painted rows, so a single dot left by the prompt is enough to
        // fail.
        for (int y = 0; y <= 40; ++y)
            for (int x = 0; x < machine.display.width(); ++x)
                if (machine.display.pixel(x, y) != paint(machine)) return false;
        return true;
    }

    std::string defaultName = "OLD";
};

TEST_F(PictureNamePromptTest, ShowsTheRowsReadsTheNameAndGivesThePictureBack) {
    const struct {
        pc::ScreenMode mode;
        std::string heading;
    } cases[] = {
        {pc::ScreenMode::kEga640, "[Load]  Press arrow key to display all files."},
        {pc::ScreenMode::kCga640, "[Load]  Press arrow key to display all files."},
        // Forty columns have no room for the hint.
        {pc::ScreenMode::kCga320, "[Load]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        frontEnd.screens.clear();
        // The case before has left PIC here.
        defaultName = "OLD";
        pc::Machine& machine = start(c.mode);
        paintTop(machine);
        typeText("PIX");
        type({kBackspaceKey});
        typeText("C\r");

        const PictureName name = ask();

        EXPECT_EQ(name.file, "B:PIC.KVP");
        EXPECT_EQ(defaultName, "PIC");
        // A screen is captured for each key read, as it stood before that key took effect. P, I,
        // X, Backspace, C and Enter make six; screen 3 shows PIX and screen 4 shows PI.
        ASSERT_EQ(screens().size(), 6u);
        EXPECT_EQ(screens()[0].rows[0], c.heading);
        EXPECT_EQ(screens()[0].rows[1], "Enter file name:[OLD]");
        EXPECT_EQ(screens()[3].rows[1], "Enter file name:[OLD]PIX");
        EXPECT_EQ(screens()[4].rows[1], "Enter file name:[OLD]PI");
        EXPECT_TRUE(topIsPainted(machine));
    }
}

TEST_F(PictureNamePromptTest, EscAbandonsTheCommandWithThePictureBackAndTheDefaultKept) {
    pc::Machine& machine = start();
    paintTop(machine);
    typeText("NEW");
    type({kEscKey});

    // The exception must not leave before the picture is put back, and the half-typed NEW must not
    // reach the default.
    EXPECT_THROW(ask(), CommandAbandoned);

    EXPECT_TRUE(topIsPainted(machine));
    EXPECT_EQ(defaultName, "OLD");
}

TEST_F(PictureNamePromptTest, EnterAloneTakesTheDefault) {
    start();
    typeText("\r");

    EXPECT_EQ(ask().file, "B:OLD.KVP");
    EXPECT_EQ(defaultName, "OLD");
}

TEST_F(PictureNamePromptTest, AnArrowKeyListsThePicturesAndTheOnePickedIsTheAnswer) {
    // The 320x200 screen is switched to 80 columns for the listing and back, which clears it.
    for (const pc::ScreenMode mode : {pc::ScreenMode::kEga640, pc::ScreenMode::kCga320}) {
        SCOPED_TRACE(static_cast<int>(mode));
        frontEnd.screens.clear();
        pc::Machine& machine = start(mode);
        putOnB("SUNSET.KVP");
        // Its extension is not that of a picture, so the listing must leave it out and count one
        // file.
        putOnB("NOTES.KVT");
        paintTop(machine);
        typeText("S");
        // Down opens the listing and Enter picks its entry. The S typed before is replaced by the
        // picked name, not joined to it.
        type({kDown, kEnterKey});

        const PictureName name = ask();

        EXPECT_EQ(name.file, "B:SUNSET.KVP");
        EXPECT_EQ(name.baseName, "SUNSET");
        EXPECT_EQ(defaultName, "OLD");  // a name with an extension keeps the default
        ASSERT_EQ(screens().size(), 3u);
        // The listing shows the pictures only.
        EXPECT_EQ(screens()[2].rows[1], "        1 File(s)");
        // The mode must be put back after the listing, and the picture drawn again, since a mode
        // change clears the screen.
        EXPECT_EQ(machine.display.mode(), mode);
        EXPECT_TRUE(topIsPainted(machine));
    }
}

TEST_F(PictureNamePromptTest, EscInTheListingComesBackToThePromptWithTheTextTyped) {
    start();
    putOnB("SUNSET.KVP");
    typeText("AB");
    // Right opens the listing and Esc closes only that, not the command, so the C that follows is
    // added to AB.
    type({kRight, kEscKey});
    typeText("C\r");

    const PictureName name = ask();

    EXPECT_EQ(name.file, "B:ABC.KVP");
    ASSERT_EQ(screens().size(), 6u);
    // Screens 0 to 2 belong to the first prompt and 3 to the listing, so 4 is the prompt after its
    // return.
    EXPECT_EQ(screens()[4].rows[1], "Enter file name:[OLD]AB");
}

TEST_F(PictureNamePromptTest, APlayingMacroAnswersWithoutTheKeyboard) {
    start();
    // The text between the semicolons is taken as the whole answer, with no Enter typed.
    state.macroText = ";MACRO;";
    state.macroPlaying = 1;

    EXPECT_EQ(ask().file, "B:MACRO.KVP");
    // No idling means that the prompt did not wait for a key.
    EXPECT_EQ(frontEnd.idles, 0);
}

}  // namespace
}  // namespace kv
