// The pie's dialogue and figures: percentages, the fill threshold, refused answers and the
// counts handed back.
#include <gtest/gtest.h>

#include "piebl/pie_geometry.h"
#include "tests/piebl/chart_fixture.h"

namespace kv {
namespace {

using test::occurrences;

// A refusal is recognised by this tone. std::find and std::count compare the whole Sounded, so a
// tone that differs in either member does not count as a refusal.
const test::FakeFrontEnd::Sounded kRefusalHigh{3000, 0.4};

// Each share is 7 of 21, or 33.33%, and is cut to 33 on its own, so the labels need not add up to
// 100. The sweep is not cut in the same way: each wedge still gets a full 120 degrees.
TEST(PieDialogue, ThreeEqualValuesAreAThirdEach) {
    test::ChartFixture chart;
    chart.memory({7, 7, 7});
    chart.plotterOn();
    chart.run("P{Enter}{Enter}{Enter}{Enter}");
    EXPECT_EQ(occurrences(chart.plot(), "LB 33%\t"), 3) << "the total shown is 99%";
    EXPECT_EQ(occurrences(chart.plot(), "LB 7\t"), 3);
    EXPECT_EQ(occurrences(chart.plot(), ";WG 120,"), 3);
}

TEST(PieDialogue, ASegmentUnderOnePointOnePercentIsLabelledButNotFilled) {
    test::ChartFixture chart;
    chart.memory({99, 1});
    chart.plotterOn();
    chart.run("P{Enter}{Enter}{Enter}{Enter}");
    EXPECT_NE(chart.plot().find("LB 1%\t"), std::string::npos);

    // The frame is built again from the state the run left behind, with the same label text and
    // segment count, so the probed points follow the layout and are not fixed pixel positions.
    // Segments are numbered from 1 here: 1 is the value 99 and 2 is the value 1.
    const ChartScreen screen = chartScreenOf(chart.state());
    const Segments segments = segmentsOf({99, 1});
    const PieFrame frame = pieFrameOf(screen, signedText(1), 2);
    const pc::Display& display = chart.m.machine.display;
    // Counts the lit pixels among three neighbours on one row. The casts drop the fraction of the
    // point, and the pixel on either side makes up for that rounding.
    const auto litAround = [&](PixelPoint p) {
        int lit = 0;
        for (int dx = -1; dx <= 1; ++dx)
            lit += display.pixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y)) > 0;
        return lit;
    };
    // The small wedge must be dark at all three pixels, while the large one needs only a single
    // lit pixel from two probes, the second a little further round. A probe that happens to land
    // on unlit pixels within the fill therefore does not fail the test.
    EXPECT_EQ(litAround(fillPoint(frame, screen, segments.midAngle(2))), 0);
    EXPECT_GT(litAround(fillPoint(frame, screen, segments.midAngle(1))) +
                  litAround(fillPoint(frame, screen, segments.midAngle(1) + 0.3)),
              0)
        << "the large segment is filled";
}

TEST(PieDialogue, ValuesOfZeroOrLessAreRefusedFromAMemoryAndFromTheKeyboard) {
    struct Case {
        std::vector<Single> memory;
        const char* keys;
    };
    // The first case has its zero in the middle of a stored memory, and the second types 5 and
    // then -2, so the refusal is checked on both ways in and for zero as well as for a negative
    // value.
    for (const Case& c : {Case{{10, 0, 5}, "P{Enter}{Enter}"},
                          Case{{}, "PKTitle{Enter}5{Enter}A{Enter}-2{Enter}B{Enter}{Enter}"}}) {
        test::ChartFixture chart;
        chart.memory(c.memory);
        std::string shown;
        chart.m.frontEnd.typeScript(c.keys);
        // The row is read after the scripted keys and before the closing "x", while the refusal is
        // still on the screen. Read after the run, it could show something else.
        chart.m.frontEnd.act([&](pc::Machine& m) { shown = m.text.rowText(23); });
        chart.run("x");
        EXPECT_NE(shown.find("Every value must be above 0"), std::string::npos) << c.keys;
        const auto& tones = chart.m.frontEnd.tones;
        EXPECT_NE(std::find(tones.begin(), tones.end(), kRefusalHigh), tones.end());
        EXPECT_FALSE(chart.graphStarted) << "the dialogue asks again";
    }
}

TEST(PieDialogue, PulledOutSegmentsAreOneToNAndTheChosenMemoryGetsItsCountBack) {
    test::ChartFixture chart;
    chart.memory({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    DataMemory& three = chart.state().bank.memories[3];
    // Values are stored from index 1. Memory 3 holds 2, 4, 6 and so on up to 20, twice what memory
    // 0 holds, so a label shows which memory was charted.
    for (int i = 1; i <= 10; ++i) three.values[static_cast<std::size_t>(i)] = 2.0F * i;
    three.count = 10;
    chart.plotterOn();
    // Memory 3 is chosen, then four segments. Pulling out segment 5 is refused because only four
    // are charted, and 4 is then accepted.
    chart.run("P34{Enter}5{Enter}4{Enter}{Enter}{Enter}");
    const auto& tones = chart.m.frontEnd.tones;
    EXPECT_EQ(std::count(tones.begin(), tones.end(), kRefusalHigh), 1) << "5 of 4 refused";
    EXPECT_EQ(occurrences(chart.plot(), "FT1;PA"), 1) << "only segment 4 is pulled out";
    // Segment 4 is 8 in memory 3 but 4 in memory 0, whose first four values never reach 8. The TAB
    // in the search text keeps a percentage from matching.
    EXPECT_NE(chart.plot().find("LB 8\t"), std::string::npos) << "memory 3's values";
    // The chart used four points, yet the full ten must be back in the memory afterwards, or later
    // work would lose the last six.
    EXPECT_EQ(three.count, 10);
    EXPECT_EQ(chart.state().pointCount, 10);
    EXPECT_EQ(chart.state().bank.memories[0].count, 10);
    EXPECT_EQ(chart.state().originCode, 4);
}

TEST(PieDialogue, AMemoryChosenBeforeTheDialogueStartsAgainGetsItsCountBack) {
    test::ChartFixture chart;
    chart.memory({1, 2, 3, 4, 5});
    DataMemory& three = chart.state().bank.memories[3];
    three.values[1] = three.values[2] = 7;
    // The count of 9 matches neither the two segments asked for nor the five points of memory 0,
    // so a count left over from either choice would show.
    three.count = 9;
    // The first line picks memory 3 with two segments and then starts the dialogue again with R.
    // The second picks memory 0 and finishes, so memory 3 must get its count back although it was
    // never charted.
    chart.run(
        "P32{Enter}{Enter}R"
        "P0{Enter}{Enter}{Enter}");
    EXPECT_TRUE(chart.graphStarted);
    EXPECT_EQ(three.count, 9);
    EXPECT_EQ(chart.state().bank.memories[0].count, 5);
}

TEST(PieDialogue, TypedValuesAreChartedAndTheirCountHandedBack) {
    test::ChartFixture chart;
    chart.memory({1, 2, 3, 4, 5});
    chart.plotterOn();
    // Values and labels alternate, and the empty answer after "Theirs" ends the list. The two
    // values add up to 100, so 70 is also its own percentage.
    chart.run("PCShare{Enter}30{Enter}Ours{Enter}70{Enter}Theirs{Enter}{Enter}{Enter}{Enter}");
    EXPECT_TRUE(chart.graphStarted);
    EXPECT_NE(chart.plot().find("LB 70%\t"), std::string::npos);
    EXPECT_EQ(occurrences(chart.plot(), "FT1;PA"), 2) << "colour fills are solid";
    EXPECT_EQ(chart.state().pointCount, 2);
    // Typed values replace memory 0: its count falls from 5 to 2 and is not restored, unlike the
    // count of a memory that was only charted in part.
    EXPECT_EQ(chart.state().bank.memories[0].count, 2);
    EXPECT_EQ(chart.state().currentTitle, "Share");
    EXPECT_EQ(chart.state().bank.labels[8], "Theirs");
}

TEST(PieDialogue, EscAtAQuestionEndsTheChartAndStartsTheGraphAgain) {
    test::ChartFixture chart;
    chart.memory({1, 2, 3});
    chart.run("P{Esc}");
    EXPECT_TRUE(chart.graphStarted);
    // The origin code is the same as after a finished chart, so the graph program is told the same
    // thing whichever way the pie ends.
    EXPECT_EQ(chart.state().originCode, 4);
    EXPECT_EQ(chart.state().pointCount, 3);
}

TEST(PieDialogue, AFileThatCannotBeOpenedIsReportedByItsKindAndTheGraphComesBack) {
    struct Case {
        bool patternsMissing;
        const char* keys;
        const char* shown;
    };
    // The pattern file is missed before any question, so that case types no keys. The plot file
    // fails only once all four questions are answered.
    for (const Case& c : {Case{true, "", "Pattern file not found. Press <Ent>"},
                          Case{false, "P{Enter}{Enter}{Enter}{Enter}",
                               "Plot file cannot be opened. Press <Ent>"}}) {
        test::ChartFixture chart;
        if (c.patternsMissing) {
            chart.m.machine.files.setShippedFolder(chart.m.folder.path() / "nothing");
        }
        // Both cases name a plot file in a folder that does not exist. In the first case the
        // pattern message must still be the one shown.
        switchPlotterOn(chart.state(), "NOFOLDER\\PLOT.KVG");
        chart.memory({1, 2, 3});
        std::string shown;
        chart.m.frontEnd.typeScript(c.keys);
        chart.m.frontEnd.act([&](pc::Machine& m) { shown = m.text.rowText(25); });
        chart.run("{Enter}");
        EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
        EXPECT_TRUE(chart.graphStarted);
    }
}

TEST(PieDialogue, APlayingMacroAnswersEveryQuestion) {
    test::ChartFixture chart;
    chart.memory({40, 25, 15, 12, 8});
    chart.plotterOn();
    chart.state().macroPlaying = 1;
    // Pie, memory 0 (Enter), three segments, segment 2 pulled out, Enter, both labels.
    chart.state().macroText = "P0;3;;2;00";
    // No keys are typed, so a question that the macro failed to answer would leave the run without
    // a graph.
    chart.run("");
    EXPECT_TRUE(chart.graphStarted);
    EXPECT_EQ(occurrences(chart.plot(), "AA"), 3);
    EXPECT_EQ(occurrences(chart.plot(), "FT1;PA"), 1);
    // Percentages are taken of the charted segments only: 40 + 25 + 15 = 80 makes the first 50%,
    // where all five values would make it 40%.
    EXPECT_NE(chart.plot().find("LB 50%\t"), std::string::npos) << "40 of 80";
}

}  // namespace
}  // namespace kv
