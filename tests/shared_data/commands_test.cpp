/*
 * Runs the commands that load, join, save and list data files against files in a scratch folder,
 * and checks the report and the shared state they leave. Each test gets its own fresh state.
 * Points are counted from 1: a memory with count n holds values[1] to values[n].
 */
#include <gtest/gtest.h>

#include "data_file_fixture.h"
#include "shared/data/data_file.h"
#include "tests/pc/files/raises_dos_error.h"
#include "tests/support/scratch_folder.h"

namespace kv {
namespace {

using Outcome = LoadReport::Outcome;

class DataFileCommands : public pc::ScratchFolder {
protected:
    // Has to stand before dataFiles, which is built from it: members are constructed in the order
    // of their declaration.
    const pc::DosFileSystem files{root()};
    DataFiles dataFiles{files};
    std::unique_ptr<SharedState> state = freshState();
};

TEST_F(DataFileCommands, AMissingFileIsLeftToTheCallersReportAndChangesNothing) {
    state->bank.labels[7] = "kept";
    for (const char* name : {"NONE.KVD", ""}) {
        const LoadReport report = loadDataFile(*state, dataFiles, name);
        EXPECT_EQ(report.outcome, Outcome::kNotFound) << name;
        // A name that is not found is no read error: the outcome alone tells the caller, and the
        // run's count stays at 0.
        EXPECT_FALSE(report.error.has_value());
    }
    EXPECT_EQ(state->bank.labels[7], "kept");
    EXPECT_EQ(dataFiles.readErrors, 0);
}

TEST_F(DataFileCommands, ReadErrorsAreCountedForTheWholeRunAndNeverEndIt) {
    // Three header fields where four are needed, so the input ends inside header 0. One dataFiles
    // object serves all five loads, because it carries the running count.
    put("BAD.KVD", "1,89,3");
    for (const int expected : {1, 2, 3, 4}) {
        const LoadReport report = loadDataFile(*state, dataFiles, "bad.kvd");
        ASSERT_EQ(report.outcome, Outcome::kFailed);
        ASSERT_TRUE(report.error.has_value());
        EXPECT_EQ(report.error->runningCount, expected);
    }
    EXPECT_EQ(loadDataFile(*state, dataFiles, "BAD.KVD").error->text(),
              "KSRD File read error: 62 at header 0 #5");
}

TEST_F(DataFileCommands, TheNameIsShownUnlessAMacroPlays) {
    put("A.KVD", emptyBlocks(12) + crlf({"", "!M 1 0 2", "!H", ""}));
    EXPECT_EQ(loadDataFile(*state, dataFiles, "A.KVD").shownName, "A.KVD");
    state->macroPlaying = 1;
    const LoadReport report = loadDataFile(*state, dataFiles, "A.KVD");
    EXPECT_EQ(report.outcome, Outcome::kLoaded);
    EXPECT_EQ(report.shownName, "");
}

// A file of two memories, two and three values, then ten empty ones.
const std::string kTwoMemories =
    crlf({"1,89,2,112", "File A", "a", "7", "8", "1,89,3,112", "File B", "b", "4", "5", "6"}) +
    emptyBlocks(10, "112") + crlf({"", "!M 1 0 2", "!H", ""});

TEST_F(DataFileCommands, JoinPutsTheFilesValuesAfterTheYMemorysPoints) {
    put("JOIN.KVD", kTwoMemories);
    DataMemory& y = memory(*state, 0);
    // The first block brings 2 values, which land at points 4 and 5. The second brings 3 for
    // memory 1, and they start at point 4 there too, giving 3 + 3 = 6.
    y.count = 3;
    memory(*state, 5).count = 4;
    memory(*state, 5).title = "mine";
    ASSERT_EQ(joinDataFile(*state, dataFiles, "JOIN.KVD").outcome, Outcome::kLoaded);
    EXPECT_EQ(y.count, 5);
    EXPECT_EQ(y.values[4], 7);
    EXPECT_EQ(y.values[5], 8);
    EXPECT_EQ(y.title, "File A");
    EXPECT_EQ(memory(*state, 1).count, 6);  // the same X axis: after point 3 as well
    EXPECT_EQ(memory(*state, 1).values[4], 4);
    EXPECT_EQ(memory(*state, 5).count, 4);  // the file brings nothing for it
    EXPECT_EQ(memory(*state, 5).title, "mine");
}

TEST_F(DataFileCommands, JoinNeverGoesPastPoint1024) {
    put("JOIN.KVD", kTwoMemories);
    DataMemory& y = memory(*state, 0);
    // One place is left: 7 goes to point 1024 and 8 is dropped. The second block starts at the
    // same point, so only its 4 is kept.
    y.count = 1023;
    y.values[1023] = 99;
    ASSERT_EQ(joinDataFile(*state, dataFiles, "JOIN.KVD").outcome, Outcome::kLoaded);
    EXPECT_EQ(y.count, 1024);
    EXPECT_EQ(y.values[1023], 99);
    EXPECT_EQ(y.values[1024], 7);
    EXPECT_EQ(memory(*state, 1).count, 1024);
    EXPECT_EQ(memory(*state, 1).values[1024], 4);
    EXPECT_EQ(memory(*state, 1).title, "File B");  // the rest of the file was read in step
}

TEST_F(DataFileCommands, JoiningAMemoryAppendsItsPointsUpTo1023) {
    DataMemory& y = memory(*state, 0);
    DataMemory& other = memory(*state, 4);
    y.count = 2;
    y.values[1] = 1;
    y.values[2] = 2;
    other.count = 2;
    other.values[1] = 30;
    other.values[2] = 40;
    EXPECT_EQ(joinMemory(*state, 4), 2);
    EXPECT_EQ(y.count, 4);
    EXPECT_EQ(y.values[3], 30);
    EXPECT_EQ(y.values[4], 40);

    // The number of points to copy has to be settled before the first is added; a loop up to the
    // growing count would run on until the memory is full.
    EXPECT_EQ(joinMemory(*state, 0), 4);  // itself: its own four points once more
    EXPECT_EQ(y.count, 8);
    EXPECT_EQ(y.values[8], 40);

    // Room for one point only, as this join stops at 1023 where joining a file goes on to 1024.
    y.count = 1022;
    EXPECT_EQ(joinMemory(*state, 4), 1);
    EXPECT_EQ(y.count, 1023);
    EXPECT_EQ(joinMemory(*state, 4), 0);
    EXPECT_EQ(joinMemory(*state, 13), 0);  // the work memory is not offered
    EXPECT_EQ(y.count, 1023);
}

TEST_F(DataFileCommands, AFailedSaveLeavesTheOldFileAndTheState) {
    put("KEEP.KVD", "old");
    memory(*state, 0).count = 1;
    // The NaN makes the save raise an overflow error; the old text must survive that, and the file
    // name label must not be set.
    memory(*state, 0).values[1] = std::numeric_limits<Single>::quiet_NaN();
    EXPECT_TRUE(pc::raisesDosError(pc::err::kOverflow,
                                   [&] { saveDataFile(*state, files, "KEEP.KVD", {}); }));
    EXPECT_EQ(contentOf(root() / "KEEP.KVD"), "old");
    EXPECT_EQ(state->bank.labels[label::kDataFileName], "");

    memory(*state, 0).values[1] = 1;
    EXPECT_TRUE(pc::raisesDosError(pc::err::kPathNotFound,
                                   [&] { saveDataFile(*state, files, "NOWHERE\\NEW.KVD", {}); }));
    EXPECT_EQ(namesIn(root()), std::vector<std::string>{"KEEP.KVD"});
}

TEST_F(DataFileCommands, TheTableListingCoversTheYMemorysPoints) {
    memory(*state, 0).count = 1;
    memory(*state, 1).count = 3;
    // Memory 1 has 3 points and memory 0 only 1, so three rows show whose count decides the
    // length.
    state->settingNumbers[number_setting::kYMemory] = 1;
    saveTableListing(*state, files, "LIST.KVT");
    EXPECT_EQ(contentOf(root() / "LIST.KVT"),
              crlf({"  ", "0         0         ", "0         0         ", "0         0         "}));
}

}  // namespace
}  // namespace kv
