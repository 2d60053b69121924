// Quitting the graphing program: the question, the settings file, the end of the run.
#include <gtest/gtest.h>

#include "graph/program_switch.h"
#include "shared/program/settings_file.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::GraphRig;

// These tests quit the graphing program by its different keys and check what is left behind: the
// result of the run, the switch code and the settings file TFR.KVZ. Most go through the rig's
// run(), which gives true when the program ends and false when it still waits after the last key.
// The test of the save question calls quitSequence itself on a session it has prepared. The helper
// here splits the file's record at each comma, even inside quotes, and gives one empty item for an
// empty record.
std::vector<std::string> itemsOf(const std::string& record) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t comma; (comma = record.find(',', start)) != std::string::npos;
         start = comma + 1) {
        items.push_back(record.substr(start, comma - start));
    }
    items.push_back(record.substr(start));
    return items;
}

TEST(GraphQuitTest, QThenYAsksOnlyToConfirmAndWritesTheThirtyItems) {
    GraphRig rig;
    test::returningBlock(*rig.state);
    rig.state->dataDrive = "B:";
    rig.frontEnd.type("qy");

    EXPECT_TRUE(rig.run());

    // Two prompts and no more: with unchanged memories the question about saving is not asked.
    ASSERT_EQ(rig.frontEnd.prompts.size(), 2U);
    EXPECT_TRUE(test::showsMainPrompt(rig.frontEnd.prompts[0]));
    EXPECT_EQ(rig.frontEnd.prompts[1], "[QUIT] Enter Y to confirm:");
    const std::string file = rig.folder.read("TFR.KVZ");
    // Has to hold before the line end is cut off, since size() - 2 would wrap round on a shorter
    // file.
    ASSERT_TRUE(file.ends_with("\r\n")) << file;
    const std::vector<std::string> items = itemsOf(file.substr(0, file.size() - 2));
    ASSERT_EQ(items.size(), 30U) << file;
    // Numbers are written bare and texts in quotes; the drive and the heading are the ones set in
    // the block.
    EXPECT_EQ(items[0], "0");
    EXPECT_EQ(items[2], "639");
    EXPECT_EQ(items[3], "80");
    EXPECT_EQ(items[5], "\"B:\"");
    EXPECT_EQ(items[20], "\"Sales\"");
    EXPECT_EQ(rig.state->switchCode, switch_code::kBare);
    EXPECT_EQ(rig.row(1), "") << "the screen is cleared";
}

TEST(GraphQuitTest, OnEgaTheFileHolds639And80EvenInThe320Mode) {
    GraphRig rig;
    SharedState& s = *rig.state;
    test::returningBlock(s);
    // The block asks for the 320 mode with 319 and 40, and the display does end up in it, yet the
    // file must not take over these two values.
    s.screenMaxX = 319;
    s.textColumns = 40;
    s.screenMode = 1;
    rig.frontEnd.type("QY");

    EXPECT_TRUE(rig.run());

    EXPECT_EQ(rig.machine.display.mode(), pc::ScreenMode::kCga320);
    EXPECT_TRUE(rig.folder.read("TFR.KVZ").starts_with("0,0,639,80,"))
        << rig.folder.read("TFR.KVZ");
}

TEST(GraphQuitTest, EscAndTheFunctionCommandQuitToo) {
    // Esc at the main prompt stands for Q and still needs the Y. The Y is no hex digit, so it ends
    // the \x1b escape and is a key of its own.
    for (const char* keys : {"\x1bY", "=QY", "=qy"}) {
        GraphRig rig;
        test::returningBlock(*rig.state);
        rig.frontEnd.type(keys);
        EXPECT_TRUE(rig.run()) << keys;
        EXPECT_TRUE(std::filesystem::exists(rig.folder / "TFR.KVZ")) << keys;
    }
}

TEST(GraphQuitTest, AnyAnswerButYGoesBackToTheMainPrompt) {
    for (const char* keys : {"QN", "Q\r", "Q\x1b"}) {
        GraphRig rig;
        test::returningBlock(*rig.state);
        rig.frontEnd.type(keys);

        EXPECT_FALSE(rig.run()) << keys;

        EXPECT_TRUE(test::showsMainPrompt(rig.row(1))) << keys;
        EXPECT_FALSE(std::filesystem::exists(rig.folder / "TFR.KVZ")) << keys;
        // Still the code the block came with; a completed quit would have set kBare.
        EXPECT_EQ(rig.state->switchCode, switch_code::kNormal);
    }
}

TEST(GraphQuitTest, ChangedMemoriesAreOfferedForSavingFirst) {
    struct Case {
        const char* answer;
        bool saved;
    };
    for (const Case c : {Case{"N", false}, Case{"Y", true}, Case{"\r", true}}) {
        GraphRig rig;
        test::returningBlock(*rig.state);
        // The session is built here and not by run(), so that the test can set the changed mark
        // and put its own function in place of the saving.
        GraphSession graph(rig.machine, *rig.state, rig.host);
        ASSERT_TRUE(startGraph(graph));
        graph.memoriesChanged = true;
        bool saved = false;
        graph.saveMemories = [&](GraphSession&) { saved = true; };
        // The first Y confirms the quit and the second key answers the save question, where Enter
        // counts as yes.
        rig.frontEnd.type(std::string("Y") + c.answer);

        EXPECT_TRUE(quitSequence(graph));

        EXPECT_EQ(rig.frontEnd.prompts.back(), "Save memory to disk? N or Y:");
        EXPECT_EQ(saved, c.saved) << c.answer;
    }
}

TEST(GraphQuitTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    GraphRig rig;
    test::returningBlock(*rig.state);
    rig.frontEnd.type("Q");
    // The folder goes only after the program has started and asked its question, so it is the
    // writing of the settings that fails.
    rig.frontEnd.act([&](pc::Machine&) { std::filesystem::remove_all(rig.folder.path()); });
    rig.frontEnd.type("Y");
    rig.frontEnd.act(
        [&](pc::Machine&) { EXPECT_EQ(rig.row(25), "Err76 Check disk. Press <Ent>"); });
    rig.frontEnd.type("\r");

    EXPECT_FALSE(rig.run());

    EXPECT_EQ(rig.state->switchCode, switch_code::kNormal);
    EXPECT_TRUE(test::showsMainPrompt(rig.row(1)));
}

}  // namespace
}  // namespace kv
