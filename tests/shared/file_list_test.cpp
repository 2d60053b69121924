/*
 * Drives listFilesByType with scripted keys and compares the screens on which it waited. The first
 * recorded screen is the question for the kind of file, and those after it are listings, so the
 * number of screens also tells how many keys were asked for. Single kinds, all kinds in turn,
 * leaving with Esc and answers from a macro are covered.
 */
#include "shared/files/file_list.h"

#include <gtest/gtest.h>

#include "tests/shared/file_dialog_fixture.h"

namespace kv {
namespace {

const std::string kContinue = " Press any key to continue or Esc to exit:";
const std::string kNoFiles = "No files of this type.";

// The rows of a waiting screen from its first to its last row with text.
std::vector<std::string> shownRows(const test::WaitingScreen& screen) {
    // Blank rows above the first text are kept, so a listing that began lower on the screen would
    // not compare equal.
    std::vector<std::string> rows(screen.rows.begin(), screen.rows.end());
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// The last `count` rows with text.
std::vector<std::string> lastRows(const test::WaitingScreen& screen, std::size_t count) {
    // The smaller of the two counts keeps the iterator from running in front of the first row when
    // fewer rows are shown than asked for.
    const std::vector<std::string> rows = shownRows(screen);
    return {rows.end() - static_cast<std::ptrdiff_t>(std::min(count, rows.size())), rows.end()};
}

class FileListTest : public FileDialogTest {};

TEST_F(FileListTest, AsksForTheKindInADoubleLineFrame) {
    start();
    type({kEscKey});

    listFilesByType(input(), "B:");

    ASSERT_EQ(screens().size(), 1u);
    const test::WaitingScreen& shown = screens()[0];
    // The frame uses the double-line characters of code page 437: a corner, 78 bars and a corner
    // make the full 80 columns. Rows count from 1 on the screen and from 0 in `rows`.
    EXPECT_EQ(shown.rows[0], "\xC9" + std::string(78, '\xCD') + "\xBB");
    for (int row = 2; row <= 8; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(shown.rows[row - 1].front(), '\xBA');
        EXPECT_EQ(shown.rows[row - 1].back(), '\xBA');
    }
    EXPECT_EQ(shown.rows[8], "\xC8" + std::string(78, '\xCD') + "\xBC");
    EXPECT_EQ(shown.rows[2].substr(0, 19), "\xBA Files on Drive B:");
    EXPECT_EQ(shown.rows[4].substr(0, 65),
              "\xBA (*=All B=Block D=Data G=Graphplotter M=Macro P=Picture T=Text )");
    EXPECT_EQ(shown.rows[6].substr(0, 22), "\xBA Enter file type [*]:");
    EXPECT_EQ(shown.rows[9], "");
}

TEST_F(FileListTest, OneKindListsItsFilesByLetter) {
    // Letters work in either case. For pictures the screen mode decides as well: the EGA mode
    // lists .GEB and .GEM files, the CGA modes .KVP files.
    const struct {
        char letter;
        pc::ScreenMode mode;
        const char* names;
    } cases[] = {
        {'b', pc::ScreenMode::kEga640, "A       .KVB"},
        {'D', pc::ScreenMode::kEga640, "B       .KVD"},
        {'g', pc::ScreenMode::kEga640, "C       .KVG"},
        {'m', pc::ScreenMode::kEga640, "D       .KVM"},
        {'p', pc::ScreenMode::kEga640, "F       .GEB    F       .GEM"},
        {'p', pc::ScreenMode::kCga320, "E       .KVP"},
        {'P', pc::ScreenMode::kCga640, "E       .KVP"},
        {'t', pc::ScreenMode::kEga640, "G       .KVT"},
        {'x', pc::ScreenMode::kEga640, "H       .KVX"},  // any other letter: ".KV" and it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " in mode " + std::to_string(int(c.mode)));
        // The front end outlives each start(), so the screens of the case before have to go or the
        // count below would be wrong.
        frontEnd.screens.clear();
        pc::Machine& machine = start(c.mode);
        for (const char* name :
             {"A.KVB", "B.KVD", "C.KVG", "D.KVM", "E.KVP", "F.GEM", "F.GEB", "G.KVT", "H.KVX"}) {
            putOnB(name);
        }
        // The letter answers the question and the space bar closes the listing, which makes the
        // two waits counted below.
        frontEnd.type(pc::Key::character(static_cast<std::uint8_t>(c.letter)));
        frontEnd.type(kSpace);

        listFilesByType(input(), "B:");

        ASSERT_EQ(screens().size(), 2u);
        // Only the lower-case 'p' case in the EGA mode finds two files. A further case that lists
        // more than one file needs its count added here.
        const std::string count = c.letter == 'p' && c.mode == pc::ScreenMode::kEga640
                                      ? "        2 File(s)"
                                      : "        1 File(s)";
        EXPECT_EQ(shownRows(screens()[1]),
                  (std::vector<std::string>{c.names, count, " Press SPACEBAR to exit:"}));
        // The 320-pixel mode gives way to the 640-pixel CGA mode while the list is shown, and the
        // mode the program had is back afterwards.
        EXPECT_EQ(screens()[1].mode, c.mode == pc::ScreenMode::kEga640 ? pc::ScreenMode::kEga640
                                                                       : pc::ScreenMode::kCga640);
        EXPECT_EQ(machine.display.mode(), c.mode);
    }
}

TEST_F(FileListTest, AnEmptyDriveHasNoFilesOfEveryKind) {
    for (const char letter : {'B', 'D', 'G', 'M', 'P', 'T'}) {
        SCOPED_TRACE(letter);
        frontEnd.screens.clear();
        start();
        type({pc::Key::character(static_cast<std::uint8_t>(letter)), kSpace});

        listFilesByType(input(), "B:");

        ASSERT_EQ(screens().size(), 2u);
        EXPECT_EQ(shownRows(screens()[1]),
                  (std::vector<std::string>{kNoFiles, " Press SPACEBAR to exit:"}));
    }
}

TEST_F(FileListTest, AllKindsInTurnOnAnEmptyDrive) {
    start();
    // Enter accepts the [*] offered in the question, which means all kinds. Seven spaces follow,
    // one for the pause after each kind.
    type({kEnterKey});
    for (int pause = 0; pause < 7; ++pause) type({kSpace});

    listFilesByType(input(), "B:");

    const char* headings[] = {
        "Data files:",  "Macro  files:",  "CGA Picture files:", "EGA Picture files:",
        "Block files:", "Plotter files:", "Text files:"};
    ASSERT_EQ(screens().size(), 8u);
    EXPECT_EQ(screens()[1].rows[0], "Drive B:");
    for (int kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE(headings[kind]);
        // Screen 0 is the question, so the first kind is on screen 1. The last three rows are
        // compared because the heading, its result and the prompt stand at the end of the text.
        EXPECT_EQ(lastRows(screens()[kind + 1], 3),
                  (std::vector<std::string>{headings[kind], kNoFiles, kContinue}));
    }
    // An empty script shows that each key was used, so there was exactly one pause for each kind.
    EXPECT_TRUE(frontEnd.script.empty());
}

TEST_F(FileListTest, AllKindsInTurnShowTheirFilesUntilEsc) {
    start();
    for (const char* name : {"SALES.KVD", "MONTH.KVD", "START.KVM", "LOGO.KVP"}) putOnB(name);
    // Esc answers the third pause, after the CGA pictures. The space behind it must stay unread,
    // which is what the last check counts.
    type({pc::Key::character('*'), kSpace, kSpace, kEscKey, kSpace});

    listFilesByType(input(), "B:");

    ASSERT_EQ(screens().size(), 4u);
    // The names come out sorted: SALES was put on the drive first but is listed second.
    EXPECT_EQ(lastRows(screens()[1], 4),
              (std::vector<std::string>{"Data files:", "MONTH   .KVD    SALES   .KVD",
                                        "        2 File(s)", kContinue}));
    EXPECT_EQ(lastRows(screens()[2], 4),
              (std::vector<std::string>{"Macro  files:", "START   .KVM", "        1 File(s)",
                                        kContinue}));
    EXPECT_EQ(lastRows(screens()[3], 4),
              (std::vector<std::string>{"CGA Picture files:", "LOGO    .KVP", "        1 File(s)",
                                        kContinue}));
    EXPECT_EQ(frontEnd.script.size(), 1u);  // Esc ended the listing
}

TEST_F(FileListTest, APlayingMacroAnswersTheListing) {
    pc::Machine& machine = start();
    putOnB("A.KVT");
    // The t picks the text files and the space ends the listing, so no key is awaited from the
    // front end.
    state.macroText = ";t ;";
    state.macroPlaying = 1;

    listFilesByType(input(), "B:");

    EXPECT_EQ(state.macroPosition, 4);
    EXPECT_EQ(frontEnd.idles, 0);
    EXPECT_EQ(machine.text.rowText(1).substr(0, 13), "A       .KVT ");
}

}  // namespace
}  // namespace kv
