// The graphing program's input: macros playing and recording, the file-name prompt with its
// file selector, the default-drive dialogue and the file-not-found report.
#include <gtest/gtest.h>

#include "graph/data_drive.h"
#include "graph/error_report.h"
#include "graph/graph_input.h"
#include "pc/core/dos_error.h"
#include "pc/input/key.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::StartedGraph;
using Sounded = test::FakeFrontEnd::Sounded;

// A macro playing `text` from its beginning.
void play(StartedGraph& g, std::string text) {
    // Sets the playing state directly, with no macro file read. The tests call it after start()
    // and before runLoop().
    g.state->macroText = std::move(text);
    g.state->macroPosition = 0;
    g.state->macroPlaying = 1;
}

TEST(GraphInputTest, EveryKeyAndLineGoesThroughTheProgramInput) {
    StartedGraph g;
    // A file that exists, so no not-found report waits for a key of its own.
    g.folder.write("SALES.KVD", "1,90,1,12\r\nSales\r\n\r\n5\r\nMonths\r\n");
    g.start();
    g.state->settingNumbers[number_setting::kMacroRecording] = 1;
    g.frontEnd.type("FLSALES\r=K");

    EXPECT_FALSE(g.runLoop());

    // Single keys are recorded as they are, while a typed line is put between semicolons and
    // closes its line: FL, then ";SALES;" with "\r\n", then =K.
    EXPECT_EQ(g.state->macroText, "FL;SALES;\r\n=K");
}

TEST(GraphInputTest, APlayingMacroAnswersInsteadOfTheUser) {
    StartedGraph g;
    g.start();
    // A, Y and T are single keys and the text between the semicolons answers the title prompt. The
    // macro is then used up, so the V typed below is read at the main prompt.
    play(g, "AYT;Pounds sterling;");
    g.frontEnd.type("V");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.frontEnd.prompts.back(), "V2.9  8-March-1990 <Ent>")
        << "the user's key comes after the macro's";
    for (const std::string& prompt : g.frontEnd.prompts) {
        EXPECT_FALSE(prompt.starts_with("[Alter")) << "a played menu is not shown: " << prompt;
    }
    EXPECT_TRUE(g.state->macroText.empty()) << "the macro gave the title line too";
}

TEST(GraphInputTest, AMacroThatEndsAbandonsTheCommand) {
    StartedGraph g;
    g.state->settingNumbers[number_setting::kMacroRecording] = 1;
    g.start();
    // G alone leaves its command waiting for another key, and the macro has none left. The
    // recording switched on above must be off afterwards as well.
    play(g, "G");

    EXPECT_FALSE(g.runLoop());

    EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << g.row(1);
    EXPECT_EQ(g.state->settingNumbers[number_setting::kMacroRecording], 0);
}

// A blank from a macro is no command, like the pause mark: an undo after it finds the screen
// kept before the last command.
TEST(GraphInputTest, ABlankAtTheMainPromptKeepsNoScreen) {
    StartedGraph g;
    g.start();
    g.machine.display.setPixel(200, 100, 1);
    // The blank is the answer the user types at the macro's "}" prompt, after the graph has
    // changed since the last command.
    play(g, "=B}X");
    // Runs while the "}" prompt waits, so this pixel is newer than the screen kept for =B. Had the
    // blank kept a screen of its own, =U would bring back one with 208 already set to 2.
    g.frontEnd.act([&](pc::Machine& machine) { machine.display.setPixel(208, 100, 2); });
    g.frontEnd.type(" \r=U");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.machine.display.pixel(200, 100), 1);
    EXPECT_EQ(g.machine.display.pixel(208, 100), 0);
}

class FileNamePromptTest : public ::testing::Test {
protected:
    // Two files match the KVD asked for and one does not. The coloured pixel stands for the graph,
    // which a listing covers and has to put back.
    FileNamePromptTest() {
        g.folder.write("SALES.KVD", "");
        g.folder.write("COSTS.KVD", "");
        g.folder.write("NOTES.KVT", "");
        g.start();
        g.machine.display.setPixel(300, 200, 5);
    }

    // Calls the prompt directly, without the command loop, so the keys that finish it must be
    // queued before this is called.
    std::string ask() { return askFileName(g.graph, "[Load]", "KVD"); }

    StartedGraph g;
};

TEST_F(FileNamePromptTest, ShowsEntry34AndTheTitleAndReadsTheName) {
    g.frontEnd.type("b:sales\r");
    // The name comes back just as typed, with its drive and lower case kept and no extension
    // added.
    EXPECT_EQ(ask(), "b:sales");
    EXPECT_EQ(g.frontEnd.prompts.back(), "Enter file name [Load]b:sales");
}

TEST_F(FileNamePromptTest, AnArrowKeyListsTheFilesAndEnterTakesTheOneUnderTheBar) {
    g.frontEnd.type(pc::Key::extended(pc::scan::kDown));
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_NE(g.machine.text.rowText(1).find("SALES"), std::string::npos)
            << "the listing shows the data files";
    });
    g.frontEnd.type("\r");

    // COSTS.KVD is under the bar although SALES.KVD was written first. A name taken from the
    // listing carries its extension, unlike a typed one.
    EXPECT_EQ(ask(), "COSTS.KVD");
    EXPECT_EQ(g.machine.display.pixel(300, 200), 5) << "the graph is back";
}

TEST_F(FileNamePromptTest, EscInTheListingGoesBackToThePromptWithTheTextTyped) {
    g.frontEnd.type("SA");
    g.frontEnd.type(pc::Key::extended(pc::scan::kRight));
    g.frontEnd.type(pc::Key::character(pc::kEsc));
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(g.row(1), "Enter file name [Load]SA");
        EXPECT_EQ(g.machine.display.pixel(300, 200), 5);
    });
    g.frontEnd.type("LES\r");

    // "SA" survived the listing, so "LES" completes it instead of starting a new name.
    EXPECT_EQ(ask(), "SALES");
}

TEST_F(FileNamePromptTest, AMemoryNameIsTakenWithoutAListing) {
    g.frontEnd.type("3");
    g.frontEnd.type(pc::Key::extended(pc::scan::kDown));

    // No Enter is queued: with a memory number typed, the arrow key itself ends the prompt.
    EXPECT_EQ(ask(), "3");
}

// Esc at a typed-line prompt leaves its command, whichever reader the prompt has: nothing is
// written, a recording is dropped, and the loop goes on with the next key.
TEST(GraphInputTest, EscAtATypedLineLeavesTheCommand) {
    struct Case {
        const char* keys;
        const char* notWritten;  // nullptr: the command writes no file
    };
    // The last case starts a recording with RC first, so the checks on the recording flag and the
    // macro text have something to catch there.
    for (const Case c : {Case{"FSNEW", "NEW.KVD"}, Case{"=SPIC", "PIC.GEB"},
                         Case{"=F\\DATA", nullptr}, Case{"RCFSNEW", "NEW.KVD"}}) {
        StartedGraph g;
        g.start();
        const std::string drive = g.state->dataDrive;
        g.frontEnd.type(c.keys);
        g.frontEnd.type(pc::Key::character(pc::kEsc));
        // If Esc had not left the prompt, this V would be taken as part of the line; the version
        // prompt shows that it was read as a command.
        g.frontEnd.type("V");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.row(1), "V2.9  8-March-1990 <Ent>") << c.keys;
        // A null name must not reach the path operator, so commands that write no file skip this
        // check.
        if (c.notWritten) {
            EXPECT_FALSE(std::filesystem::exists(g.folder / c.notWritten)) << c.keys;
        }
        EXPECT_EQ(g.state->dataDrive, drive) << c.keys;
        EXPECT_EQ(g.state->settingNumbers[number_setting::kMacroRecording], 0) << c.keys;
        EXPECT_EQ(g.state->macroText, "") << c.keys;
    }
}

TEST(GraphDefaultDriveTest, TheKeyTypedSetsTheDrive) {
    struct Case {
        const char* before;
        const char* keys;
        const char* after;
        bool beeped;
    };
    // A letter needs no Enter and is stored in upper case; Enter alone keeps the drive. "5" beeps
    // and gives "C:". A typed folder gains a closing backslash and replaces the old folder but not
    // the drive: "C:\OLD\" with "\NEW" becomes "C:\NEW\".
    for (const Case c :
         {Case{"A:", "b", "B:", false}, Case{"A:", "Z", "Z:", false}, Case{"B:", "\r", "B:", false},
          Case{"A:", "5", "C:", true}, Case{"B:", "\\DATA\\2024\r", "B:\\DATA\\2024\\", false},
          Case{"C:\\OLD\\", "\\NEW\r", "C:\\NEW\\", false}}) {
        StartedGraph g;
        g.state->dataDrive = c.before;
        g.start();
        g.frontEnd.type(c.keys);

        askDefaultDrive(g.graph);

        // The first prompt is checked because typing a backslash goes on to a second input for the
        // folder.
        EXPECT_EQ(g.frontEnd.prompts.front(),
                  std::string("[Default Drive] Enter A-Z or \\[") + c.before + "]");
        EXPECT_EQ(g.state->dataDrive, c.after) << c.keys;
        EXPECT_EQ(!g.tonesSinceStart().empty(), c.beeped) << c.keys;
    }
}

TEST(GraphDefaultDriveTest, TheFolderIsTypedAfterABackslashInColumn39) {
    StartedGraph g;
    g.state->dataDrive = "B:";
    g.start();
    g.frontEnd.type("\\");
    g.frontEnd.act(
        [&](pc::Machine&) { EXPECT_EQ(g.row(1), "[Default Drive] Enter A-Z or \\[B:]    \\"); });
    // The folder line has to be finished with Enter, or askDefaultDrive would still be waiting for
    // input.
    g.frontEnd.type("X\r");

    askDefaultDrive(g.graph);
}

TEST(GraphFileNotFoundTest, AMissingFileIsReportedByName) {
    struct Case {
        int number;
        bool reported;
    };
    // The error number alone decides, since the operation and the name are the same in all five
    // cases.
    for (const Case c :
         {Case{53, true}, Case{52, true}, Case{64, true}, Case{62, false}, Case{76, false}}) {
        StartedGraph g;
        g.start();
        g.frontEnd.act([&](pc::Machine&) {
            EXPECT_EQ(g.row(25), "B:SALES.KVD not found by GRAPH. Press <Ent>");
        });
        g.frontEnd.type("\r");

        EXPECT_EQ(reportFileNotFound(g.graph, pc::DosError(c.number, "OPEN"), "B:SALES.KVD"),
                  c.reported)
            << c.number;

        // The two tones belong to the report, so the numbers that return false must leave the list
        // empty.
        const std::vector<Sounded> reportTones{{4000, 0.1}, {1000, 0.2}};
        EXPECT_EQ(g.tonesSinceStart(), c.reported ? reportTones : std::vector<Sounded>{})
            << c.number;
        // Holds in both outcomes: a report is wiped from the bottom row once answered, and an
        // error not reported here writes nothing there.
        EXPECT_EQ(g.row(25), "");
    }
}

}  // namespace
}  // namespace kv
