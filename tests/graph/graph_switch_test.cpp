// Switching from the graphing program to the others.
#include <gtest/gtest.h>

#include <functional>

#include "graph/program_switch.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::GraphRig;
using Sounded = test::FakeFrontEnd::Sounded;

// The graphing program started from a returning block, ready for a command.
class GraphSwitchTest : public ::testing::Test {
protected:
    // Each test gets a fresh fixture, and the graph is started here because the switches work on a
    // running session. A failed start is reported but does not stop the test body.
    GraphSwitchTest() {
        test::returningBlock(*rig.state);
        EXPECT_TRUE(startGraph(graph));
    }

    // Runs a switch and gives the name of the program it started.
    std::string started(const std::function<void(GraphSession&)>& command) {
        // A switch leaves the graphing program by throwing, so catching the exception here lets a
        // test look at the block and the screen just as the next program would find them.
        try {
            command(graph);
        } catch (const ProgramSwitch& programSwitch) {
            return programSwitch.next;
        }
        // Reached when the command returned normally, which means that no program was started and
        // control stayed with the graph.
        return "";
    }

    // The programs do nothing; a switch only needs to find the name in the registry. Tests that
    // leave this call out get the report of a missing program instead.
    void registerEverything() {
        for (const char* name : {"KVDRAW", "KVPIEBL", "KVPLOT", "KVFONTPR", "KVFILE", "KVTEXTED"}) {
            rig.registry.add(name, [](pc::Machine&, SharedState&, ProgramHost&) {});
        }
    }

    // `rig` has to stay above `graph`: members are built in the order they are declared, and the
    // session is built from the rig's machine, state and host.
    GraphRig rig;
    GraphSession graph{rig.machine, *rig.state, rig.host};
};

TEST_F(GraphSwitchTest, AMissingProgramIsReportedAndTheBlockKeepsAllButTheRequestFields) {
    // Starts from the block as it is after the start and changes just the fields a failed draw
    // switch may leave altered. The comparison of whole blocks below then catches a change to any
    // other field.
    SharedState expected = *rig.state;
    expected.drawColour = 15;
    expected.currentTitle = "Turnover";
    expected.currentUnits = "pounds";
    expected.pointCountWork = expected.pointCount;  // the chart program's default count
    // Queued before the switch and run while it waits for a key, the one moment when the message
    // is on row 25. The Enter queued next answers it, after which the row must be empty again.
    rig.frontEnd.act(
        [&](pc::Machine&) { EXPECT_EQ(rig.row(25), "KVDRAW program not found. Press <Ent>"); });
    rig.frontEnd.type("\r");
    // The start may have sounded tones of its own, so only those added after this count are
    // compared.
    const std::size_t tonesBefore = rig.frontEnd.tones.size();

    EXPECT_EQ(started(switchForDraw), "") << "control stays in the graphing program";

    EXPECT_TRUE(*rig.state == expected);
    EXPECT_EQ(rig.row(25), "");
    EXPECT_EQ(
        std::vector<Sounded>(rig.frontEnd.tones.begin() + tonesBefore, rig.frontEnd.tones.end()),
        (std::vector<Sounded>{{4000, 0.1}, {1000, 0.2}}));
}

// The request text is written before the program is looked for, so SETUP is still in the block
// after the failure.
TEST_F(GraphSwitchTest, AMissingPlotterDriverHasItsOwnReport) {
    rig.frontEnd.act(
        [&](pc::Machine&) { EXPECT_EQ(rig.row(25), "Plotter Driver not found. Press <Ent>"); });
    rig.frontEnd.type("\r");
    EXPECT_EQ(started(switchForPlotter), "");
    EXPECT_EQ(rig.state->subCommand, "SETUP");
}

// Two failed switches in a row, each answered with one Enter. A request left behind by either
// would change what a later command does.
TEST_F(GraphSwitchTest, AFailedScreenPrintLeavesNoPrintRequestForTheNextProgram) {
    rig.frontEnd.type("\r");
    started(switchForScreenPrint);
    EXPECT_EQ(rig.state->switchCode, switch_code::kNormal);
    rig.frontEnd.type("\r");
    started(switchForPieChart);
    // With a 1 left here the Draw command would start KVPIEBL, as the drawAfterPie row further
    // down shows.
    EXPECT_EQ(rig.state->pictureProgram, 0) << "the Draw command still starts the drawing program";
}

TEST_F(GraphSwitchTest, SavesTheSettingsAndHandsTheYMemoryToTheNextProgram) {
    registerEverything();
    // These changes are made in the session and in memory 0, not in the shared settings, so they
    // reach the next program only if the switch writes them back. Numbers may become texts on the
    // way: column 12 is stored as "12", and the shadow frame as -1.
    graph.frame.layout.frame = FrameType::kShadow;
    graph.frame.layout.xTitleColumn = 12;
    graph.settings.heading = "New heading";
    rig.state->bank.memories[0].count = 9;

    EXPECT_EQ(started(switchForDraw), "KVDRAW");

    const SharedState& s = *rig.state;
    EXPECT_EQ(s.originCode, origin_code::kFromGraph);
    EXPECT_EQ(s.currentTitle, "Turnover");
    EXPECT_EQ(s.currentUnits, "pounds");
    // The shared count follows memory 0, which was set to 9 after the start.
    EXPECT_EQ(s.pointCount, 9);
    EXPECT_EQ(s.settingTexts[text_setting::kXTitleColumn], "12");
    EXPECT_EQ(s.settingTexts[text_setting::kHeading], "New heading");
    EXPECT_EQ(s.settingNumbers[number_setting::kFrameType], -1);
    EXPECT_EQ(s.settingNumbers[number_setting::kXLabelPosition], 1);
}

// One switch and what it should leave: the program started, the text on row 1 and a check of the
// request fields particular to it.
struct SwitchRow {
    const char* name;
    std::function<void(GraphSession&)> command;
    const char* program;
    const char* banner;
    std::function<void(const SharedState&)> check;
};

TEST_F(GraphSwitchTest, EachSwitchStartsItsProgramWithItsRequestAndBanner) {
    registerEverything();
    const std::vector<SwitchRow> rows{
        {"draw", switchForDraw, "KVDRAW", "Loading  [DRAW]",
         [](const SharedState& s) { EXPECT_EQ(s.drawColour, 15); }},
        {"pie", switchForPieChart, "KVPIEBL", "Loading  [Graph Piechart]",
         [](const SharedState& s) { EXPECT_EQ(s.pictureProgram, 1); }},
        {"drawAfterPie",
         [](GraphSession& g) {
             // With the pie chart's mark set, Draw goes to KVPIEBL in place of KVDRAW but still
             // shows the drawing banner.
             g.state.pictureProgram = 1;
             switchForDraw(g);
         },
         "KVPIEBL", "Loading  [DRAW]", [](const SharedState&) {}},
        {"blocks", [](GraphSession& g) { switchForBlockChart(g, 0, 3); }, "KVPIEBL", "",
         [](const SharedState& s) {
             // The call passes 0 and 3, and the block carries 1 and 3 to the chart program.
             EXPECT_EQ(s.blockMemories, 1);
             EXPECT_EQ(s.blockChart, 3);
             EXPECT_EQ(s.firstYear, 90);
         }},
        {"plotter", switchForPlotter, "KVPLOT", "Loading  [GRAPH Plotter driver]",
         [](const SharedState& s) { EXPECT_EQ(s.subCommand, "SETUP"); }},
        {"print", switchForScreenPrint, "KVFONTPR", "Loading [Print]",
         [](const SharedState& s) {
             EXPECT_EQ(s.switchCode, switch_code::kScreenPrint);
             EXPECT_EQ(s.printRequest, "E");
             EXPECT_EQ(s.subCommand, "P");
             // The rightmost pixel of the 640-pixel screen the rig runs on, counted from 0.
             EXPECT_EQ(s.printScreenMaxX, 639);
             EXPECT_EQ(s.drawColour, 15);
         }},
        {"fontText", switchForFontText, "KVFONTPR", " [Text] Loading FONTS module",
         [](const SharedState& s) {
             EXPECT_EQ(s.subCommand, "F");
             // Plain font text must empty the heading, since both font switches send the same F
             // and this field is what tells them apart: the next row expects "Sales" in it.
             EXPECT_EQ(s.settingTexts[text_setting::kFontHeading], "");
         }},
        {"fontHeading", switchForFontHeading, "KVFONTPR", " [Text] Loading FONTS module",
         [](const SharedState& s) {
             EXPECT_EQ(s.settingTexts[text_setting::kFontHeading], "Sales");
         }},
        {"rename", switchForRename, "KVFILE", "Loading  [Rename]",
         [](const SharedState& s) { EXPECT_EQ(s.subCommand, "F"); }},
        {"kill", switchForKill, "KVFILE", "Loading  [Kill]",
         [](const SharedState& s) { EXPECT_EQ(s.subCommand, "K"); }},
        {"import", [](GraphSession& g) { switchForImport(g, 'S'); }, "KVFILE",
         "Loading [File Input]", [](const SharedState& s) { EXPECT_EQ(s.subCommand, "S"); }},
        {"create", [](GraphSession& g) { switchForCreate(g, "KVM"); }, "KVTEXTED",
         "Loading [File Create]",
         [](const SharedState& s) {
             EXPECT_EQ(s.subCommand, "C");
             EXPECT_EQ(s.settingTexts[text_setting::kEditorExtension], "KVM");
         }},
        {"edit", [](GraphSession& g) { switchForEdit(g, "KVT"); }, "KVTEXTED",
         "Loading [Macro/Text Edit]",
         [](const SharedState& s) {
             EXPECT_EQ(s.subCommand, "E");
             EXPECT_EQ(s.settingTexts[text_setting::kEditorExtension], "KVT");
         }},
    };
    // The rows share one session, so the order matters: the blocks row expects an empty row 1
    // straight after a row that showed a banner, and an old banner left standing would fail it.
    for (const SwitchRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(started(row.command), row.program);
        EXPECT_EQ(rig.row(1), row.banner);
        EXPECT_EQ(rig.state->originCode, origin_code::kFromGraph);
        row.check(*rig.state);
        // Puts the block back before the next row, so a request field set by one switch cannot
        // make the next row pass or fail.
        test::returningBlock(*rig.state);
    }
}

TEST_F(GraphSwitchTest, SomeBannersAreNotShownWhileAMacroPlays) {
    registerEverything();
    rig.state->macroPlaying = 1;
    for (const auto& command : std::vector<std::function<void(GraphSession&)>>{
             switchForPieChart, switchForScreenPrint, switchForFontText}) {
        started(command);
        EXPECT_EQ(rig.row(1), "");
    }
    // The counter-example: Draw shows its banner even with a macro playing, so the silence above
    // belongs to those three switches and not to the macro flag alone.
    started(switchForDraw);
    EXPECT_EQ(rig.row(1), "Loading  [DRAW]");
}

TEST_F(GraphSwitchTest, ThePrintAndFontSwitchesStopTheFunctionKeyLine) {
    registerEverything();
    rig.machine.text.showKeyLine(rig.machine.keyboard.functionKeys());
    // Draw goes first and has to leave the key line on; that way the line can only have been
    // stopped by the print switch that follows.
    started(switchForDraw);
    EXPECT_TRUE(rig.machine.text.keyLineOn());
    started(switchForScreenPrint);
    EXPECT_FALSE(rig.machine.text.keyLineOn());
}

}  // namespace
}  // namespace kv
