// The help viewer: pages, pauses, section skipping, the end question and missing notes.
#include "shared/help/help_viewer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/scripted_machine.h"

namespace kv {
namespace {

// The three prompts differ and fill the bottom row alone, so asking() can tell the viewer's
// questions apart by comparing the whole row.
constexpr char kPause[] = "PAUSE";
constexpr char kHeadingAsk[] = "HEADING";
constexpr char kEnd[] = "END";

HelpStyle testStyle() {
    HelpStyle style;
    style.pausePrompt = kPause;
    style.headingPrompt = kHeadingAsk;
    style.endPrompt = kEnd;
    style.notFound = "Help file not found. Press <Ent>";
    return style;
}

// " line 1" ... " line n": body lines only.
std::vector<std::string> bodyLines(int first, int last) {
    std::vector<std::string> lines;
    // The leading blank makes this a body line; text that starts in the first column is a heading
    // to the viewer.
    for (int i = first; i <= last; ++i) lines.push_back(" line " + std::to_string(i));
    return lines;
}

struct HelpRig : test::ScriptedMachine {
    explicit HelpRig(pc::ScreenMode mode = pc::ScreenMode::kEga640) : ScriptedMachine(mode) {
        // The front end has to keep the screen of each wait, or asking() would have nothing to
        // search.
        frontEnd.keepsScreens = true;
    }

    void writeNotes(const std::filesystem::path& file, const std::vector<std::string>& lines) {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps CR LF as written; text mode on Windows would turn it into CR CR LF.
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
    }
    void notes(const std::vector<std::string>& lines) {
        writeNotes(folder.path() / "I.KVH", lines);
    }

    // The topic "I" is the stem of the I.KVH that notes() writes, so a test calls notes() first.
    // The result is true when notes were shown and false when none were found.
    bool show() { return showHelpNotes(machine, "", "I", testStyle()); }

    // The screens of the waits that asked `question` on the bottom row.  A check between
    // two keys is a wait of its own, so the screen it looked at comes twice.
    std::vector<test::WaitingScreen> asking(const std::string& question) const {
        std::vector<test::WaitingScreen> found;
        // The kept rows count from 0, so index 24 is the bottom row that row(25) reads on the live
        // screen.
        for (const test::WaitingScreen& screen : frontEnd.screens)
            if (screen.rows[24] == question) found.push_back(screen);
        return found;
    }

    // The colours lit in a text row of the screen as it is now.
    std::set<int> coloursOfRow(int row) const {
        std::set<int> colours;
        const int height = machine.text.cellHeight();
        // Rows count from 1 here: with cells 14 pixels high, row 2 would cover y 14 to 27. Colour
        // 0 is left out as the background.
        for (int y = (row - 1) * height; y < row * height; ++y)
            for (int x = 0; x < machine.display.width(); ++x)
                if (const int c = machine.display.pixel(x, y); c > 0) colours.insert(c);
        return colours;
    }
};

TEST(HelpViewer, AHeadingOnTheFirstLineShowsInTheHeadingColourAndBodyLinesInTheirs) {
    HelpRig rig;
    rig.notes({"Introduction", " the body", "", " more body"});
    std::set<int> headingColours, bodyColours;
    // Queued before the Esc, so it runs while the viewer waits at the end question and the notes
    // are still on the screen.
    rig.frontEnd.act([&](pc::Machine&) {
        headingColours = rig.coloursOfRow(1);
        bodyColours = rig.coloursOfRow(2);
    });
    rig.frontEnd.type("\x1b");
    EXPECT_TRUE(rig.show());
    EXPECT_EQ(headingColours, std::set<int>{11});
    EXPECT_EQ(bodyColours, std::set<int>{15});
    const auto atEnd = rig.asking(kEnd);
    ASSERT_EQ(atEnd.size(), 2U);  // the check's wait and the key's
    EXPECT_EQ(atEnd[0].rows[0], "Introduction");
    EXPECT_EQ(atEnd[0].rows[3], " more body");
    EXPECT_EQ(rig.frontEnd.tones, (std::vector<test::FakeFrontEnd::Sounded>{{4000, 0.5}}));
    // The question is wiped from the bottom row when the viewer leaves.
    EXPECT_EQ(rig.row(25), "");
}

TEST(HelpViewer, BodyOnlyNotesPauseAfterAFullPageThenAfterEveryHalfPage) {
    HelpRig rig;
    rig.notes(bodyLines(1, 40));
    rig.frontEnd.type("  \x1b");
    EXPECT_TRUE(rig.show());
    const auto pauses = rig.asking(kPause);
    ASSERT_EQ(pauses.size(), 2U);
    EXPECT_EQ(pauses[0].rows[0], " line 1");
    EXPECT_EQ(pauses[0].rows[23], " line 24");
    // Twelve more lines scroll in at the bottom; none is lost.
    EXPECT_EQ(pauses[1].rows[0], " line 13");
    EXPECT_EQ(pauses[1].rows[23], " line 36");
    const auto atEnd = rig.asking(kEnd);
    ASSERT_EQ(atEnd.size(), 1U);
    EXPECT_EQ(atEnd[0].rows[23], " line 40");
}

TEST(HelpViewer, SkippingWithNoFurtherHeadingGoesStraightToTheEndQuestion) {
    HelpRig rig;
    rig.notes(bodyLines(1, 30));
    rig.frontEnd.type("S\x1b");
    EXPECT_TRUE(rig.show());
    const auto atEnd = rig.asking(kEnd);
    ASSERT_EQ(atEnd.size(), 1U);
    EXPECT_EQ(atEnd[0].rows[23], " line 24");
    EXPECT_TRUE(rig.asking(kHeadingAsk).empty());
}

TEST(HelpViewer, SkippingStopsAtTheNextHeadingAndShowsItsDetailsOnRequest) {
    HelpRig rig;
    std::vector<std::string> lines = {"First"};
    // The first page holds "First" and 23 body lines; the S answers the pause below them and
    // passes over the other 7.
    for (const std::string& line : bodyLines(1, 30)) lines.push_back(line);
    lines.insert(lines.end(), {"Second", " second's body", "Third", " third's body"});
    rig.notes(lines);
    std::set<int> skippedHeadingColours;
    rig.frontEnd.type("S");
    rig.frontEnd.act([&](pc::Machine&) { skippedHeadingColours = rig.coloursOfRow(1); });
    // D shows the section, and the notes then run on: "Third" gets no question of its own, and Esc
    // answers the end question.
    rig.frontEnd.type("D\x1b");
    EXPECT_TRUE(rig.show());
    const auto headings = rig.asking(kHeadingAsk);
    ASSERT_EQ(headings.size(), 2U);  // the check's wait and the key's
    EXPECT_EQ(headings[0].rows[0], "Second");
    // Skipping starts a new page, with the heading alone at its top.
    EXPECT_EQ(headings[0].rows[1], "");
    // A heading reached by skipping is lit in 15, the colour of body lines, and not in the 11 of a
    // heading met while reading on.
    EXPECT_EQ(skippedHeadingColours, std::set<int>{15});
    const auto atEnd = rig.asking(kEnd);
    ASSERT_EQ(atEnd.size(), 1U);
    EXPECT_EQ(atEnd[0].rows[0], "Second");
    EXPECT_EQ(atEnd[0].rows[1], " second's body");
    EXPECT_EQ(atEnd[0].rows[2], "Third");
}

TEST(HelpViewer, SkipAtAHeadingPassesOverItsSectionToTheNext) {
    HelpRig rig;
    std::vector<std::string> lines = bodyLines(1, 24);
    lines.insert(lines.end(), {"Second", " second's body", "Third", " third's body"});
    rig.notes(lines);
    // The first S answers the pause after the 24 lines, the second passes over "Second", D opens
    // "Third" and Esc ends the notes.
    rig.frontEnd.type("SSD\x1b");
    EXPECT_TRUE(rig.show());
    const auto headings = rig.asking(kHeadingAsk);
    // One screen for each heading here, since no check is queued between the keys.
    ASSERT_EQ(headings.size(), 2U);
    EXPECT_EQ(headings[1].rows[0], "Third");
    const auto atEnd = rig.asking(kEnd);
    ASSERT_EQ(atEnd.size(), 1U);
    EXPECT_EQ(atEnd[0].rows[1], " third's body");
}

TEST(HelpViewer, RestartsFromTheFirstLineWhereAsked) {
    struct Case {
        const char* keys;
        // How often the end question is asked: once for the first reading and once more for a
        // restart.
        std::size_t endQuestions;
    };
    // R or Enter at the end start again; R at a pause or at a heading does too.
    for (const Case& c : {Case{"R\x1b", 2}, Case{"\rX", 2}, Case{"\x1b", 1}}) {
        // A new rig for each case, because the kept screens add up and would spoil the count.
        HelpRig rig;
        rig.notes({"Introduction", " body"});
        rig.frontEnd.type(c.keys);
        EXPECT_TRUE(rig.show()) << c.keys;
        const auto atEnd = rig.asking(kEnd);
        ASSERT_EQ(atEnd.size(), c.endQuestions) << c.keys;
        EXPECT_EQ(atEnd.back().rows[0], "Introduction") << c.keys;
    }
    HelpRig rig;
    std::vector<std::string> lines = bodyLines(1, 24);
    lines.insert(lines.end(), {"Second", " body"});
    rig.notes(lines);
    // R at the first pause starts again, S at the second goes on to "Second", R there starts
    // again, and Esc leaves at the third pause. The end question is therefore not reached.
    rig.frontEnd.type("RSR\x1b");
    EXPECT_TRUE(rig.show());
    EXPECT_EQ(rig.asking(kPause).size(), 3U);
    EXPECT_EQ(rig.asking(kHeadingAsk).size(), 1U);
    EXPECT_TRUE(rig.asking(kEnd).empty());
}

TEST(HelpViewer, MissingNotesAreReportedUntilAKeyComes) {
    HelpRig rig;
    // The key line is switched on first so that the check below can tell that the viewer took it
    // away.
    rig.machine.text.showKeyLine(rig.machine.keyboard.functionKeys());
    rig.frontEnd.type("\r");
    EXPECT_FALSE(rig.show());
    EXPECT_EQ(rig.frontEnd.tones, (std::vector<test::FakeFrontEnd::Sounded>{{3000, 0.3}}));
    // A single wait, for the key that answers the report; no page was shown.
    ASSERT_EQ(rig.frontEnd.screens.size(), 1U);
    EXPECT_EQ(rig.frontEnd.screens[0].rows[24], "Help file not found. Press <Ent>");
    EXPECT_FALSE(rig.machine.text.keyLineOn());
    EXPECT_EQ(rig.row(25), "");
}

TEST(HelpViewer, OnCgaTheNotesAreReadInEightyColumnsAndTheModeIsSelectedAgain) {
    HelpRig rig(pc::ScreenMode::kCga320);
    // The heading has 69 characters: too long for one row of 40 columns, but it fits one of 80.
    rig.notes({"Introduction with a line longer than forty columns of the narrow mode"});
    rig.frontEnd.type("\x1b");
    EXPECT_TRUE(rig.show());
    const auto atEnd = rig.asking(kEnd);
    ASSERT_EQ(atEnd.size(), 1U);
    EXPECT_EQ(atEnd[0].mode, pc::ScreenMode::kCga640);
    EXPECT_EQ(atEnd[0].rows[0],
              "Introduction with a line longer than forty columns of the narrow mode");
    // The mode in use before the call has to be back, or the caller would go on drawing in the
    // wrong one.
    EXPECT_EQ(rig.machine.display.mode(), pc::ScreenMode::kCga320);
}

TEST(HelpFile, TheUsersCopyWinsOverTheShippedOneAndATopicIsNeverAPath) {
    test::TempFolder shipped;
    pc::MachineConfig config = test::ScriptedMachine::config(pc::ScreenMode::kEga640, {});
    HelpRig rig;
    config.directory = rig.folder.path();
    config.shippedFolder = shipped.path();
    // The shipped folder is given through the config, so a second machine is built here on the
    // rig's folder and front end.
    pc::Machine machine(config, rig.frontEnd);
    rig.writeNotes(shipped.path() / "help" / "I.KVH", {"shipped"});
    rig.writeNotes(shipped.path() / "help" / "GP.KVH", {"shipped"});
    // The small letters are deliberate: the topic "GP" has to find this file whatever its case.
    rig.writeNotes(rig.folder.path() / "gp.kvh", {"the user's"});
    // This file does exist, so the refusal of "SUB/X" below comes from the form of the topic and
    // not from a missing file.
    rig.writeNotes(rig.folder.path() / "sub" / "X.KVH", {"elsewhere"});
    EXPECT_EQ(findHelpFile(machine, "", "I"), shipped.path() / "help" / "I.KVH");
    EXPECT_EQ(findHelpFile(machine, "", "GP"), rig.folder.path() / "gp.kvh");
    for (const char* notAStem : {"", "SUB\\X", "SUB/X", "*", "..", "C:I"})
        EXPECT_EQ(findHelpFile(machine, "", notAStem), std::nullopt) << notAStem;
    // A proper stem, but neither folder has a file for it.
    EXPECT_EQ(findHelpFile(machine, "", "K"), std::nullopt);
}

}  // namespace
}  // namespace kv
