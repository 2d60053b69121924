// The file selector behind the graphing program's file-name prompts.
#include <gtest/gtest.h>

#include "pc/input/key.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

// The folder gets one data file and one text file, so the list at the load prompt can be seen to
// leave out the second.
TEST(GraphSelectorTest, AnArrowAtTheLoadPromptListsTheDataFilesAndEnterLoadsTheOneUnderTheBar) {
    test::StartedGraph g;
    g.folder.write("SALES.KVD", "1,90,2,112\r\nListed\r\n\r\n4\r\n5\r\n");
    g.folder.write("NOTES.KVT", "not data");
    g.start();
    g.frontEnd.type("FL");
    g.frontEnd.type(pc::Key::extended(pc::scan::kDown));
    // The check sits between the arrow and Enter, while the list is still on the screen; Enter
    // then loads the file under the bar, whose two values 4 and 5 give the count of 2.
    g.frontEnd.act([&](pc::Machine&) {
        std::string shown;
        for (int row = 1; row <= pc::TextScreen::kRows; ++row) shown += g.row(row) + "\n";
        EXPECT_NE(shown.find("SALES"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("NOTES"), std::string::npos) << shown;
    });
    g.frontEnd.type("\r");

    EXPECT_FALSE(g.runLoop());

    const DataMemory& y = g.state->bank.memories[0];
    EXPECT_EQ(y.title, "Listed");
    EXPECT_EQ(y.count, 2);
    EXPECT_EQ(g.state->dataFileName, "SALES");
}

}  // namespace
}  // namespace kv
