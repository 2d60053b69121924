// A load brings in the whole data set of its file or, after a read error, nothing; the undo
// memory follows the commands that rewrite the Y memory.
#include <gtest/gtest.h>

#include "data_file_fixture.h"
#include "shared/data/data_file.h"
#include "shared/data/undo_memory.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

using Outcome = LoadReport::Outcome;

// The data set a file loaded before left: every memory and every item a file can bring.
std::unique_ptr<SharedState> previousDataSet() {
    auto state = freshState();
    for (int number = 0; number < kMemoryCount; ++number) {
        DataMemory& old = memory(*state, number);
        old.count = 2;
        old.values[1] = 100 + number;
        old.values[2] = 200 + number;
        old.title = "old " + std::to_string(number);
    }
    for (int slot = label::kDataFileName; slot < kLabelSlots; ++slot) {
        state->bank.labels[slot] = "old";
    }
    state->settingTexts[text_setting::kHeading] = "Old heading";
    state->dataType = 4;
    // A lag moved the start of the old Y memory.
    state->shiftCounter = 3;
    return state;
}

class Load : public ::testing::Test {
protected:
    const pc::DosFileSystem fixtures{KV_FIXTURES};
    DataFiles dataFiles{fixtures};
    std::unique_ptr<SharedState> state = previousDataSet();
};

TEST_F(Load, WhatTheFileDoesNotBringIsEmptyAfterItEvenWhenItIsCutShort) {
    struct Case {
        const char* file;
        Outcome outcome;
        int memoriesBrought;  // memories 0 up to this one hold the file's values
        Single countOfMemory0;
        const char* xTitle;
    };
    for (const Case& c : {
             Case{"CUT_IN_MEMORY0.KVD", Outcome::kCutShort, 1, 2, ""},
             Case{"CUT_IN_MEMORY1.KVD", Outcome::kCutShort, 2, 1, ""},
             Case{"ONE_MONTHLY.KVD", Outcome::kLoaded, 1, 2, "Months"},
         }) {
        SCOPED_TRACE(c.file);
        state = previousDataSet();
        EXPECT_EQ(loadDataFile(*state, dataFiles, c.file).outcome, c.outcome);
        EXPECT_EQ(memory(*state, 0).count, c.countOfMemory0);
        EXPECT_NE(memory(*state, 0).title, "old 0");
        for (int number = c.memoriesBrought; number < 12; ++number) {
            const DataMemory& empty = memory(*state, number);
            EXPECT_EQ(empty.count, 0) << number;
            EXPECT_EQ(empty.values[1], 0) << number;
            EXPECT_EQ(empty.title, "") << number;
        }
        EXPECT_EQ(memory(*state, kWorkMemory).title, "old 13") << "no file holds it";
        EXPECT_EQ(state->bank.labels[label::kXAxisTitle], c.xTitle);
        EXPECT_EQ(state->bank.labels[label::kFirstPointLabel], "");
        EXPECT_EQ(state->settingTexts[text_setting::kHeading], "");
        EXPECT_EQ(state->dataType, 12);
        EXPECT_EQ(state->shiftCounter, 0) << "the loaded start has not moved";
    }
}

// "values 0": a read error in the first block.
TEST_F(Load, AReadErrorInAnyModeLeavesEveryItemOfTheDataAsItWas) {
    for (const ReadMode mode : {ReadMode::kLoad, ReadMode::kJoin, ReadMode::kLoadYAndX}) {
        SCOPED_TRACE(static_cast<int>(mode));
        state = previousDataSet();
        keepUndoCopy(*state);
        const auto before = std::make_unique<SharedState>(*state);
        const LoadReport report =
            mode == ReadMode::kJoin ? joinDataFile(*state, dataFiles, "BAD_FIRST_BLOCK.KVD")
                                    : loadDataFile(*state, dataFiles, "BAD_FIRST_BLOCK.KVD", mode);
        EXPECT_EQ(report.outcome, Outcome::kFailed);
        ASSERT_TRUE(report.error.has_value());
        EXPECT_EQ(report.error->number, 6);
        EXPECT_EQ(report.error->place, "values 0");
        EXPECT_TRUE(*state == *before);
    }
}

// The undo memory holds a copy of the Y memory from before the last command that rewrote it,
// and nothing after a load: the file carries none.
TEST_F(Load, TheUndoCopyIsTheYMemoryBeforeAJoinAndNoneAfterALoad) {
    const auto undoneCount = [&] {
        memory(*state, 0).count = 99;
        restoreUndoCopy(*state);
        return memory(*state, 0).count;
    };
    EXPECT_EQ(joinMemory(*state, kUndoMemory), 2);
    EXPECT_EQ(memory(*state, 0).values[3], 112) << "the points U held, not the Y memory's copy";
    EXPECT_EQ(undoneCount(), 2);

    ASSERT_EQ(joinDataFile(*state, dataFiles, "ONE_MONTHLY.KVD").outcome, Outcome::kLoaded);
    EXPECT_EQ(memory(*state, 0).count, 4);
    EXPECT_EQ(undoneCount(), 2) << "the two points before the join";
    EXPECT_EQ(memory(*state, 0).title, "old 0");

    ASSERT_EQ(loadDataFile(*state, dataFiles, "ONE_MONTHLY.KVD").outcome, Outcome::kLoaded);
    EXPECT_EQ(undoneCount(), 99) << "the Y memory stays as it is";
}

// A line of ten megabytes is read no further than any text file is: the load says the file
// was cut short and keeps what came before.
TEST(LoadLongLine, ATenMegabyteLineIsCutShort) {
    test::TempFolder folder;
    folder.write("LONG.KVD", crlf({"0,0,2,100", "Sales", "", "5", std::string(10 << 20, 'x')}));
    const pc::DosFileSystem files(folder.path());
    DataFiles dataFiles{files};
    auto state = previousDataSet();
    EXPECT_EQ(loadDataFile(*state, dataFiles, "LONG.KVD").outcome, Outcome::kCutShort);
    EXPECT_EQ(memory(*state, 0).title, "Sales");
    EXPECT_EQ(memory(*state, 0).count, 2);
    EXPECT_EQ(memory(*state, 0).values[1], 5);
    EXPECT_EQ(memory(*state, 0).values[2], 0);
}

TEST(UndoCopy, IsOnlyEverPutBackIntoTheMemoryItWasTakenFrom) {
    auto state = previousDataSet();
    EXPECT_FALSE(restoreUndoCopy(*state)) << "a fresh bank holds no undo copy";
    EXPECT_EQ(memory(*state, 0).title, "old 0");

    keepUndoCopy(*state);
    memory(*state, 0).title = "changed";
    state->settingNumbers[number_setting::kYMemory] = 3;
    EXPECT_FALSE(restoreUndoCopy(*state)) << "memory 0's copy stays out of memory 3";
    EXPECT_EQ(memory(*state, 3).title, "old 3");

    state->settingNumbers[number_setting::kYMemory] = 0;
    EXPECT_TRUE(restoreUndoCopy(*state));
    EXPECT_EQ(memory(*state, 0).title, "old 0");
    EXPECT_TRUE(restoreUndoCopy(*state)) << "the copy stays for the next undo";

    dropUndoCopy(*state);
    EXPECT_FALSE(restoreUndoCopy(*state));
}

}  // namespace
}  // namespace kv
