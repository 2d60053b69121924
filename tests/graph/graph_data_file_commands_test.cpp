// The File commands that load, join and save data files, driven through the command loop.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::fixture;
using test::StartedGraph;

// A started graph with the fixture SALES.KVD (three monthly points in memory 0, two in
// memory 1) in its folder.
struct DataGraph : StartedGraph {
    DataGraph() {
        folder.write("SALES.KVD", fixture("SALES.KVD"));
        start();
    }
    const DataMemory& memory(int m) const {
        return state->bank.memories[static_cast<std::size_t>(m)];
    }
};

TEST(GraphDataFileTest, LoadShowsTheFileAndSaveWritesItBackByteForByte) {
    DataGraph g;
    g.frontEnd.type("FLsales\r");
    g.frontEnd.act([&](pc::Machine&) {
        const std::string status = test::statusLineOf(g.graph);
        EXPECT_TRUE(status.starts_with(" " + g.state->dataDrive + " 3 File:SALES M ")) << status;
        EXPECT_FALSE(g.graph.memoriesChanged);
    });
    g.frontEnd.type("FSCOPY\r");
    g.frontEnd.type("FSCOPY\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.memory(0).title, "Turnover");
    EXPECT_EQ(g.memory(1).values[2], 1.5e7F);
    EXPECT_EQ(g.state->bank.labels[label::kDataFileName], "COPY.KVD");
    EXPECT_EQ(g.graph.settings.heading, "Sales 1990");
    EXPECT_EQ(g.folder.read("COPY.KVD"), fixture("SALES.KVD")) << "saved twice, same bytes";
}

TEST(GraphDataFileTest, AMissingFileIsReportedAndTheMemoriesStayChanged) {
    DataGraph g;
    g.frontEnd.type("FLNONE\r");
    g.frontEnd.act(
        [&](pc::Machine&) { EXPECT_EQ(g.row(25), "NONE.KVD not found by GRAPH. Press <Ent>"); });
    g.frontEnd.type("\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.memory(0).title, "Turnover");
    EXPECT_EQ(g.memory(0).count, 3);
    EXPECT_TRUE(g.graph.memoriesChanged) << "a quit still offers to save the unsaved memories";
}

TEST(GraphDataFileTest, ADamagedFileIsReportedAndTheProgramCarriesOn) {
    DataGraph g;
    g.folder.write("BAD.KVD", "1,89,3");
    g.frontEnd.type("FLBAD\r");
    g.frontEnd.act(
        [&](pc::Machine&) { EXPECT_EQ(g.row(1), "KSRD File read error: 62 at header 0 #1"); });
    g.frontEnd.type("\r");
    g.frontEnd.act([&](pc::Machine&) { EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << g.row(1); });

    EXPECT_FALSE(g.runLoop());
    EXPECT_TRUE(g.graph.memoriesChanged);
}

// Join appends after the Y memory's points: a memory's points, or each memory's points of a
// file; Load MEMY/MEMX reads the file's first block into the Y memory alone.
TEST(GraphDataFileTest, JoinAndLoadIntoTheYMemory) {
    struct Case {
        const char* keys;
        Single count;
        Single fourthPoint;
    };
    for (const Case c :
         {Case{"FJ0\r", 6, 1.5F}, Case{"FJSALES\r", 6, 1.5F}, Case{"F0SALES\r", 3, 0}}) {
        DataGraph g;
        g.state->bank.memories[0].values = {0, 1.5F, 2, 3};
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.memory(0).count, c.count) << c.keys;
        EXPECT_EQ(g.memory(0).values[4], c.fourthPoint) << c.keys;
        EXPECT_TRUE(g.graph.memoriesChanged) << c.keys;
    }
}

// The undo puts back the Y memory a command rewrote; after a load the undo memory holds no
// copy, so the data stay as the file brought them.
TEST(GraphDataFileTest, UndoBringsBackOnlyACopyTakenBeforeTheYMemoryChanged) {
    for (const char* keys : {"FLSALES\r=B=UFSOUT\r", "FJ0\r=UFSOUT\r", "FJSALES\r=UFSOUT\r"}) {
        DataGraph g;
        g.frontEnd.type(keys);

        EXPECT_FALSE(g.runLoop());

        EXPECT_TRUE(g.folder.read("OUT.KVD").starts_with("1,90,3,112\r\nTurnover\r\n")) << keys;
    }
}

// A file cut short inside memory 0's values replaces the whole data set; one with a read
// error in its first block replaces nothing, and the status line still names the old file.
TEST(GraphDataFileTest, ALoadBringsInTheWholeFileOrNothing) {
    struct Case {
        const char* text;
        const char* keys;  // the error report waits for one
        const char* status;
        Single memory1Count;
        const char* heading;
    };
    for (const Case c :
         {Case{"1,90,3,112\r\nCut\r\n\r\n4\r\n5\r\n", "FLSALES\rFLNEXT\r", " 2 File:NEXT", 0, ""},
          Case{"1,90,3,112\r\nBad\r\n\r\n4\r\n1E+39\r\n", "FLSALES\rFLNEXT\r\r", " 3 File:SALES", 2,
               "Sales 1990"}}) {
        DataGraph g;
        g.folder.write("NEXT.KVD", c.text);
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        const std::string status = test::statusLineOf(g.graph);
        EXPECT_TRUE(status.starts_with(" " + g.state->dataDrive + c.status)) << status;
        EXPECT_EQ(g.memory(1).count, c.memory1Count) << c.text;
        EXPECT_EQ(g.graph.settings.heading, c.heading) << c.text;
    }
}

TEST(GraphDataFileTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    const struct {
        const char* what;
        std::function<void(DataGraph&)> spoil;
        std::string report;
    } cases[] = {
        {"a value the file cannot hold",
         [](DataGraph& g) {
             g.state->bank.memories[0].values[1] = std::numeric_limits<Single>::quiet_NaN();
         },
         "KVG Err: 6 at line:"},
        {"a read-only file",
         [](DataGraph& g) {
             std::filesystem::permissions(g.folder / "SALES.KVD",
                                          std::filesystem::perms::owner_read);
         },
         "Err75 Check disk."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataGraph g;
        c.spoil(g);
        g.frontEnd.type("FSSALES\r");
        g.frontEnd.act(
            [&](pc::Machine&) { EXPECT_TRUE(g.row(25).starts_with(c.report)) << g.row(25); });
        g.frontEnd.type("\r");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.folder.read("SALES.KVD"), fixture("SALES.KVD"));
    }
}

}  // namespace
}  // namespace kv
