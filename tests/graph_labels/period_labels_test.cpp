// The labels under the X axis of a time series, drawn after its first series: the label
// strips of narrow spacings, each point's own labels otherwise, and the X-axis title.  On the
// EGA's default frame label row 16 is pixel row 294 (text row 22) and row 17 pixel row 308.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/axis_texts.h"
#include "tests/graph_labels/labels_rig.h"

namespace kv {
namespace {

using test::PeriodRig;
using test::pixelTextAt;

// These are pixel rows for pixelTextAt. The strip tests read the same two label rows as text rows
// 22 and 23 through row().
constexpr int kPeriodRow = 294;
constexpr int kYearRow = 308;
// Stands for any title row other than 24. With 24 as the argument, the X-axis title is not drawn.
constexpr int kTitlesElsewhere = 22;

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// Eleven blanks, so that the text begins in column 12, where the strips start.
std::string fromColumn12(const std::string& text) { return std::string(11, ' ') + text; }

// A year is written at the column of its first period shown, and the next year begins over its own
// first period, cutting off what does not fit. From November at 2 columns a month, 1989 has
// exactly four columns and is followed directly by 1990; from December only "19" is left of it.
// 1991 comes 24 columns after 1990, hence the 20 blanks between them.
TEST(PeriodStripTest, NarrowSpacingsReadTheStripFromTheFirstPeriod) {
    struct Case {
        const char* name;
        int dataType;
        Single period;
        int count;
        std::string periods;  // text row 22
        std::string years;    // text row 23
        pc::ScreenMode mode = pc::ScreenMode::kEga640;
    };
    // At 1 column a quarter, two quarters of 1989 leave room for two digits only, so years take
    // that short form. Each later year is four columns wide: two digits and two blanks.
    std::string quarterYears = "8990";
    for (int year = 91; year <= 99; ++year) quarterYears += "  " + std::to_string(year);
    for (const Case& c : {
             Case{"24 months from November, 2 columns apart", 12, 11, 24,
                  "N D J F M A M J J A S O N D J F M A M J J A S O",
                  "19891990" + std::string(20, ' ') + "1991"},
             Case{"40 quarters from the third, 1 column apart", 4, 3, 40, repeated("3412", 10),
                  quarterYears},
             Case{"on 200 lines the rows are the same text rows", 12, 11, 24,
                  "N D J F M A M J J A S O N D J F M A M J J A S O",
                  "19891990" + std::string(20, ' ') + "1991", pc::ScreenMode::kCga640},
             Case{"a month beyond the year is taken as December", 12, 14, 24,
                  "D J F M A M J J A S O N D J F M A M J J A S O N",
                  "191990" + std::string(20, ' ') + "1991"},  // 1990 from column 14
             Case{"100 months: as many as the graph has room for", 12, 1, 100,
                  repeated("JFMAMJJASOND", 6).substr(0, 67),
                  "1989" + repeated(std::string(8, ' ') + "1990", 1) + std::string(8, ' ') +
                      "1991" + std::string(8, ' ') + "1992" + std::string(8, ' ') + "1993" +
                      std::string(8, ' ') + "1994"},
         }) {
        PeriodRig g(c.dataType, c.period, c.count, c.mode);

        drawTimeSeriesLabels(g.graph, kTitlesElsewhere);

        EXPECT_EQ(g.row(22), fromColumn12(c.periods)) << c.name;
        EXPECT_EQ(g.row(23), fromColumn12(c.years)) << c.name;
    }
}

// The row is 285 / 14.02 = 20.3 plus 4, which is 24. The column works out at 83 / 2 = 41.5, and
// the title is expected from column 42, behind 41 blanks.
TEST(PeriodStripTest, TheXAxisTitleIsCentredFourRowsBelowTheBottomEdge) {
    for (const int titleRow : {kTitlesElsewhere, 24}) {
        PeriodRig g(12, 1, 24);
        g.state->bank.labels[label::kXAxisTitle] = "Months";

        drawTimeSeriesLabels(g.graph, titleRow);

        // Row 285 / 14.02 + 4; column (4 + 80 - 6 + 5) / 2.
        EXPECT_EQ(g.row(24), titleRow == 24 ? "" : std::string(41, ' ') + "Months") << titleRow;
    }
}

// Both conditions must hold: Series data (type 0) get no labels even at position 1, and monthly
// data get none at positions 0 and 2.
TEST(PeriodStripTest, OnlyLabelsOnTheAxisOfATimeSeriesAreDrawn) {
    for (const auto& [dataType, position] : {std::pair{0, 1}, std::pair{12, 0}, std::pair{12, 2}}) {
        PeriodRig g(dataType, 1, 24);
        g.graph.settings.xLabelPosition = position;

        drawTimeSeriesLabels(g.graph, kTitlesElsewhere);

        EXPECT_EQ(g.row(22), "") << dataType << " " << position;
        EXPECT_EQ(g.row(23), "") << dataType << " " << position;
    }
}

// In the formula for x, s is the spacing in columns and k the point's index from 0. Labels are
// centred on the point: at s = 5 the first point is at 69 + 5 + 21 = 95, so the 24 pixels of "Jan"
// start at 83 and "Feb" 40 pixels later. A year starts 16 pixels left of its point, or 8 in the
// two-digit form. In the last case "Dec" would run from 434 to 458, past 471 - 20 = 451, while
// "Nov" ends at 426.
TEST(PointLabelTest, WideSpacingsLabelEachPointAndEachNewYear) {
    struct Read {
        int x;
        int y;
        std::string text;
    };
    struct Case {
        const char* name;
        int dataType;
        Single period;
        int count;
        int rightFrameColumn;
        std::vector<Read> reads;  // points at x = 69 + 8 s k + s + 21
    };
    for (const Case& c : {
             Case{"12 months, 5 columns apart: names and a long year",
                  12,
                  1,
                  12,
                  80,
                  {{83, kPeriodRow, "Jan"}, {123, kPeriodRow, "Feb"}, {79, kYearRow, "1989----"}}},
             Case{"17 months, 4 columns apart: the year's last two digits",
                  12,
                  1,
                  17,
                  80,
                  {{82, kPeriodRow, "Jan"}, {86, kYearRow, "89--"}, {470, kYearRow, "90--"}}},
             Case{"8 quarters: numbers, a Q and each year",
                  4,
                  1,
                  8,
                  80,
                  {{64, kPeriodRow, "Q"},
                   {90, kPeriodRow, " 1"},
                   {154, kPeriodRow, " 2"},
                   {82, kYearRow, "1989----"},
                   {338, kYearRow, "1990----"}}},
             Case{"half years from the second half: no dashes before the first whole year",
                  2,
                  2,
                  10,
                  80,
                  {{89, kPeriodRow, " 2"},
                   {145, kPeriodRow, " 1"},
                   {81, kYearRow, "1989   1990----"}}},
             Case{"10 years: the years on the period row, no dashes",
                  1,
                  1,
                  10,
                  80,
                  {{81, kPeriodRow, "1989   1990"}, {81, kYearRow, "        "}}},
             Case{"30 years, 2 columns apart: the digits one above the other",
                  1,
                  1,
                  30,
                  80,
                  {{88, kPeriodRow, "8"},
                   {88, kYearRow, "9"},
                   {264, kPeriodRow, "0"},
                   {264, kYearRow, "0"}}},
             Case{"a label that would reach the right edge's last 20 pixels is left out",
                  12,
                  1,
                  12,
                  60,
                  {{402, kPeriodRow, "Nov"}, {434, kPeriodRow, "   "}}},
         }) {
        PeriodRig g(c.dataType, c.period, c.count);
        GraphLayout& layout = g.graph.frame.layout;
        // The frame's column and pixel edge must be narrowed together, and the spacing taken again
        // afterwards: the rig's constructor worked it out for the default 80 columns.
        layout.rightFrameColumn = c.rightFrameColumn;
        layout.rightPixel = std::min(layout.rightPixel, 8 * c.rightFrameColumn - 9);
        g.takeAreaSpacing();

        drawTimeSeriesLabels(g.graph, kTitlesElsewhere);

        for (const Read& read : c.reads) {
            // Labels are placed by pixel, and an x such as 83 is no multiple of 8, so they are
            // read from the pixels and not from the text rows. An expected text of blanks checks
            // that nothing was drawn there.
            EXPECT_EQ(pixelTextAt(g.machine, read.x, read.y, static_cast<int>(read.text.size())),
                      read.text)
                << c.name << " at " << read.x << ", " << read.y;
        }
    }
}

// The pan is set after the rig has taken its spacing, so three hidden points do not widen it.
TEST(PointLabelTest, ThePanMovesTheFirstPeriodShownOnIntoTheNextYear) {
    PeriodRig g(4, 3, 12);
    g.state->panOffset = 3;  // from Q3 89 to Q2 90

    drawTimeSeriesLabels(g.graph, kTitlesElsewhere);

    // The spacing of all 12 points, 5 columns: the first point shown at 69 + 26.
    EXPECT_EQ(pixelTextAt(g.machine, 87, kPeriodRow, 2), " 2");
    // The first point shown gets its year although it is the second quarter. The next year follows
    // three points on, at Q1 91, with 5 x 8 = 40 pixels to a point.
    EXPECT_EQ(pixelTextAt(g.machine, 79, kYearRow, 4), "1990");
    EXPECT_EQ(pixelTextAt(g.machine, 79 + 3 * 40, kYearRow, 4), "1991");
}

}  // namespace
}  // namespace kv
