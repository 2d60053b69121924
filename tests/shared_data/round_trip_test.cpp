/*
 * Drives loading and saving of data files end to end, comparing saved bytes with a fixture and the
 * loaded state with expected values. A test gets its state from freshState(), hands it to
 * loadDataFile or saveDataFile, then reads memories, labels and settings out of it. Both calls
 * change that state: loading fills it, and saving records the name, titles and graph start in it.
 * Files come from the read-in fixtures folder or from a scratch folder that the tests write to.
 * Two forms of file are loaded: one that fills the bank of memories and one that describes a
 * single memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data_file_fixture.h"
#include "shared/data/data_file.h"
#include "shared/data/data_file_writer.h"
#include "tests/support/scratch_folder.h"

namespace kv {
namespace {

using ::testing::ElementsAre;

// Members are initialised in the order declared, so the two file systems have to stand before the
// DataFiles built from them.
class RoundTrip : public pc::ScratchFolder {
protected:
    const pc::DosFileSystem fixtures{KV_FIXTURES};
    const pc::DosFileSystem scratch{root()};
    DataFiles fromFixtures{fixtures};
    DataFiles fromScratch{scratch};
};

// A file in other hands' spelling: numbers "0.50", "1.5e7", " 1", "  7"; a title with a comma;
// nine empty memories; labels stopped by a single blank; a heading of three lines.
TEST_F(RoundTrip, LoadAndSaveGivesTheWritersFormAndSavingAgainTheSameBytes) {
    auto state = freshState();
    const LoadReport loaded = loadDataFile(*state, fromFixtures, "SERIES.KVD");
    ASSERT_EQ(loaded.outcome, LoadReport::Outcome::kLoaded);
    EXPECT_EQ(loaded.shownName, "SERIES.KVD");

    const std::string expected = contentOf(KV_FIXTURES "/SERIES_SAVED.KVD");
    saveDataFile(*state, scratch, "OUT.KVD", {});
    EXPECT_EQ(contentOf(root() / "OUT.KVD"), expected);
    // The first save has changed the state and left OUT.KVD on the disk. The second must overwrite
    // that file, not add to it, and the recorded name and titles must not alter the text.
    saveDataFile(*state, scratch, "OUT.KVD", {});
    EXPECT_EQ(contentOf(root() / "OUT.KVD"), expected);

    auto again = freshState();
    ASSERT_EQ(loadDataFile(*again, fromScratch, "OUT.KVD").outcome, LoadReport::Outcome::kLoaded);
    // Compares the text made from the reloaded state, so a field that the writer files but the
    // loader drops would show here.
    EXPECT_EQ(dataFileText(*again), expected);
}

TEST_F(RoundTrip, TheLoadedFileFillsTheBankAndTheFileWideDescription) {
    auto state = freshState();
    ASSERT_EQ(loadDataFile(*state, fromFixtures, "SERIES.KVD").outcome,
              LoadReport::Outcome::kLoaded);
    const DataMemory& sales = memory(*state, 0);
    EXPECT_EQ(sales.title, "Sales, north");
    EXPECT_EQ(sales.count, 3);
    // Values are counted from 1: a count of 3 means values[1] to values[3].
    EXPECT_EQ(sales.values[1], 0.5F);
    EXPECT_EQ(sales.values[2], 1.5e7F);
    EXPECT_EQ(sales.values[3], 7.0F);
    EXPECT_EQ(memory(*state, 1).yearOrXStep, 0.5F);
    EXPECT_EQ(memory(*state, 5).count, 0);
    // 12345678 is below 2 to the power 24 (16777216), so a float holds it exactly and no digit may
    // be lost in reading.
    EXPECT_EQ(memory(*state, 11).values[1], 12345678.0F);

    EXPECT_EQ(state->dataType, 0);
    const auto& labels = state->bank.labels;
    EXPECT_EQ(labels[label::kDataTypeLetter], "S");
    EXPECT_EQ(labels[label::kYAxisTitle], "Units");
    EXPECT_EQ(labels[label::kXAxisTitle], "Week");
    // The range is half open and covers labels 7 to 11. A label of one blank does not cut off the
    // loading: label 9 is " " and label 10 is still "Thu".
    EXPECT_THAT(std::vector(labels.begin() + 7, labels.begin() + 12),
                ElementsAre("Mon", "Tue", " ", "Thu", ""));
    EXPECT_EQ(state->settingTexts[text_setting::kHeading], "First line\rSecond line\rThird line");
    EXPECT_EQ(state->bank.info.startMonthOrLowX, 1);
    EXPECT_EQ(state->bank.info.startYearOrXStep, 0.5F);
}

TEST_F(RoundTrip, SavingRecordsTheNameTheYTitlesAndTheGraphStart) {
    auto state = freshState();
    memory(*state, 0).title = "Sales";
    memory(*state, 0).units = "GBP";
    // The pair is the graph start, found again below as 3 and 91. The graph title and the Y title
    // come from the title and units of memory 0.
    saveDataFile(*state, scratch, "B:SALES.KVD", {3, 91});
    const auto& labels = state->bank.labels;
    EXPECT_EQ(labels[label::kDataFileName], "B:SALES.KVD");
    EXPECT_EQ(labels[label::kGraphTitle], "Sales");
    EXPECT_EQ(labels[label::kYAxisTitle], "GBP");
    EXPECT_EQ(state->bank.info.startMonthOrLowX, 3);
    EXPECT_EQ(state->bank.info.startYearOrXStep, 91);
}

TEST(OneMemoryForm, OtherDataCarryTheYValuesThenTheXValuesBeforeTheXTitle) {
    auto state = freshState();
    const pc::DosFileSystem fixtures{KV_FIXTURES};
    DataFiles files{fixtures};
    const LoadReport report = loadDataFile(*state, files, "ONE_OTHER.KVD");
    ASSERT_EQ(report.outcome, LoadReport::Outcome::kLoaded);
    EXPECT_TRUE(report.statisticsWindowOff);

    const DataMemory& y = memory(*state, 0);
    const DataMemory& x = memory(*state, 1);
    EXPECT_EQ(y.count, 3);
    EXPECT_THAT(std::vector(y.values.begin() + 1, y.values.begin() + 4), ElementsAre(10, 20, 30));
    EXPECT_EQ(x.count, 3);
    EXPECT_THAT(std::vector(x.values.begin() + 1, x.values.begin() + 4),
                ElementsAre(0.5F, 1.5F, 4));
    EXPECT_EQ(x.dataType, -1);
    EXPECT_EQ(x.title, "Hours");
    EXPECT_EQ(state->dataType, -1);
    // "!M 3 0 4": the X values are in memory 1 already, so only the Z memory follows the file.
    EXPECT_EQ(state->settingNumbers[number_setting::kXMemory], 1);
    EXPECT_EQ(state->settingNumbers[number_setting::kZMemory], 4);
    EXPECT_EQ(state->bank.labels[label::kXAxisTitle], "Hours");
    EXPECT_EQ(state->bank.labels[label::kFirstPointLabel], "a");
    EXPECT_EQ(state->bank.labels[label::kDataTypeLetter], "O");
    EXPECT_EQ(state->settingTexts[text_setting::kHeading], "Runs");
}

TEST(OneMemoryForm, ATimeSeriesEndsWithItsXTitle) {
    auto state = freshState();
    // Leftovers from earlier work: the load has to clear both this label and the count in memory
    // 4.
    state->bank.labels[label::kFirstPointLabel] = "old";
    memory(*state, 4).count = 9;
    const pc::DosFileSystem fixtures{KV_FIXTURES};
    DataFiles files{fixtures};
    ASSERT_EQ(loadDataFile(*state, files, "ONE_MONTHLY.KVD").outcome, LoadReport::Outcome::kLoaded);
    EXPECT_EQ(memory(*state, 0).count, 2);
    EXPECT_EQ(memory(*state, 0).yearOrXStep, 89);
    EXPECT_EQ(state->dataType, 12);
    EXPECT_EQ(state->bank.labels[label::kXAxisTitle], "Months");
    EXPECT_EQ(state->bank.labels[label::kFirstPointLabel], "");
    EXPECT_EQ(memory(*state, 4).count, 0);  // the one-memory form holds no other memory
}

}  // namespace
}  // namespace kv
