// The settings file: its 30 items, written and read back.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include "shared/program/settings_file.h"

#include "shared/program/display_description.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

// A block whose every item of the settings file holds a value of its own.
SharedState distinctState() {
    SharedState s;
    s.switchCode = 2;
    s.monochromeDisplay = 1;
    s.screenMaxX = 319;
    s.textColumns = 40;
    s.maxColour = 3;
    s.dataDrive = "B:";
    s.palette320 = 1;
    s.colourSelect320 = 48;
    s.infoLevel = 2;
    s.cgaColour640 = 14;
    s.mouseInUse = 1;
    s.fillColour = 6;
    // These values do not stand together in the file: 4 and 2.5 are items 16 and 17, while "P" is
    // item 24. The fraction would be lost if the colour were ever written or read as a whole
    // number.
    s.drawing = {1, 1, 4, 2.5F, "P"};
    s.pictureProgram = 0;
    s.macroPlaying = 0;
    s.fontNumber = "3";
    s.settingTexts[text_setting::kLastMacroName] = "DEMO";
    s.settingTexts[text_setting::kHeading] = "Sales 1990";
    s.pictureFileName = "CHART";
    s.dataFileName = "SALES";
    s.egaBackground = 1;
    s.egaForeground = 14;
    s.settingTexts[text_setting::kXTitleRow] = "22";
    s.settingTexts[text_setting::kXTitleColumn] = "30";
    s.bank.labels[label::kXAxisTitle] = "Months";
    s.settingTexts[text_setting::kDrawingText] = "x";
    return s;
}

TEST(SettingsRecordTest, HoldsTheThirtyItemsInOrderTextsQuotedNumbersPlain) {
    // Thirty items on one line, ended by a carriage return and a line feed. The title row and
    // column are kept as texts in the block but are written without quotes, and the first item is
    // 0 although switchCode is 2.
    EXPECT_EQ(settingsFileText(distinctState()),
              "0,1,319,40,3,\"B:\",1,48,2,14,1,6,1,1,0,4,2.5,0,\"3\",\"DEMO\",\"Sales 1990\","
              "\"CHART\",\"SALES\",\"P\",1,14,22,30,\"Months\",\"x\"\r\n");
}

TEST(SettingsRecordTest, OnEgaTheWidthAndColumnsAreWrittenAs639And80WhateverTheMode) {
    struct Case {
        Single ega;
        Single maxX;
        int columns;
        const char* items;
    };
    // With the EGA flag set, a block holding 319 and 40 is still written as 639 and 80; without it
    // the same block is written as it stands.
    for (const Case c : {Case{1, 319, 40, "0,1,639,80,"}, Case{1, 639, 80, "0,1,639,80,"},
                         Case{0, 319, 40, "0,1,319,40,"}}) {
        SharedState s = distinctState();
        s.egaAdapter = c.ega;
        s.screenMaxX = c.maxX;
        s.textColumns = c.columns;
        EXPECT_TRUE(settingsFileText(s).starts_with(c.items)) << settingsFileText(s);
    }
}

TEST(SettingsRecordTest, ReadsBackEveryItemButTheSwitchCodeAndHandsOverTheMacroName) {
    const SharedState written = distinctState();
    SharedState read;
    // Differs from the 2 in the written block, so that an overwritten switch code would show.
    read.switchCode = 1;
    const SettingsRead result = takeSettings(settingsFileText(written), read);

    EXPECT_TRUE(result.complete());
    EXPECT_EQ(result.macroName, "DEMO");
    EXPECT_EQ(read.switchCode, 1);
    // The macro name comes back in the result alone; the block's own field is not filled by
    // reading.
    EXPECT_EQ(read.settingTexts[text_setting::kLastMacroName], "");
    // Once the two values held back are filled in, comparing the texts checks all the other fields
    // in a single step.
    read.switchCode = written.switchCode;
    read.settingTexts[text_setting::kLastMacroName] = result.macroName;
    EXPECT_EQ(settingsFileText(read), settingsFileText(written));
    EXPECT_EQ(read.drawing.cursorColour, 2.5F);
    EXPECT_EQ(read.bank.labels[label::kXAxisTitle], "Months");
}

TEST(SettingsRecordTest, TextsWithQuotesCommasAndLineBreaksReadBackAsWritten) {
    SharedState s = distinctState();
    // The comma and the carriage return are also what separates items and ends the record, so
    // inside quotes they must count as plain characters.
    s.settingTexts[text_setting::kHeading] = "The \"best\" year,\rsecond line";
    s.pictureFileName = "\"";
    s.dataFileName = "";
    SharedState read;
    const SettingsRead result = takeSettings(settingsFileText(s), read);
    EXPECT_TRUE(result.complete());
    EXPECT_EQ(read.settingTexts[text_setting::kHeading], s.settingTexts[text_setting::kHeading]);
    EXPECT_EQ(read.pictureFileName, "\"");
    EXPECT_EQ(read.dataFileName, "");
    EXPECT_EQ(read.egaForeground, 14) << "the items after the texts stay in their places";
}

TEST(SettingsRecordTest, AStrayQuoteInAnOldFileCutsItsTextButShiftsNothing) {
    SharedState read;
    const std::string items =
        "0,0,639,80,15,\"A:\",1,48,0,15,0,0,0,0,0,5,15,0,\"0\",\"M\","
        "\"big \"hit\" year\",\"P\",\"D\",\"A\",2,11,23,30,\"Days\",\"\"\r\n";
    const SettingsRead result = takeSettings(items, read);
    // The text ends at the second quote. What follows, up to the next comma, is dropped without
    // counting as an item, so "P" is still item 22 and the total is still 30.
    EXPECT_EQ(read.settingTexts[text_setting::kHeading], "big ");
    EXPECT_EQ(read.pictureFileName, "P");
    EXPECT_EQ(read.egaBackground, 2);
    EXPECT_EQ(read.egaForeground, 11);
    EXPECT_EQ(result.itemsTaken, 30);
}

TEST(SettingsRecordTest, MissingOrDamagedItemsKeepTheirFieldsAndTheRestIsTaken) {
    SharedState defaults;
    // These defaults differ from what the records below offer for the same fields, apart from the
    // 80 columns, so a field taken by mistake would show.
    defaults.maxColour = 7;
    defaults.textColumns = 80;
    defaults.dataDrive = "C:";
    defaults.fillColour = 4;
    defaults.egaForeground = 9;
    struct Case {
        const char* name;
        const char* record;
        // Counts the items accepted, not those present. In "textForANumber" items 4 and 5 are
        // refused, but the three before and the drive after them make 4.
        int taken;
        const char* drive;
    };
    // In "binary" the 0x1A, the DOS end-of-file mark, ends the record: the 1 before it is taken,
    // and 639 and 80 are not.
    for (const Case c : {Case{"empty", "", 0, "C:"}, Case{"short", "0,1,639", 3, "C:"},
                         Case{"textForANumber", "0,1,639,\"x\",oops,\"B:\"", 4, "B:"},
                         Case{"outOfRange", "0,1,639,99999,1e40,\"B:\"", 4, "B:"},
                         Case{"binary", "0,1\x1a,639,80", 2, "C:"}}) {
        SharedState s = defaults;
        const SettingsRead result = takeSettings(c.record, s);
        EXPECT_EQ(result.itemsTaken, c.taken) << c.name;
        EXPECT_EQ(s.textColumns, 80) << c.name;
        EXPECT_EQ(s.maxColour, 7) << c.name;
        EXPECT_EQ(s.fillColour, 4) << c.name;
        EXPECT_EQ(s.egaForeground, 9) << c.name;
        EXPECT_EQ(s.dataDrive, c.drive) << c.name;
    }
}

// One item missing at the end keeps its field; one item too many is no item at all; an empty
// item is an empty text, and no number, whose field is kept.
TEST(SettingsRecordTest, TwentyNineItemsKeepTheLastFieldAndThirtyOneTakeThirty) {
    const std::string record = settingsFileText(distinctState());
    const std::string items = record.substr(0, record.find('\r'));
    // Cutting at the last comma removes the drawing text, the final item.
    const std::string twentyNine = items.substr(0, items.rfind(','));
    SharedState defaults;
    defaults.settingTexts[text_setting::kDrawingText] = "default";
    // The three tuples need one common type to stand in a braced list, which is why each text is
    // built as a std::string. Twenty-nine commas make thirty empty items, and the empty last one
    // replaces "default" with an empty text.
    for (const auto& [name, text, taken, lastText] :
         {std::tuple{"29 items", twentyNine + "\r\n", 29, "default"},
          std::tuple{"31 items", items + ",5\r\n", 30, "x"},
          std::tuple{"empty items", std::string(29, ',') + "\r\n", 8, ""}}) {
        SCOPED_TRACE(name);
        SharedState s = defaults;
        EXPECT_EQ(takeSettings(text, s).itemsTaken, taken);
        EXPECT_EQ(s.settingTexts[text_setting::kDrawingText], lastText);
    }
}

// The record of `distinctState` with item `number` (1-30) replaced by `replacement`.
std::string withItem(int number, const std::string& replacement) {
    std::string record = settingsFileText(distinctState());
    std::size_t start = 0;
    // Counts commas without regard to quotes, which holds only as long as no text in distinctState
    // contains a comma. For item 6 it steps over five commas and stops at the opening quote of
    // "B:".
    for (int i = 1; i < number; ++i) start = record.find(',', start) + 1;
    // Item 30 has no comma after it, so find gives npos and the carriage return is the smaller of
    // the two.
    const std::size_t end = std::min(record.find(',', start), record.find('\r', start));
    return record.replace(start, end - start, replacement);
}

TEST(SettingsRecordTest, AnItemOutsideWhatItMayHoldKeepsItsFieldAndTheOthersAreTaken) {
    struct Case {
        const char* name;
        int item;
        const char* replacement;
        // Tells whether the field still has the value it had before reading. The lambdas in the
        // table capture nothing, which lets them convert to this plain function pointer.
        bool (*kept)(const SharedState&);
    };
    // Several replacements sit just outside their range: 16 for a colour, 256 for a byte, row 0
    // and column 81. The text cases carry a line end or a control character, which a drive or a
    // file name may not hold.
    const Case cases[] = {
        {"egaForeground16", 26, "16", [](const SharedState& s) { return s.egaForeground == 9; }},
        {"egaBackgroundNegative", 25, "-1",
         [](const SharedState& s) { return s.egaBackground == 0; }},
        {"maxColour16", 5, "16", [](const SharedState& s) { return s.maxColour == 7; }},
        {"infoLevel4", 9, "4", [](const SharedState& s) { return s.infoLevel == 0; }},
        {"screenWidth800", 3, "799", [](const SharedState& s) { return s.screenMaxX == 639; }},
        {"portByte", 8, "256", [](const SharedState& s) { return s.colourSelect320 == 0; }},
        {"fontNumber9", 19, "\"9\"", [](const SharedState& s) { return s.fontNumber == "0"; }},
        {"driveWithLineEnd", 6, "\"A:\r\n\"",
         [](const SharedState& s) { return s.dataDrive == "C:"; }},
        {"dataNameWithControl", 23, "\"SA\x01LES\"",
         [](const SharedState& s) { return s.dataFileName == "OLD"; }},
        {"titleRow0", 27, "0",
         [](const SharedState& s) { return s.settingTexts[text_setting::kXTitleRow] == "23"; }},
        {"titleColumn81", 28, "81",
         [](const SharedState& s) { return s.settingTexts[text_setting::kXTitleColumn] == "30"; }},
    };
    for (const Case& c : cases) {
        // A new block for each case. Fields not set here, such as infoLevel and fontNumber, are
        // compared with the defaults of SharedState.
        SharedState s;
        s.egaForeground = 9;
        s.maxColour = 7;
        s.screenMaxX = 639;
        s.dataDrive = "C:";
        s.dataFileName = "OLD";
        s.settingTexts[text_setting::kXTitleRow] = "23";
        s.settingTexts[text_setting::kXTitleColumn] = "30";
        const SettingsRead result = takeSettings(withItem(c.item, c.replacement), s);
        // Exactly one item is refused, the one replaced.
        EXPECT_EQ(result.itemsTaken, kSettingsItems - 1) << c.name;
        EXPECT_TRUE(c.kept(s)) << c.name;
        // The axis title is item 29, behind all the replaced ones, so it shows that a refused item
        // does not shift those after it.
        EXPECT_EQ(s.bank.labels[label::kXAxisTitle], "Months") << c.name;
    }
}

TEST(SettingsRecordTest, AQuoteLeftOpenPutsNoLaterItemsIntoTheDrivePrefix) {
    SharedState s;
    s.dataDrive = "C:";
    // The open quote finds its partner at the start of item 19, the font number, so the text
    // between swallows the items on the way. It is no drive, and the field keeps C:.
    takeSettings(withItem(6, "\"A:"), s);
    EXPECT_EQ(s.dataDrive, "C:") << "the quote closes at a later item's";

    // No later quote exists here, so the damaged item ends at its own comma. The five items before
    // it and the three after it are taken, which makes 8.
    const SettingsRead result = takeSettings("0,1,639,80,15,\"A:,1,48,2\r\n", s);
    EXPECT_EQ(s.dataDrive, "C:") << "no line end may reach the file names";
    EXPECT_EQ(result.itemsTaken, 8);
    EXPECT_EQ(s.palette320, 1);
    EXPECT_EQ(s.colourSelect320, 48);
    EXPECT_EQ(s.infoLevel, 2);
}

TEST(SettingsFromAnotherScreenTest, FitTheScreenOfTheBlock) {
    struct Case {
        const char* name;
        pc::ScreenMode written, running;
        const char* titleColumn;
        Single maxX;
        int columns;
        Single maxColour;
        const char* fittedColumn;
    };
    for (const Case c : {Case{"cga320OnEga", pc::ScreenMode::kCga320, pc::ScreenMode::kEga640, "10",
                              639, 80, 3, "10"},
                         Case{"egaOnCga640", pc::ScreenMode::kEga640, pc::ScreenMode::kCga640, "70",
                              639, 80, 1, "70"},
                         Case{"egaOnCga320", pc::ScreenMode::kEga640, pc::ScreenMode::kCga320, "70",
                              319, 40, 3, "10"}}) {
        // The written block stands for the program on the other screen, and s for the one now
        // running. The order counts: describe the running screen, take the settings over it, then
        // fit them.
        SharedState written;
        describeDisplay(written, c.written, false);
        written.settingTexts[text_setting::kXTitleColumn] = c.titleColumn;
        SharedState s;
        describeDisplay(s, c.running, false);
        takeSettings(settingsFileText(written), s);
        // Width and columns go back to those of the running screen. The colour limit is lowered
        // but not raised: 3 stays 3 on EGA, while the EGA limit becomes 1 or 3 on CGA. Title
        // column 70 does not fit 40 columns and becomes 10, but it stays where there are 80.
        fitSettingsToDisplay(s);
        EXPECT_EQ(s.screenMaxX, c.maxX) << c.name;
        EXPECT_EQ(s.textColumns, c.columns) << c.name;
        EXPECT_EQ(s.maxColour, c.maxColour) << c.name;
        EXPECT_EQ(s.drawing.cursorColour, c.maxColour) << c.name;
        EXPECT_EQ(s.settingTexts[text_setting::kXTitleColumn], c.fittedColumn) << c.name;
    }
}

TEST(SettingsFileTest, IsWrittenSafelyAndReadFromTheCurrentDirectory) {
    test::TempFolder folder;
    const pc::DosFileSystem files(folder.path());
    SharedState s;
    // A missing file is an ordinary result, reported by found and not by an exception.
    EXPECT_FALSE(readSettingsFile(files, s).found);

    writeSettingsFile(files, distinctState());
    // The file holds exactly the record text, with nothing before or after it.
    EXPECT_EQ(folder.read("TFR.KVZ"), settingsFileText(distinctState()));
    const SettingsRead result = readSettingsFile(files, s);
    EXPECT_TRUE(result.found);
    EXPECT_TRUE(result.complete());
    EXPECT_EQ(s.dataFileName, "SALES");
}

TEST(SettingsFileTest, AFolderOrAnUnreadableFileOfThatNameIsNoSettingsFile) {
    test::TempFolder folder;
    const pc::DosFileSystem files(folder.path());
    SharedState s;
    s.dataDrive = "C:";
    std::filesystem::create_directory(folder / "TFR.KVZ");
    EXPECT_FALSE(readSettingsFile(files, s).found);
    // The folder has to go before a file of the same name can be written.
    std::filesystem::remove(folder / "TFR.KVZ");

    // Permissions do not stop root from reading, so the check below could not hold for that user.
    if (::geteuid() == 0) GTEST_SKIP() << "root may read every file";
    folder.write("TFR.KVZ", settingsFileText(distinctState()));
    std::filesystem::permissions(folder / "TFR.KVZ", std::filesystem::perms::none);
    EXPECT_FALSE(readSettingsFile(files, s).found);
    // The unreadable file names drive B:, so C: shows that nothing was taken from it.
    EXPECT_EQ(s.dataDrive, "C:");
}

TEST(SettingsFileTest, AFifoOfThatNameIsNoSettingsFileAndIsNotWaitedOn) {
    test::TempFolder folder;
    // Opening a FIFO to read normally blocks until something opens it to write, and nothing here
    // does, so the reader has to turn it down without waiting.
    ASSERT_EQ(::mkfifo((folder / "TFR.KVZ").c_str(), 0600), 0);  // waiting on it would hang
    SharedState s;
    const SettingsRead result = readSettingsFile(pc::DosFileSystem(folder.path()), s);
    EXPECT_FALSE(result.found);
}

TEST(SettingsFileTest, FindsTheFileWhateverCaseItsNameHas) {
    test::TempFolder folder;
    // The name differs in case from TFR.KVZ, which matters on a file system that tells the cases
    // apart. The record has no line end either, and both of its items still count.
    folder.write("tfr.kvz", "0,1");
    SharedState s;
    EXPECT_EQ(readSettingsFile(pc::DosFileSystem(folder.path()), s).itemsTaken, 2);
    EXPECT_EQ(s.monochromeDisplay, 1);
}

}  // namespace
}  // namespace kv
