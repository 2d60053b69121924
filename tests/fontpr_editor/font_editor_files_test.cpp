// The font editor's files: the font question, the save and its name, the errors of the
// reading and the writing, and a glyph that comes back from the file it was saved in.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fontpr_editor/editor_rig.h"

namespace kv {
namespace {

using test::times;

// The first key answers the font question, the queued check reads the file name off the screen,
// and Esc and Y then lead to the save question, whose brackets hold the offered name.
TEST(FontEditorFiles, TheFontAnswerNamesTheFileAndTheNameOffered) {
    struct Case {
        const char* key;
        const char* file;
        const char* offered;
    };
    for (const Case c :
         {Case{"{Enter}", "FONT3.KVF", "FONT3"}, Case{"3", "FONT3.KVF", "FONT3"},
          Case{"2", "FONT2.KVF", "2"}, Case{"1", "FONT1.kvf", "1"}, Case{"x", "x.KVF", "x"}}) {
        test::EditorRig rig;
        // The answer x needs a font of that name in the folder to load.
        rig.folder.write("x.KVF", bitmapFontText(test::EditorRig::shippedFont('1')));
        rig.frontEnd.typeScript(c.key);
        rig.frontEnd.act([&](pc::Machine&) { EXPECT_EQ(rig.fileShown(), c.file) << c.key; });
        rig.edit("{Esc}Y");
        EXPECT_EQ(rig.row(24), std::string("  Enter filename [") + c.offered + "]:") << c.key;
    }
}

TEST(FontEditorFiles, AnEmptyNameRewritesTheLoadedFileAndANameGetsTheExtension) {
    struct Case {
        const char* answer;
        const char* written;
    };
    for (const Case c : {Case{"", "FONT2.KVF"}, Case{"MINE", "MINE.KVF"}}) {
        test::EditorRig rig;
        rig.placeShippedFont('2');
        // Font 2 is loaded, D marks the first cell, Right marks the second and S stores the glyph.
        // The top row is then 11000000, or 0xC0, at 128, the code the editor starts on.
        rig.edit(std::string("2D{Right}S{F10}Y") + c.answer + "{Enter}");
        BitmapFont expected = test::EditorRig::shippedFont('2');
        storeGlyph(expected, 128, {0xC0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(rig.savedFont(c.written), expected) << c.answer;
        EXPECT_EQ(rig.row(1), std::string("File ") + c.written + " saved.") << c.answer;
        EXPECT_EQ(rig.row(3), "Editor or [D]RAW program?") << c.answer;
    }
}

TEST(FontEditorFiles, ADrawnGlyphComesBackFromTheFileAsTheSameNumbers) {
    test::EditorRig rig;
    // From 128, fourteen steps of 5 reach 198 and two steps of 1 reach 200.
    const std::string to200 = times(14, "{F4}") + times(2, "{F2}");
    // D marks the top left cell and each PgDn marks the next one down and to the right, so eight
    // cells form the diagonal from 0x80 to 0x01.
    rig.frontEnd.typeScript("3" + to200 + "D" + times(7, "{PgDn}") + "S{Esc}YM{Enter}");
    // Runs after the save under the name M and before the keys given to edit below, so it sees the
    // file as first written.
    rig.frontEnd.act([&](pc::Machine&) {
        BitmapFont expected = test::EditorRig::shippedFont('3');
        storeGlyph(expected, 200, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01});
        const std::string text = rig.folder.read("M.KVF");
        EXPECT_EQ(text, bitmapFontText(expected));
        EXPECT_EQ(readBitmapFont(text).words, kBitmapFontWords);
    });
    // Into the editor again, the file saved loaded, and the glyph of 200 (the code kept) into
    // the grid.
    rig.edit("EML{Right}");
    EXPECT_EQ(rig.fileShown(), "M.KVF");
    // Right has moved the cursor to the second cell, which uncovers the loaded dot in the first.
    EXPECT_EQ(rig.gridRow(0), "#*......");
    EXPECT_EQ(rig.gridRow(7), ".......#");
}

TEST(FontEditorFiles, AFailedSaveKeepsTheOldFileAndAsksAgain) {
    test::EditorRig rig;
    rig.placeShippedFont('3');
    const std::filesystem::path file = rig.folder / "FONT3.KVF";
    // With read permission only, the font still loads at the start but cannot be opened for
    // writing at the save.
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const std::string before = rig.folder.read("FONT3.KVF");
    rig.frontEnd.typeScript("3DS{Esc}Y{Enter}");
    rig.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(rig.row(25), "Disk not in or write prot. Press <Ent>");
        EXPECT_TRUE(rig.soundedErrorTones());
    });
    // Enter dismisses the error, after which the save question must be back and the message row
    // empty. The N typed later declines, so the file must still hold its old bytes.
    rig.frontEnd.typeScript("{Enter}");
    rig.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(rig.row(24), "       Save on Disk? ([Y] or N)");
        EXPECT_EQ(rig.row(25), "");
    });
    rig.edit("N");
    EXPECT_EQ(rig.folder.read("FONT3.KVF"), before);
    EXPECT_EQ(rig.row(3), "Editor or [D]RAW program?");
}

TEST(FontEditorFiles, AFontThatCannotBeReadIsReportedAndTheQuestionAsked) {
    struct Case {
        const char* content;  // nullptr: no file
        int row;
        const char* message;
    };
    // A file with 511 numbers is expected to get the same message as a file that is not there.
    std::string short511;
    for (int i = 0; i < 511; ++i) short511 += "0\r\n";
    // 70000 is more than the 65535 a 16-bit word can hold, and is expected as error 6 on row 24,
    // not as a missing file.
    const std::string overflow = "70000\r\n";
    for (const Case c : {Case{nullptr, 25, "File not found. Press <Ent>"},
                         Case{short511.c_str(), 25, "File not found. Press <Ent>"},
                         Case{overflow.c_str(), 24, "Error 6 at line "}}) {
        test::EditorRig rig;
        if (c.content) rig.folder.write("Z.KVF", c.content);
        rig.frontEnd.typeScript("Z");
        rig.frontEnd.act([&](pc::Machine&) {
            // Only the start of the row is compared, because a line number follows the text of the
            // error 6 message.
            EXPECT_EQ(rig.row(c.row).substr(0, std::string(c.message).size()), c.message);
            EXPECT_TRUE(rig.soundedErrorTones());
        });
        rig.edit("{Enter}");
        EXPECT_EQ(rig.row(3), "Enter font number (1-[3]) or Q to quit:");
        EXPECT_EQ(rig.row(25), "");
    }
}

}  // namespace
}  // namespace kv
