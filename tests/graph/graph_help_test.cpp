// The graphing program's help command: its topics, the notes each opens, and the graph put
// back afterwards.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

// Compared with a whole screen row in notesShown, so it must match the program's wording to the
// letter; otherwise notes that did open would count as not shown.
constexpr char kEndQuestion[] = "Press <Esc> for main menu or R to restart these help notes:";

// Gives each notes file a first row made of its own stem, so the top row of a kept screen tells
// which file was opened.
struct HelpGraph : test::StartedGraph {
    explicit HelpGraph(pc::ScreenMode mode = pc::ScreenMode::kEga640) : StartedGraph(mode) {
        for (const char* stem : {"I", "A", "DRI", "P", "GP", "S"}) {
            // Binary mode keeps each "\r\n" as written. The stream is a temporary, so the file is
            // closed before the next one is made.
            std::ofstream(folder.path() / (std::string(stem) + ".KVH"), std::ios::binary)
                << stem << " notes\r\n body\r\n";
        }
        frontEnd.keepsScreens = true;
    }

    // The first rows of the notes at each end question.
    std::vector<std::string> notesShown() const {
        std::vector<std::string> shown;
        // These rows count from 0, so rows[24] is the bottom row that g.row(25) names elsewhere.
        for (const test::WaitingScreen& screen : frontEnd.screens)
            if (screen.rows[24] == kEndQuestion) shown.push_back(screen.rows[0]);
        return shown;
    }
};

TEST(GraphHelpTest, EachTopicKeyOpensItsNotes) {
    struct Case {
        const char* keys;
        const char* notes;
    };
    // Two keys lead to the same introduction, and D opens a stem longer than its key: "DRI", not
    // "D".
    for (const Case& c : {Case{"=", "I notes"}, Case{"I", "I notes"}, Case{"A", "A notes"},
                          Case{"D", "DRI notes"}, Case{"P", "P notes"}, Case{"S", "S notes"}}) {
        HelpGraph g;
        g.start();
        g.frontEnd.type(std::string("=H") + c.keys + "\x1b");
        EXPECT_FALSE(g.runLoop());
        EXPECT_EQ(g.notesShown(), std::vector<std::string>{c.notes}) << c.keys;
        EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << c.keys;
    }
}

TEST(GraphHelpTest, ThePlotterNotesAreOfferedInPlaceOfPrintOnlyAfterThemselves) {
    HelpGraph g;
    g.start();
    g.graph.lastHelpStem = "GP";
    g.frontEnd.type("=H");
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(g.row(1),
                  "[HELP] Introduction  Alter  Draw  File  Graph  Key  Memory  Plotr  "
                  "Statistics");
    });
    // The first P answers the "=H" already typed. Each Esc leaves the notes, and the two later
    // rounds show that GP stays on offer after its own notes were the last ones read.
    g.frontEnd.type("P\x1b=HP\x1b=HP\x1b");
    EXPECT_FALSE(g.runLoop());
    EXPECT_EQ(g.notesShown(), (std::vector<std::string>{"GP notes", "GP notes", "GP notes"}));
    g.graph.lastHelpStem = "P";
    g.frontEnd.type("=HP\x1b");
    EXPECT_FALSE(g.runLoop());
    // Screens pile up over both runs of the loop, so the last entry is the one this run added.
    EXPECT_EQ(g.notesShown().back(), "P notes");
}

TEST(GraphHelpTest, LeavingTheNotesPutsTheGraphBack) {
    for (const pc::ScreenMode mode : {pc::ScreenMode::kEga640, pc::ScreenMode::kCga320}) {
        HelpGraph g(mode);
        g.start();
        g.machine.graphics.filledBox(200, 100, 209, 104, 2);
        g.frontEnd.type("=HA");
        // The pixel lies inside the box drawn above. Reading 0 here proves that the notes replaced
        // the graph; without it, the 2 at the end could mean that nothing was ever covered.
        g.frontEnd.act([&](pc::Machine& m) { EXPECT_EQ(m.display.pixel(205, 102), 0); });
        g.frontEnd.type("\x1b");
        EXPECT_FALSE(g.runLoop());
        EXPECT_EQ(g.machine.display.mode(), mode);
        EXPECT_EQ(g.machine.display.pixel(205, 102), 2);
    }
}

TEST(GraphHelpTest, AMissingTopicIsReportedAndTheGraphComesBack) {
    HelpGraph g;
    g.start();
    g.machine.graphics.filledBox(200, 100, 209, 104, 2);
    // K has no notes in this folder; "\" is no topic at all, never a file name.
    g.frontEnd.type("=HK");
    g.frontEnd.act([&](pc::Machine&) { EXPECT_EQ(g.row(25), "Help file not found. Press <Ent>"); });
    // The first Enter answers the report for K and the last one the report for "\", which is why
    // the tone is counted twice below.
    g.frontEnd.type("\r=H\\\r");
    EXPECT_FALSE(g.runLoop());
    const auto tones = g.tonesSinceStart();
    EXPECT_EQ(std::count(tones.begin(), tones.end(), test::FakeFrontEnd::Sounded{3000, 0.3}), 2);
    EXPECT_EQ(g.machine.display.pixel(205, 102), 2);
    EXPECT_TRUE(test::showsMainPrompt(g.row(1)));
}

TEST(GraphHelpTest, WithDataOnDriveBTheHelpDiskIsAskedForUntilItIsThere) {
    HelpGraph g;
    g.state->dataDrive = "B:";
    // Taking away the introduction's file is enough to bring the request, which comes before any
    // topic is chosen. It is put back while the request waits, so the Enter typed next finds it.
    std::filesystem::rename(g.folder.path() / "I.KVH", g.folder.path() / "I.OLD");
    g.start();
    g.frontEnd.type("=H");
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(g.row(1), "Put the help disk in drive B: and press <Ent>");
        std::filesystem::rename(g.folder.path() / "I.OLD", g.folder.path() / "I.KVH");
    });
    g.frontEnd.type("\rI\x1b");
    EXPECT_FALSE(g.runLoop());
    EXPECT_EQ(g.notesShown(), std::vector<std::string>{"I notes"});
    // Esc at the request leaves the command instead of asking for ever.
    std::filesystem::remove(g.folder.path() / "I.KVH");
    g.frontEnd.type("=H\x1b");
    EXPECT_FALSE(g.runLoop());
    EXPECT_TRUE(test::showsMainPrompt(g.row(1)));
}

}  // namespace
}  // namespace kv
