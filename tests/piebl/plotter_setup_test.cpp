// KVPLOT, the plotter set-up Draw P starts, and the plotter state a run starts with.
#include <gtest/gtest.h>

#include "tests/piebl/chart_fixture.h"

namespace kv {
namespace {

namespace ts = text_setting;

struct SetupRun {
    test::ScriptedMachine m;
    bool graphStarted = false;

    explicit SetupRun(std::string_view keys) {
        // Defaults are set and the keys queued before the host runs, since the set-up asks its
        // questions during that call.
        setPlotterDefaults(*m.state);
        m.state->switchCode = switch_code::kNormal;
        m.frontEnd.typeScript(keys);
        ProgramRegistry registry;
        registry.add(std::string(kPlotterSetupName), runPlotterSetup);
        registry.add("KVGRAPH",
                     [this](pc::Machine&, SharedState&, ProgramHost&) { graphStarted = true; });
        ProgramHost host(registry);
        host.run(kPlotterSetupName, m.machine, *m.state);
    }
};

TEST(PlotterSetup, AnswersOnTheMenuLineSetThePlotterAndTheGraphComesBack) {
    // In order: plotter on, file name, four pens, Enter to keep paper code 0, and a rotation of
    // 90. The name is typed in small letters and stored in capitals.
    const SetupRun run("Yout.kvg{Enter}4{Enter}{Enter}90{Enter}");
    const SharedState& s = *run.m.state;
    EXPECT_TRUE(run.graphStarted);
    EXPECT_EQ(s.plotter.output, 1);
    EXPECT_EQ(s.settingTexts[ts::kPlotFileName], "OUT.KVG");
    EXPECT_EQ(s.plotter.penCount, 4);
    EXPECT_EQ(s.plotter.paperCode, 0);
    EXPECT_EQ(s.plotter.rotation, 90);
    EXPECT_EQ(s.settingTexts[ts::kPlotterInitialisation], "IN;IM0;PS 0;DI;SP0; 0, 0");
}

TEST(PlotterSetup, EscKeepsEverySettingAndANumberOutOfRangeIsAskedAgain) {
    // Y has already been answered when Esc comes, yet output stays 0: answers given before Esc are
    // dropped too.
    const SetupRun left("Y{Enter}{Esc}");
    EXPECT_TRUE(left.graphStarted);
    EXPECT_EQ(left.m.state->plotter.output, 0);
    EXPECT_EQ(left.m.state->settingTexts[ts::kPlotFileName], "PLOT.KVG");

    // The Enter after N keeps the file name. 9 and 0 are both turned down at the pen question, 2
    // is taken, and the last two Enters keep paper and rotation.
    const SetupRun asked("N{Enter}9{Enter}0{Enter}2{Enter}{Enter}{Enter}");
    EXPECT_EQ(asked.m.state->plotter.penCount, 2) << "9 and 0 pens are refused";
    EXPECT_EQ(asked.m.state->plotter.output, 0);
}

TEST(PlotterSetup, TheDefaultsLetAUserPlotAtOnce) {
    SharedState s;
    setPlotterDefaults(s);
    EXPECT_EQ(s.plotter.output, 0);
    EXPECT_EQ(s.settingTexts[ts::kPlotFileName], "PLOT.KVG");
    EXPECT_EQ(s.settingTexts[ts::kPlotterKind], "G");
    EXPECT_EQ(s.plotter.penCount, 6);
    // Switching on by hand needs no set-up run: it sets the output flag and stores the name, drive
    // letter included.
    switchPlotterOn(s, "B:PIE.KVG");
    EXPECT_EQ(s.plotter.output, 1);
    EXPECT_EQ(s.settingTexts[ts::kPlotFileName], "B:PIE.KVG");
}

}  // namespace
}  // namespace kv
