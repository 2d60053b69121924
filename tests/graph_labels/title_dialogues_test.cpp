// The heading, the X-axis title, the date and the Y-axis title as the user places them, and
// the period change of the Statistics menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/graph_labels/labels_rig.h"

namespace kv {
namespace {

using test::PeriodRig;
using test::TitleRig;
using Sounded = test::FakeFrontEnd::Sounded;

// The column (from 1) where `text` starts on `row`, or 0.
int columnOf(const TitleRig& g, int row, const std::string& text) {
    // The string index counts from 0 and screen columns from 1, which leaves 0 free to mean "not
    // found". The first occurrence on the row counts.
    const std::size_t at = g.row(row).find(text);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// Looks through the prompts the front end has recorded and compares only their beginnings, so a
// test may leave out the tail of a prompt.
bool prompted(const TitleRig& g, const std::string& prompt) {
    for (const std::string& shown : g.frontEnd.prompts) {
        if (shown.starts_with(prompt)) return true;
    }
    return false;
}

// The carriage return inside the heading parts its lines. The answer 4 gives the row, and the
// empty answer takes the offered C, for centred. Each line is centred by its own length: "Sales
// 1990" works out at 39.5 and goes to column 40, "North" at exactly 42.
TEST(HeadingTest, AHeadingOfTwoLinesPlacedAtRow4GoesOnToRow5) {
    TitleRig g;
    g.state->settingTexts[text_setting::kHeading] = "Sales 1990\rNorth";
    g.start();
    g.frontEnd.type("DH0");
    g.frontEnd.type("4\r\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_TRUE(prompted(g, "[DH] Line number [ 4]:"));
    EXPECT_TRUE(prompted(g, "[DH] Column number [C]:"));
    // Centred between the frame columns 4 and 80: (4 + 80 - length + 5) / 2.
    EXPECT_EQ(columnOf(g, 4, "Sales 1990"), 40);
    EXPECT_EQ(columnOf(g, 5, "North"), 42);
    EXPECT_EQ(g.state->settingNumbers[number_setting::kHeadingToFontProgram], 0);
}

// An empty answer keeps the old heading. The graph's settings and the shared state each hold a
// copy, and the two must agree afterwards.
TEST(HeadingTest, AlterHReplacesTheHeadingOnlyWithAnAnswer) {
    for (const auto& [typed, after] : {std::pair{"Costs\r", "Costs"}, std::pair{"\r", "Sales"}}) {
        TitleRig g;
        g.start();
        g.frontEnd.type("AH");
        g.frontEnd.type(typed);

        EXPECT_FALSE(g.runLoop());

        EXPECT_TRUE(prompted(g, "Sales New heading:")) << typed;
        EXPECT_EQ(g.graph.settings.heading, after);
        EXPECT_EQ(g.state->settingTexts[text_setting::kHeading], after);
        EXPECT_EQ(g.row(4), "") << "editing places nothing";
    }
}

TEST(HeadingTest, In40ColumnsNewHeadingIsAskedOnTheSecondRow) {
    TitleRig g(pc::ScreenMode::kCga320);
    g.start();
    g.frontEnd.type("AH");
    // Queued between the command and the answer, so the check runs while the prompt is still on
    // the screen.
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(g.row(1), "Sales");
        EXPECT_EQ(g.row(2), " New heading:");
    });
    g.frontEnd.type("Costs\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.graph.settings.heading, "Costs");
}

// An empty answer keeps what is offered: the old title, the default row or the centred column. In
// the third case the column 76 is not accepted and the next answer, 30, is used. For the date, the
// columns -5 and 0 both lead to column 14. "Days" centred works out at 42.5 and goes to 42, while
// 39.5 goes to 40 for the date: a half goes to the even column.
TEST(PlacedTextTest, TheXAxisTitleAndTheDateGoWhereTheyAreTold) {
    struct Case {
        const char* keys;
        int row;
        const char* text;
        int column;
        const char* rowPrompt;
    };
    for (const Case& c : {
             Case{"AXMonths\r\r10\r", 24, "Months", 10, "[AX] Line number [ 24]:"},
             Case{"AX\r20\r\r", 20, "Days", 42, "[AX] Line number [ 24]:"},
             Case{"AX\r\r76\r30\r", 24, "Days", 30, "[AX] Line number [ 24]:"},  // asked again
             Case{"MD\r\r", 5, "01-01-1990", 40, "[MD] Line number [ 5]:"},
             Case{"MD3\r-5\r", 3, "01-01-1990", 14, "[MD] Line number [ 5]:"},
             Case{"MD\r0\r", 5, "01-01-1990", 14, "[MD] Line number [ 5]:"},
         }) {
        // A new rig for each case, since a placed title keeps its row and column and would change
        // the defaults offered to the next one.
        TitleRig g;
        g.state->bank.labels[label::kXAxisTitle] = "Days";
        g.start();
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        EXPECT_TRUE(prompted(g, c.rowPrompt)) << c.keys;
        EXPECT_EQ(columnOf(g, c.row, c.text), c.column) << c.keys;
    }
}

TEST(PlacedTextTest, TheXAxisTitleIsKeptWithItsPlace) {
    TitleRig g;
    g.start();
    // The filled row makes the blanking visible: only columns 1 to 3 keep their x.
    g.machine.text.putText(22, 1, std::string(80, 'x'));
    g.frontEnd.type("AXUnits sold\r22\r12\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.state->bank.labels[label::kXAxisTitle], "Units sold");
    EXPECT_EQ(g.row(22), "xxx" + std::string(8, ' ') + "Units sold")
        << "the row is blanked from frame column 4 to 80 first";
    EXPECT_EQ(g.graph.frame.layout.xTitleRow, 22);
    EXPECT_EQ(g.graph.frame.layout.xTitleColumn, 12);
}

// The second, empty answer must leave the units given by the first in place.
TEST(YAxisTitleTest, AlterYTitleGivesTheYMemoryItsUnits) {
    TitleRig g;
    g.start();
    g.frontEnd.type("AYTTonnes\r");
    g.frontEnd.type("AYT\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_TRUE(prompted(g, "New Y-axis title mem. 0 <Ent>: "));
    EXPECT_EQ(g.state->bank.memories[0].units, "Tonnes");
}

// The limit of 78 months uses up 26 of the 30 quarters, so the last month holds a third of quarter
// 26. The undo memory still has all 30 points, including the four that the conversion dropped. The
// frame is marked as not set up, because it was made for the quarters.
TEST(PeriodChangeTest, QuartersConvertedToMonthsKeepTheirUndoCopy) {
    PeriodRig g(4, 1, 30);
    g.frontEnd.type("SPMY");

    EXPECT_FALSE(g.runLoop());

    EXPECT_TRUE(prompted(g, "[Period change] [Q] M Q H Y S O"));
    EXPECT_TRUE(prompted(g, "Modify data? N or Y:"));
    EXPECT_EQ(g.state->dataType, 12);
    EXPECT_EQ(g.state->bank.labels[label::kDataTypeLetter], "M");
    EXPECT_EQ(g.y().count, 78);
    EXPECT_EQ(g.y().values[78], Single{26} / 3);
    EXPECT_EQ(g.state->pointCount, 78);
    EXPECT_EQ(g.state->bank.memories[kUndoMemory].count, 30);
    EXPECT_FALSE(g.graph.frame.setUp);
}

// Answering N to the question about the data changes only the type: monthly data become type 4 and
// keep their 10 points. Group sizes 0 and 64 lie outside 1 to 63, so they sound a tone and leave
// the points alone, while a size of 3 makes four groups. Half-yearly data are offered only H and
// Y, and ten halves sum to five years.
TEST(PeriodChangeTest, TheAnswersDecideWhatChanges) {
    struct Case {
        int dataType;
        const char* keys;
        Single typeAfter;
        int countAfter;
        std::vector<Sounded> tones;
        const char* prompt;
    };
    for (const Case& c : {
             Case{12, "SPQN", 4, 10, {}, "[Period change] [M] M Q H Y S O"},
             Case{12, "SPO", -1, 10, {}, "[Period change] [M] M Q H Y S O"},
             Case{0, "SPSY64\r", 0, 10, {{3000, 0.3}}, "[Period change] [S] M Q H Y S O"},
             Case{0, "SPSY0\r", 0, 10, {{3000, 0.3}}, "[Period change] [S] M Q H Y S O"},
             Case{0, "SPSY3\rA", 0, 4, {}, "[Period change] [S] M Q H Y S O"},
             Case{2, "SPYY", 1, 5, {}, "[Period change] [H] H Y"},
         }) {
        PeriodRig g(c.dataType, 1, 10);
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        EXPECT_TRUE(prompted(g, c.prompt)) << c.keys;
        EXPECT_EQ(g.state->dataType, c.typeAfter) << c.keys;
        EXPECT_EQ(g.y().count, c.countAfter) << c.keys;
        // Also checks that the accepted answers make no sound, as their expected list is empty.
        EXPECT_EQ(g.tonesSinceStart(), c.tones) << c.keys;
    }
}

}  // namespace
}  // namespace kv
