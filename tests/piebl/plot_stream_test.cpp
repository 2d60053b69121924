// The HP-GL stream of a pie: its outline, fills, hatches, scaling and character size.
#include <gtest/gtest.h>

#include "piebl/hpgl/plot_stream.h"
#include "tests/piebl/chart_fixture.h"

namespace kv {
namespace {

using test::occurrences;

// Lines of the stream that start with `start` and end with `end`.
int linesLike(std::string_view plot, std::string_view start, std::string_view end) {
    // Start and end are tested separately, so on a short line the two may overlap. The line end
    // itself is not part of the line, and a stream that finishes with one adds no empty last line.
    int n = 0;
    for (std::size_t at = 0; at < plot.size();) {
        const std::size_t lineEnd = plot.find("\r\n", at);
        // On a last line without a line end, lineEnd is npos and substr cuts the length to what is
        // left.
        const std::string_view line = plot.substr(at, lineEnd - at);
        if (line.starts_with(start) && line.ends_with(end)) ++n;
        // This has to leave before the step below: npos + 2 wraps round to 1, and the loop would
        // start over without end.
        if (lineEnd == std::string_view::npos) break;
        at = lineEnd + 2;
    }
    return n;
}

// A pie of five values, plotted; `explodeAndLabels` answers the questions after the count.
std::string plotOfPie(std::string_view countAnswer, std::string_view explodeAndLabels,
                      pc::ScreenMode mode = pc::ScreenMode::kEga640) {
    test::ChartFixture chart(mode);
    // The values add up to 100, so each one is also its own percentage while all five are charted.
    chart.memory({40, 25, 15, 12, 8});
    chart.plotterOn();
    // An empty countAnswer is a bare Enter, which takes all five points; "N" at the same question
    // turns filling off.
    chart.run("P{Enter}" + std::string(countAnswer) + "{Enter}" + std::string(explodeAndLabels));
    EXPECT_TRUE(chart.graphStarted);
    return chart.plot();
}

TEST(PiePlot, APieIsOutlinedByOneCircleUnlessASegmentIsPulledOut) {
    const std::string whole = plotOfPie("", "{Enter}{Enter}");
    EXPECT_EQ(occurrences(whole, "CI "), 1);
    EXPECT_NE(whole.find("CI  120;\r\n"), std::string::npos) << "the sign blank after CI";
    EXPECT_EQ(occurrences(whole, "AA"), 0);

    // The first Enter takes segment 3 and the next one ends the list of pulled-out segments. Once
    // one segment leaves the circle, a single CI can no longer outline the pie, so every segment
    // draws its own arc.
    const std::string pulled = plotOfPie("", "3{Enter}{Enter}{Enter}");
    EXPECT_EQ(occurrences(pulled, "CI "), 0);
    EXPECT_EQ(occurrences(pulled, "AA"), 5) << "one arc a segment";
    EXPECT_EQ(occurrences(pulled, "FT1;PA"), 1) << "the pulled-out wedge is solid";
}

TEST(PiePlot, NoFillDrawsNoFillsButEveryWedgeKeepsItsFillTypeAndOutline) {
    const std::string plot = plotOfPie("N", "2{Enter}{Enter}{Enter}");
    EXPECT_EQ(occurrences(plot, "RA"), 0);
    EXPECT_EQ(occurrences(plot, "WG"), 0);
    EXPECT_EQ(occurrences(plot, "FT1;PA"), 1);
    // Segment 2 is missing from this list because it is pulled out and so has the solid type,
    // counted just above. The others still announce their hatch although nothing is filled with
    // it.
    for (int segment : {1, 3, 4, 5}) {
        EXPECT_NE(plot.find(hpgl::hatchFillType(segment) + "PA"), std::string::npos) << segment;
    }
    EXPECT_EQ(occurrences(plot, ";PDPA"), 5) << "every legend box outlined";
    // Five wedges with two radius ends each make ten such lines.
    EXPECT_EQ(linesLike(plot, "PA", ";PU;"), 10) << "both radius ends of every wedge";
}

TEST(PiePlot, HatchesAreTakenInSegmentOrderWithTenAndTwelveAlike) {
    struct Case {
        int segment;
        const char* hatch;
    };
    // Segments 10 and 12 share a hatch on purpose here; giving each its own would change the
    // plots.
    for (const Case c : {Case{1, "FT3,6,45;"}, Case{10, "FT4,4,90;"}, Case{12, "FT4,4,90;"},
                         Case{15, "FT4,1,90;"}}) {
        EXPECT_EQ(hpgl::fillType(c.segment, false, false), c.hatch) << c.segment;
        // Either flag alone is enough to replace the hatch with the solid type, whatever the
        // segment.
        EXPECT_EQ(hpgl::fillType(c.segment, true, false), "FT1;");
        EXPECT_EQ(hpgl::fillType(c.segment, false, true), "FT1;");
    }
}

TEST(PiePlot, TheRunStartsWithTheScreensScalingAndTheCharacterSize) {
    struct Case {
        pc::ScreenMode mode;
        const char* scaling;
    };
    // The scaling follows the screen mode, 320 by 230 units or 640 by 460. The blank before 639 is
    // part of the expected bytes, as the comparison is exact.
    for (const Case c : {Case{pc::ScreenMode::kCga320, ";SC0,319,0,229;DT\t;RO 0;VS;\r\n"},
                         Case{pc::ScreenMode::kEga640, ";SC0, 639,0,459;DT\t;RO 0;VS;\r\n"}}) {
        const std::string plot = plotOfPie("", "{Enter}{Enter}", c.mode);
        EXPECT_TRUE(plot.starts_with("PLOT.KVG\r\n")) << plot.substr(0, 40);
        EXPECT_NE(plot.find("\r\n" + std::string(c.scaling)), std::string::npos)
            << plot.substr(0, 120);
        EXPECT_NE(plot.find(";SR .875, 2\r\n"), std::string::npos) << "no semicolon after it";
        // The closing lines set a different scaling from the one the pie was drawn in, and put the
        // pen away with SP0.
        EXPECT_TRUE(plot.ends_with(";SC0,719,0,347;SP0;\r\n\r\n"));
    }
}

TEST(PiePlot, LabelTextsCannotEndTheirLabelEarly) {
    test::ChartFixture chart;
    // TAB is the label terminator that DT sets at the start of the stream. Left inside a label it
    // would end the text there, and the plotter would read "East" as commands. Each control
    // character becomes one blank, so the CR and LF pair leaves two.
    chart.memory({30, 70}, {"North\tEast", "South\r\nWest"});
    chart.plotterOn();
    chart.run("P{Enter}{Enter}{Enter}{Enter}");
    const std::string plot = chart.plot();
    EXPECT_NE(plot.find("LBNorth East\t\r\n"), std::string::npos);
    EXPECT_NE(plot.find("LBSouth  West\t\r\n"), std::string::npos);
}

TEST(PiePlot, WithPlotterOutputOffNothingIsWrittenAndTheBufferIsEmpty) {
    test::ChartFixture chart;
    chart.memory({40, 25, 15});
    // The buffer is filled beforehand so that finding it empty proves it was cleared, and not just
    // that nothing was added.
    chart.state().plotter.buffer = "left over";
    chart.run("P{Enter}{Enter}{Enter}{Enter}");
    EXPECT_TRUE(chart.graphStarted);
    EXPECT_FALSE(chart.m.machine.files.exists(test::kPlotFile));
    EXPECT_EQ(chart.state().plotter.buffer, "");
}

TEST(PiePlot, APercentageColumnPlotsItsBoxesAndEachCharacterOnItsOwn) {
    test::ChartFixture chart;
    chart.memory({60, 40});
    chart.plotterOn();
    chart.run("B{Enter}{Enter}L{Enter}N");
    const std::string plot = chart.plot();
    EXPECT_EQ(occurrences(plot, ";RA"), 2) << "one filled box a segment";
    // Each character is a label of its own, so a search for the whole "(60%)" would find nothing.
    // The parenthesis and the percent sign are counted instead, one of each for each segment.
    EXPECT_EQ(occurrences(plot, "LB(\t"), 2) << "(60%) and (40%), a character at a time";
    EXPECT_EQ(occurrences(plot, "LB%\t"), 2);
    EXPECT_NE(plot.find("LBSales\t"), std::string::npos) << "the title below the column";
    EXPECT_EQ(occurrences(plot, "CI "), 0);
}

}  // namespace
}  // namespace kv
