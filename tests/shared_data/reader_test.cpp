/*
 * Feeds data file texts, built in memory, to the reader and checks how the read ended and what it
 * left in the state. A text is a run of blocks, each a four-field header, two title lines and the
 * announced number of values, followed by the X title, labels, memory line and heading. The reader
 * works on the state directly, so a read that stops early leaves the earlier blocks in place; a
 * complete read, a cut-short one and a fault are told apart by the result's end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data_file_fixture.h"

namespace kv {
namespace {

using ::testing::ElementsAre;
using End = ReadResult::End;

// The end of a twelve-memory file after its blocks: X title, no labels, memory line, heading.
const std::string kTail = crlf({"X", "!M 1 0 2", "!H", ""});

std::string valueLines(int count) {
    std::string text;
    // Each value equals its point number, so a shifted or lost point shows up at once.
    for (int value = 1; value <= count; ++value) text += crlf({std::to_string(value)});
    return text;
}

// Memories and labels that a read must leave alone, to show what it did not touch.
void fillWithOldData(SharedState& state) {
    for (int number = 0; number < kMemoryCount; ++number) {
        DataMemory& old = memory(state, number);
        old.count = 2;
        old.values[1] = 100 + number;
        old.values[2] = 200 + number;
        old.title = "old " + std::to_string(number);
    }
    // Slot 7 is the first label slot that the file's label lines fill; the slots below it are left
    // as they are.
    for (int slot = 7; slot < kLabelSlots; ++slot) state.bank.labels[slot] = "old";
    state.dataType = 4;
}

TEST(ReadCount, ABlockAbove1024PointsKeepsTheFirst1024AndTheNextBlockStaysInStep) {
    auto state = freshState();
    // The 6 values past point 1024 still have to be read and dropped. Otherwise value 1025 would
    // be taken for the header of the next block.
    const std::string text = crlf({"1,89,1030,112", "Long", ""}) + valueLines(1030) +
                             crlf({"1,89,1,112", "Next", "", "7"}) + emptyBlocks(10, "112") + kTail;
    EXPECT_EQ(readText(*state, text).end, End::kComplete);
    EXPECT_EQ(memory(*state, 0).count, 1024);
    EXPECT_EQ(memory(*state, 0).values[1024], 1024);
    EXPECT_EQ(memory(*state, 1).title, "Next");
    EXPECT_EQ(memory(*state, 1).values[1], 7);
}

// A count says how many values follow; the memory counts the ones that did.
TEST(ReadCount, ACountIsAWholeNumberOfAtLeastNone) {
    for (const auto& [count, expected] :
         {std::pair{"2.9", 2}, std::pair{"-3", 0}, std::pair{"-1", 0}, std::pair{"1E+30", 2},
          std::pair{"2147483648", 2}, std::pair{"1e9", 2}}) {
        SCOPED_TRACE(count);
        auto state = freshState();
        // Only two values follow, so a huge count ends as 2. 2147483648 is one more than a signed
        // 32-bit integer holds, so the count must be bounded before any conversion to one. The
        // text stops after one block, which is why the end of the read is not checked.
        readText(*state, crlf({std::string("0,0,") + count + ",100", "", ""}) + valueLines(2));
        EXPECT_EQ(memory(*state, 0).count, expected);
    }
}

// A value that is no number reads as the old item input read it: its numeric start, or 0.
TEST(ReadValues, TextsNulsAndNonNumbersReadAsTheirNumericStart) {
    // Texts with a NUL need an explicit length, since a plain literal would end at it. The literal
    // is split before the 4 because "\04" would be read as one octal escape.
    const struct {
        std::string value;
        Single expected;
    } cases[] = {{"abc", 0},
                 {"NaN", 0},
                 {"inf", 0},
                 {"-inf", 0},
                 {"12 kg", 12},
                 {std::string("3\0"
                              "4",
                              3),
                  3},
                 {std::string(1, '\0'), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto state = freshState();
        const std::string text =
            crlf({"0,0,2,100", "", "", c.value, "7"}) + emptyBlocks(11) + kTail;
        EXPECT_EQ(readText(*state, text).end, End::kComplete);
        EXPECT_EQ(memory(*state, 0).count, 2);
        EXPECT_EQ(memory(*state, 0).values[1], c.expected);
        // The odd item was used up as exactly one value, so the next one is still in its place.
        EXPECT_EQ(memory(*state, 0).values[2], 7);
    }
}

TEST(ReadCutShort, AFileEndingInsideABlocksValuesKeepsWhatWasReadAndSetsNoLabels) {
    auto state = freshState();
    fillWithOldData(*state);
    const std::string text =
        crlf({"1,89,2,112", "A", "", "1", "2"}) + crlf({"1,89,5,112", "B", "", "1.5", "2.5"});
    EXPECT_EQ(readText(*state, text).end, End::kCutShort);
    EXPECT_EQ(memory(*state, 0).count, 2);
    EXPECT_EQ(memory(*state, 1).count, 2);  // five announced, two there
    EXPECT_EQ(memory(*state, 1).values[2], 2.5F);
    EXPECT_EQ(memory(*state, 1).title, "B");
    EXPECT_EQ(memory(*state, 2).title, "old 2");  // not reached: as it was
    EXPECT_EQ(memory(*state, 2).count, 2);
    // Slots 7 to 50, the 44 a file can fill, are emptied although the read never got to the label
    // lines.
    EXPECT_EQ(state->bank.labels[7], "");
    EXPECT_EQ(state->bank.labels[50], "");
    EXPECT_EQ(state->bank.labels[51], "old");  // beyond what a file keeps
    // The type comes from the block headers, 112 as filed giving 12, so it is set even without the
    // end of the file.
    EXPECT_EQ(state->dataType, 12);
    EXPECT_EQ(state->bank.labels[label::kDataTypeLetter], "M");
}

TEST(ReadCutShort, AFileEndingAfterItsBlocksIsCutShortToo) {
    auto state = freshState();
    state->bank.labels[label::kXAxisTitle] = "old";
    // All twelve blocks are there but the X title line is not. The reader itself leaves the old
    // title standing in that case.
    EXPECT_EQ(readText(*state, emptyBlocks(12, "112")).end, End::kCutShort);
    EXPECT_EQ(state->bank.labels[label::kXAxisTitle], "old");
}

// Damaged files: the read stops at the first error, says where, and keeps what came before.
TEST(ReadFaults, TheReadStopsAtTheFirstErrorAndKeepsWhatCameBefore) {
    struct Case {
        const char* name;
        std::string text;
        int number;
        const char* place;
        int firstUntouched;  // the first memory still holding its old data
        int countOfMemory0;
    };
    // The cases give 62 where the input runs out and 6 where a number is too large. A fault in a
    // header leaves that memory as it was, so its count stays 2 in the first two cases. A fault
    // among the values comes after the title is stored: with 1, 1E+39, 3 memory 0 keeps the 1 and
    // has count 1.
    const Case cases[] = {
        {"header cut short", "1,89", 62, "header 0", 0, 2},
        {"title missing", "1,89,0,112", 62, "header 0", 0, 2},
        {"value too large", crlf({"0,0,3,112", "", "", "1", "1E+39", "3"}), 6, "values 0", 1, 1},
        {"later header cut short",
         crlf({"0,0,1,112", "", "", "5"}) + emptyBlocks(2, "112") + "0,0,", 62, "header 3", 3, 1},
        {"number too large in a header", crlf({"0,0,0,112", "", ""}) + "1,1E+40,0,112", 6,
         "header 1", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = freshState();
        fillWithOldData(*state);
        const ReadResult result = readText(*state, c.text);
        EXPECT_EQ(result.end, End::kFault);
        ASSERT_TRUE(result.fault.has_value());
        EXPECT_EQ(result.fault->number, c.number);
        EXPECT_EQ(result.fault->place, c.place);
        EXPECT_EQ(memory(*state, 0).count, c.countOfMemory0);
        for (int number = c.firstUntouched; number < kMemoryCount; ++number) {
            EXPECT_EQ(memory(*state, number).title, "old " + std::to_string(number)) << number;
        }
    }
}

TEST(ReadFaults, AFileThatGivesNotEvenItsFirstHeaderChangesNothing) {
    auto state = freshState();
    fillWithOldData(*state);
    EXPECT_EQ(readText(*state, "").end, End::kFault);
    // Three fields are no complete header. Neither the data type nor the labels may change before
    // the first header is whole, or this read would lose old data.
    EXPECT_EQ(readText(*state, "1,2,3").end, End::kFault);
    EXPECT_EQ(state->dataType, 4);
    EXPECT_EQ(state->bank.labels[7], "old");
    EXPECT_EQ(memory(*state, 0).count, 2);
}

TEST(ReadLabels, LabelsMemoriesAndHeadingComeFromTheLinesAfterTheXTitle) {
    auto state = freshState();
    // The lone CR characters end lines too: the heading is "Top", then "!M 9 9 9", and the CR
    // before the final CR LF makes the empty line that closes it. "ignored" is therefore never
    // used.
    const std::string text = emptyBlocks(12, "99") +
                             crlf({"Days", "a", "b", "!M 4 T 5", "!HTop\r!M 9 9 9\r", "ignored"});
    EXPECT_EQ(readText(*state, text).end, End::kComplete);
    EXPECT_THAT(std::vector(state->bank.labels.begin() + 7, state->bank.labels.begin() + 10),
                ElementsAre("a", "b", ""));
    // The memory line gives X, Y and Z in that order, and T stands for memory 10.
    EXPECT_EQ(state->settingNumbers[number_setting::kYMemory], 10);
    EXPECT_EQ(state->settingNumbers[number_setting::kXMemory], 4);
    EXPECT_EQ(state->settingNumbers[number_setting::kZMemory], 5);
    // A heading line stays a heading line whatever it starts with; the empty line ends all.
    EXPECT_EQ(state->settingTexts[text_setting::kHeading], "Top\r!M 9 9 9");
    // Other data: the X memory is titled by the X-axis title.
    EXPECT_EQ(memory(*state, 4).title, "Days");
}

TEST(ReadLabels, OnlyTheYMemoryFollowsTheMemoryLineOfTimeSeries) {
    auto state = freshState();
    // The line names X 4, Y 3 and Z 5, but for type 112 only the 3 is taken; X and Z keep the 1
    // and 2 of the fresh state.
    readText(*state, emptyBlocks(12, "112") + crlf({"", "!M 4 3 5", "!H", ""}));
    EXPECT_EQ(state->settingNumbers[number_setting::kYMemory], 3);
    EXPECT_EQ(state->settingNumbers[number_setting::kXMemory], 1);
    EXPECT_EQ(state->settingNumbers[number_setting::kZMemory], 2);
}

TEST(ReadLabels, OnlyFortyFourLabelsAreKeptButTheHeadingAfterThemIsRead) {
    auto state = freshState();
    std::string text = emptyBlocks(12) + crlf({"X"});
    // Label n goes to slot 6 + n, so L44 fills slot 50. L45 and L46 must be read and dropped for
    // the heading to be found behind them.
    for (int label = 1; label <= 46; ++label) text += crlf({"L" + std::to_string(label)});
    text += crlf({"!Hone", "two", "three", "four", "five", "six", ""});
    EXPECT_EQ(readText(*state, text).end, End::kComplete);
    EXPECT_EQ(state->bank.labels[50], "L44");
    EXPECT_EQ(state->bank.labels[51], "");
    EXPECT_EQ(state->settingTexts[text_setting::kHeading], "one\rtwo\rthree\rfour\rfive\rsix");
}

TEST(ReadLabels, TheLastLineOfAFileWithoutItsEndMarkIsKept) {
    auto state = freshState();
    // Neither a CR LF nor the closing empty line follows the heading, yet the read counts as
    // complete.
    EXPECT_EQ(readText(*state, emptyBlocks(12) + crlf({"X", "a"}) + "!Hend").end, End::kComplete);
    EXPECT_EQ(state->bank.labels[7], "a");
    EXPECT_EQ(state->settingTexts[text_setting::kHeading], "end");
}

TEST(ReadTypes, DataType112IsMonthlyAndReachesMemory0TheYAndTheXMemory) {
    auto state = freshState();
    state->settingNumbers[number_setting::kYMemory] = 3;
    state->settingNumbers[number_setting::kXMemory] = 5;
    state->bank.labels[7] = "Jan";
    // As the import program writes it: no "!M" line, so the Y memory stays memory 3.
    const std::string text =
        crlf({"6,91,0,112", "", "Tons"}) + emptyBlocks(11, "112") + crlf({"X", "!H", ""});
    EXPECT_EQ(readText(*state, text).end, End::kComplete);
    EXPECT_EQ(state->dataType, 12);
    for (const int number : {0, 3, 5}) EXPECT_EQ(memory(*state, number).dataType, 12) << number;
    EXPECT_EQ(state->bank.info.startMonthOrLowX, 6);
    EXPECT_EQ(state->bank.info.startYearOrXStep, 91);
    // "Tons" belongs to the first block and so to memory 0. The axis title is taken from memory 3,
    // whose own line is empty.
    EXPECT_EQ(state->bank.labels[label::kYAxisTitle], "");  // the Y memory's, memory 3
    EXPECT_EQ(state->settingTexts[text_setting::kDataTypeLetter], "M");
}

TEST(ReadTypes, OtherDataSwitchTheStatisticsWindowOff) {
    auto state = freshState();
    state->settingNumbers[number_setting::kZoomWindow] = 12;
    EXPECT_TRUE(readText(*state, emptyBlocks(12, "99") + kTail).statisticsWindowOff);
    // The window is reset in the state as well as reported, so the caller learns of a change
    // already made.
    EXPECT_EQ(state->settingNumbers[number_setting::kZoomWindow], 0);
    EXPECT_FALSE(readText(*state, emptyBlocks(12, "100") + kTail).statisticsWindowOff);
}

TEST(ReadYAndX, TheFirstBlockGoesToTheYMemoryAndAnOtherFilesSecondToTheXMemory) {
    auto state = freshState();
    fillWithOldData(*state);
    state->settingNumbers[number_setting::kYMemory] = 4;
    state->settingNumbers[number_setting::kXMemory] = 6;
    // Three blocks differ so that each can be traced: the first goes to memory 4, the second to
    // memory 6, and the third is read without being stored.
    const std::string text = crlf({"0,0,2,99", "Y", "u", "1", "2", "0,0,2,99", "X", "", "5", "6"}) +
                             crlf({"0,0,1,99", "third", "", "9"}) + emptyBlocks(9, "99") + kTail;
    EXPECT_EQ(readText(*state, text, ReadMode::kLoadYAndX).end, End::kComplete);
    EXPECT_EQ(memory(*state, 4).title, "Y");
    EXPECT_EQ(memory(*state, 4).values[2], 2);
    EXPECT_EQ(memory(*state, 6).title, "X");
    EXPECT_EQ(memory(*state, 6).values[1], 5);
    for (const int untouched : {0, 1, 2, 5}) {
        EXPECT_EQ(memory(*state, untouched).title, "old " + std::to_string(untouched));
    }
    EXPECT_EQ(state->bank.labels[7], "old");  // labels are not this mode's
    EXPECT_EQ(state->bank.labels[label::kYAxisTitle], "u");
    EXPECT_EQ(state->bank.labels[label::kXAxisTitle], "X");  // the X memory's title
}

TEST(ReadYAndX, AOneMemoryOtherFilePutsItsXValuesIntoTheXMemory) {
    auto state = freshState();
    state->settingNumbers[number_setting::kYMemory] = 2;
    state->settingNumbers[number_setting::kXMemory] = 3;
    // In this one-memory form the X values 7 and 8 follow the two Y values with no header of their
    // own, so the X memory takes its count of 2 from the Y block. "Time" is the X title.
    const std::string text = crlf({"0,0,2,-1", "Y", "", "1", "2", "7", "8", "Time", "lbl", ""});
    EXPECT_EQ(readText(*state, text, ReadMode::kLoadYAndX).end, End::kComplete);
    EXPECT_EQ(memory(*state, 2).values[2], 2);
    EXPECT_EQ(memory(*state, 3).count, 2);
    EXPECT_EQ(memory(*state, 3).values[2], 8);
    EXPECT_EQ(state->bank.labels[label::kXAxisTitle], "Time");
    // "lbl" stands in the file, but this mode does not store labels.
    EXPECT_EQ(state->bank.labels[7], "");
}

}  // namespace
}  // namespace kv
