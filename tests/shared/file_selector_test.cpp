/*
 * Drives selectFile with typed names and scripted keys, and checks what it returns together with
 * the screens shown while it waited. A name that stands for a memory is answered at once; anything
 * else leads to a listing in which a bar is moved, until Enter returns the file under it or Esc
 * gives back what was typed. Names stand five to a row, 16 columns apart, and most positions
 * expected below follow from that. The tests also cover long listings that scroll, listings
 * without files, errors, a 40-column screen and answers from a macro.
 */
#include "shared/files/file_selector.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "tests/shared/file_dialog_fixture.h"

namespace kv {
namespace {

using Kind = FileSelection::Kind;

// The four control codes are the left, right, up and down arrows of code page 437. This row is the
// 25th, index 24 in a recorded screen.
const std::string kHelpRow =
    "Use \x1b\x1a\x18\x19, HOME, END to locate then <Ent> to select.  Press ESC to exit.";

class FileSelectorTest : public FileDialogTest {
protected:
    // Always looks on B:, and for .KVD files unless a test names another extension.
    FileSelection select(std::string typed, std::string extension = "KVD") {
        return selectFile(input(), {std::move(typed), std::move(extension), "B:"});
    }
};

TEST_F(FileSelectorTest, MemoryNamesComeBackAsNumbersWithoutAListing) {
    // The numbers 0 to 12 are memories, with T, E and U as other names for 10, 11 and 12. Spaces
    // around a number are ignored.
    const struct {
        const char* typed;
        const char* memory;
    } cases[] = {{"E", "11"}, {"e", "11"}, {"T", "10"}, {"t", "10"},  {"U", "12"},
                 {"u", "12"}, {"0", "0"},  {"7", "7"},  {" 9 ", "9"}, {"12", "12"}};
    pc::Machine& machine = start();
    putOnB("DATA.KVD");
    machine.text.locate(1, 1);
    machine.text.print("[Load]");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const FileSelection selection = select(c.typed);
        EXPECT_EQ(selection.kind, Kind::kMemory);
        EXPECT_EQ(selection.field, c.memory);
    }
    EXPECT_EQ(frontEnd.idles, 0);
    // A listing would have overwritten row 1, since the drive does hold a matching file. The text
    // still standing there shows that none was made.
    EXPECT_EQ(machine.text.rowText(1).substr(0, 6), "[Load]");
}

TEST_F(FileSelectorTest, OtherNamesAndNumbersAreFileNamesAndEscGivesThemBack) {
    // 13 is the first number past the memories, and "1E" must be read neither as the number 1 nor
    // as the letter E.
    for (const char* typed : {"13", "100", "-1", "1E", "DATA", "", "EE"}) {
        SCOPED_TRACE(typed);
        frontEnd.screens.clear();
        pc::Machine& machine = start();
        putOnB("DATA.KVD");
        // The bar is moved once before Esc, so the text returned must be the typed one and not a
        // name from the list.
        type({kRight, kEscKey});

        const FileSelection selection = select(typed);

        EXPECT_EQ(selection.kind, Kind::kLeft);
        EXPECT_EQ(selection.field, typed);
        ASSERT_EQ(screens().size(), 2u);
        EXPECT_EQ(screens()[0].rows[24], kHelpRow);
        // The name reads as it was listed, so the bar is gone after Esc too.
        EXPECT_EQ(machine.text.rowText(1).substr(0, 12), "DATA    .KVD");
    }
}

TEST_F(FileSelectorTest, OneFileGetsTheBarAndEnterReturnsItWithItsExtension) {
    pc::Machine& machine = start();
    putOnB("only.kvd");
    putOnB("other.kvm");
    type({kEnterKey});

    const FileSelection selection = select("");

    EXPECT_EQ(selection.kind, Kind::kFile);
    // Host names in lower case are matched and come back in capitals, without the padding shown on
    // the screen.
    EXPECT_EQ(selection.field, "ONLY.KVD");
    ASSERT_EQ(screens().size(), 1u);
    const test::WaitingScreen& shown = screens()[0];
    EXPECT_EQ(shown.rows[1], "        1 File(s)");
    EXPECT_EQ(shown.rows[24], kHelpRow);
    // Twelve cells: eight for the name, padded with spaces, and four for the dot and extension.
    EXPECT_EQ(barOn(shown), (Bar{1, 1, 12}));
    // Enter takes the bar away again, so the name reads back as it was listed.
    EXPECT_EQ(machine.text.rowText(1).substr(0, 12), "ONLY    .KVD");
}

TEST_F(FileSelectorTest, ArrowsHomeAndEndMoveTheBarOverTheNamesInRows) {
    // Twelve names, five to a row:  A B C D E / F G H I J / K L
    const struct {
        std::vector<pc::Key> keys;
        const char* chosen;
    } cases[] = {
        {{}, "A.KVD"},
        {{kRight}, "B.KVD"},
        {{kRight, kRight, kRight, kRight, kRight}, "F.KVD"},  // on from a row's end
        {{kRight, kLeft}, "A.KVD"},
        {{kLeft}, "A.KVD"},  // nothing before the first name
        {{kDown}, "F.KVD"},
        {{kRight, kDown, kDown}, "L.KVD"},
        {{kDown, kDown, kDown}, "K.KVD"},  // the bar stays within the listed rows
        {{kUp}, "A.KVD"},
        {{kDown, kRight, kUp}, "B.KVD"},
        {{kEnd}, "L.KVD"},
        {{kEnd, kRight}, "L.KVD"},
        {{kEnd, kUp}, "G.KVD"},
        {{kEnd, kLeft, kLeft}, "J.KVD"},  // back across a row's start
        {{kEnd, kHome}, "A.KVD"},
        // From the last column down into a shorter row: onto its last name.
        {{kRight, kRight, kRight, kRight, kDown, kDown}, "L.KVD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        start();
        for (char name = 'A'; name <= 'L'; ++name) putOnB(std::string(1, name) + ".KVD");
        for (const pc::Key& key : c.keys) frontEnd.type(key);
        // Enter ends each key sequence, so the name returned tells where the bar stood.
        frontEnd.type(kEnterKey);

        const FileSelection selection = select("");

        EXPECT_EQ(selection.kind, Kind::kFile);
        EXPECT_EQ(selection.field, c.chosen);
    }
}

TEST_F(FileSelectorTest, TheBarFollowsTheKeysOnTheScreen) {
    pc::Machine& machine = start();
    for (char name = 'A'; name <= 'G'; ++name) putOnB(std::string(1, name) + ".KVD");
    type({kRight, kDown, kEscKey});

    select("");

    ASSERT_EQ(screens().size(), 3u);
    EXPECT_EQ(barOn(screens()[0]), (Bar{1, 1, 12}));
    // The second name starts at column 17: twelve cells for the first name and four spaces between
    // them. Down keeps the column.
    EXPECT_EQ(barOn(screens()[1]), (Bar{1, 17, 12}));
    EXPECT_EQ(barOn(screens()[2]), (Bar{2, 17, 12}));
    EXPECT_EQ(machine.text.rowText(2).substr(0, 28), "F       .KVD    G       .KVD");
}

TEST_F(FileSelectorTest, ALongListingScrollsWithTheBarSoEveryNameIsReached) {
    // F000, F001, ... five to a row.  A listing longer than rows 1-24 shows 23 rows of names
    // at a time and keeps its count line on row 24.
    const struct {
        // With 500 files there are 100 rows of names, and the last 23 begin with row 77 counted
        // from 0, whose first name is 77 * 5 = 385. That is why F385 heads the screen after End.
        // Page Down moves 23 rows, or 115 names. From F000 it reaches F115, F230, F345 and F460,
        // and the fifth press stops in the last row at F495.
        int files;
        std::vector<pc::Key> keys;
        const char* chosen;
        const char* firstRow;  // the start of row 1 while Enter is awaited
        // The column is 1 + 16 * the place in the row, so the fifth name starts at 65. F494 is the
        // last name of row 98, the 22nd of the rows that begin with row 77, hence row 22, column
        // 65.
        Bar bar;               // the bar then
        const char* row24;
    } cases[] = {
        // 23 rows of names and the count line fit whole, as before.
        {115, {kEnd}, "F114.KVD", "F000", {23, 65, 12}, "      115 File(s)"},
        {115, {kPgDn}, "F110.KVD", "F000", {23, 1, 12}, "      115 File(s)"},
        // One row more: the count line stays on row 24 and the last row of names scrolls in.
        {116, {}, "F000.KVD", "F000", {1, 1, 12}, "      116 File(s)"},
        {116, {kEnd}, "F115.KVD", "F005", {23, 1, 12}, "      116 File(s)"},
        {500, {kEnd}, "F499.KVD", "F385", {23, 65, 12}, "      500 File(s)"},
        {500, {kEnd, kHome}, "F000.KVD", "F000", {1, 1, 12}, "      500 File(s)"},
        {500,
         {kEnd, kLeft, kLeft, kLeft, kLeft, kLeft},
         "F494.KVD",
         "F385",
         {22, 65, 12},
         "      500 File(s)"},
        // Past the last row shown, the listing moves up by one row.
        {500,
         std::vector<pc::Key>(22, kDown),
         "F110.KVD",
         "F000",
         {23, 1, 12},
         "      500 File(s)"},
        {500,
         std::vector<pc::Key>(23, kDown),
         "F115.KVD",
         "F005",
         {23, 1, 12},
         "      500 File(s)"},
        {500, {kEnd, kUp, kUp}, "F489.KVD", "F385", {21, 65, 12}, "      500 File(s)"},
        // A page keeps the bar on its row until the listing ends.
        {500, {kPgDn}, "F115.KVD", "F115", {1, 1, 12}, "      500 File(s)"},
        {500, {kRight, kPgDn, kPgDn}, "F231.KVD", "F230", {1, 17, 12}, "      500 File(s)"},
        {500,
         {kPgDn, kPgDn, kPgDn, kPgDn, kPgDn},
         "F495.KVD",
         "F385",
         {23, 1, 12},
         "      500 File(s)"},
        {500, {kPgDn, kLeft}, "F114.KVD", "F110", {1, 65, 12}, "      500 File(s)"},
        {500, {kEnd, kPgUp}, "F384.KVD", "F270", {23, 65, 12}, "      500 File(s)"},
        {500,
         {kEnd, kPgUp, kPgUp, kPgUp, kPgUp, kPgUp},
         "F004.KVD",
         "F000",
         {1, 65, 12},
         "      500 File(s)"},
        {500, {kRight, kPgUp}, "F001.KVD", "F000", {1, 17, 12}, "      500 File(s)"},
    };
    // The cases come with growing numbers of files, each adding to those on B:.
    int filesOnB = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.files) + " files, " + c.chosen);
        frontEnd.screens.clear();
        start();
        // Files are only added and never removed between cases, so a case with a smaller count
        // placed after a larger one would find too many.
        for (; filesOnB < c.files; ++filesOnB) {
            char name[24];
            // The leading zeros make the sorted order of the names the same as their numeric
            // order.
            std::snprintf(name, sizeof name, "F%03d.KVD", filesOnB);
            putOnB(name);
        }
        for (const pc::Key& key : c.keys) frontEnd.type(key);
        frontEnd.type(kEnterKey);

        EXPECT_EQ(select("").field, c.chosen);
        // Guards the call to back(), which is undefined on an empty vector.
        ASSERT_FALSE(screens().empty());
        // The last screen recorded is the one on which Enter was awaited, after all the other keys
        // had taken effect.
        const test::WaitingScreen& waiting = screens().back();
        EXPECT_EQ(waiting.rows[0].substr(0, 4), c.firstRow);
        EXPECT_EQ(barOn(waiting), c.bar);
        EXPECT_EQ(waiting.rows[23], c.row24);
        EXPECT_EQ(waiting.rows[24], kHelpRow);
    }
}

TEST_F(FileSelectorTest, AnyKindAsksForTheLastLetterOfTheExtension) {
    // The answer stands for the last letter after .KV, and both * and Enter take every such
    // letter. C.TXT stays out of the list even then, because its extension does not begin with KV.
    const struct {
        pc::Key answer;
        const char* firstRow;
        const char* chosen;
    } cases[] = {
        {pc::Key::character('m'), "B       .KVM", "B.KVM"},
        {pc::Key::character('*'), "A       .KVD    B       .KVM", "A.KVD"},
        {kEnterKey, "A       .KVD    B       .KVM", "A.KVD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        frontEnd.screens.clear();
        pc::Machine& machine = start();
        putOnB("A.KVD");
        putOnB("B.KVM");
        putOnB("C.TXT");
        type({c.answer, kEnterKey});

        const FileSelection selection = select("", std::string(kAnyKind));

        EXPECT_EQ(selection.field, c.chosen);
        ASSERT_EQ(screens().size(), 2u);
        EXPECT_EQ(screens()[0].rows[0], "Enter last letter of filename extension [*]:");
        // One character more than the expected text is compared, so a further name straight after
        // it or a longer extension would be noticed.
        EXPECT_EQ(machine.text.rowText(1).substr(0, std::strlen(c.firstRow) + 1),
                  c.firstRow + std::string(" "));
    }
}

TEST_F(FileSelectorTest, EscAtTheExtensionQuestionLeavesWithoutAListing) {
    pc::Machine& machine = start();
    putOnB("A.KVD");
    type({kEscKey});

    const FileSelection selection = select("SALES", std::string(kAnyKind));

    EXPECT_EQ(selection.kind, Kind::kLeft);
    EXPECT_EQ(selection.field, "SALES");
    EXPECT_EQ(screens().size(), 1u);
    // The help row belongs to the listing, so row 25 must be blank when Esc is pressed before
    // there is one.
    EXPECT_EQ(machine.text.rowText(25).find_first_not_of(' '), std::string::npos);
}

TEST_F(FileSelectorTest, NamesOutsideTheDosRulesArePickedAsTheVeryFile) {
    // Sorted by their DOS form; the two spellings of DATA.KVD both show as it.
    const std::string shellName = "sales & costs;$(rm -rf x)|`id`'.kvd";
    // Two files that differ only in case need a host file system that keeps them apart. The second
    // is returned in its own spelling, since the capital form already names the first. The long
    // name has no such rival and comes back in capitals.
    const struct {
        std::vector<pc::Key> keys;
        std::string hostName;
        std::string chosen;
    } cases[] = {
        {{}, "DATA.KVD", "DATA.KVD"},
        {{kRight}, "Data.kvd", "Data.kvd"},
        {{kRight, kRight}, shellName, "SALES & COSTS;$(RM -RF X)|`ID`'.KVD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hostName);
        frontEnd.screens.clear();
        pc::Machine& machine = start();
        putOnB("DATA.KVD");
        putOnB("Data.kvd");
        putOnB(shellName);
        for (const pc::Key& key : c.keys) frontEnd.type(key);
        frontEnd.type(kEnterKey);

        const FileSelection selection = select("");

        EXPECT_EQ(selection.field, c.chosen);
        // What matters to the caller is that the returned name, put behind the drive, leads to the
        // very file under the bar.
        EXPECT_EQ(machine.files.resolve("B:" + selection.field), root() / "b" / c.hostName);
        // The long name is shown whole, not cut to eight characters: 16 + 16 columns for the first
        // two names, 35 for this one and a space make 68.
        EXPECT_EQ(machine.text.rowText(1).substr(0, 68),
                  "DATA    .KVD    DATA    .KVD    SALES & COSTS;$(RM -RF X)|`ID`'.KVD ");
    }
}

TEST_F(FileSelectorTest, A40ColumnScreenListsIn80ColumnsAndComesBack) {
    pc::Machine& machine = start(pc::ScreenMode::kCga320);
    putOnB("A.KVD");
    // The palette, text colour and cursor are set before the call because listing in 80 columns
    // changes the mode, and all of them have to be as they were when the selector returns.
    machine.display.setColourSelect(0x21);
    machine.text.setColour(2);
    machine.text.locate(3, 5);
    type({kEnterKey});

    EXPECT_EQ(select("").field, "A.KVD");

    ASSERT_EQ(screens().size(), 1u);
    EXPECT_EQ(screens()[0].mode, pc::ScreenMode::kCga640);
    EXPECT_EQ(screens()[0].rows[1], "        1 File(s)");
    EXPECT_EQ(machine.display.mode(), pc::ScreenMode::kCga320);
    EXPECT_EQ(machine.display.colourSelect().value, 0x21);
    EXPECT_EQ(machine.text.colour(), 2);
    EXPECT_EQ(machine.text.cursorRow(), 3);
    EXPECT_EQ(machine.text.cursorColumn(), 5);
}

TEST_F(FileSelectorTest, WithoutFilesOnlyEscLeaves) {
    start();
    putOnB("A.KVM");
    // With nothing to select, Enter and the bar keys are read and ignored. Each leads to another
    // wait, so the four keys give four screens.
    type({kEnterKey, kDown, kEnd, kEscKey});

    const FileSelection selection = select("X");

    EXPECT_EQ(selection.kind, Kind::kLeft);
    EXPECT_EQ(selection.field, "X");
    ASSERT_EQ(screens().size(), 4u);
    EXPECT_EQ(screens()[3].rows[0], "File not found");
    EXPECT_EQ(barOn(screens()[3]), std::nullopt);
}

TEST_F(FileSelectorTest, AListingErrorIsShownAndTheSelectorGoesOn) {
    start();
    type({kEnterKey, kEscKey});

    // The control character makes the path unusable. The error text takes the place of the list,
    // Enter finds nothing to select, and Esc leaves as usual.
    const FileSelection selection = selectFile(input(), {"X", "KVD", "B:\x01\\"});

    EXPECT_EQ(selection.kind, Kind::kLeft);
    ASSERT_EQ(screens().size(), 2u);
    EXPECT_EQ(screens()[0].rows[0].substr(0, 24), "KSFS Error: 64 at line: ");
    EXPECT_EQ(screens()[0].rows[24], kHelpRow);
}

// The macro text begins with a zero byte, so its length has to be given when the string is built;
// without it the string would end before its first character. The bar starts on A and the arrow
// takes it to B.
TEST_F(FileSelectorTest, APlayingMacroAnswersTheSelector) {
    start();
    putOnB("A.KVD");
    putOnB("B.KVD");
    // The right arrow as its two bytes, then Enter.
    state.macroText = std::string("\0M0", 3);
    state.macroPlaying = 1;

    const FileSelection selection = selectFile(input(), {"", "KVD", "B:"});

    EXPECT_EQ(selection.field, "B.KVD");
    EXPECT_EQ(frontEnd.idles, 0);
}

}  // namespace
}  // namespace kv
