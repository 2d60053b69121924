// The transformations of the Y memory as the user reaches them: the value at a point, the
// running sum, inflation, lead and lag, rate of change, the histogram and the baseline, each
// through the command loop with its questions, its refusals and the undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "graph/start_question.h"
#include "pc/input/key.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::StartedGraph;
using Sounded = test::FakeFrontEnd::Sounded;

// One refusal. Tests compare the whole list of tones since the start with it, so a second beep or
// a different tone fails as well.
const std::vector<Sounded> kErrorBeep{{4000, 0.1}, {2000, 0.1}};

// A started graph whose Y memory (memory 0) holds `values`, of the data type, from `month`/
// `year` (Series data: from X `month` in X steps of `year`).
struct TransformRig : StartedGraph {
    // Fills the memory before `start()`, so the graph begins with the data in place. A test that
    // changes the memory afterwards works on a graph that is already running.
    TransformRig(std::initializer_list<Single> values, Single month = 1, Single year = 90,
                 Single dataType = 12) {
        DataMemory& y = yMemory();
        // Points count from 1: point 1 is at index 1, and index 0 is not used for data.
        std::copy(values.begin(), values.end(), y.values.begin() + 1);
        y.count = static_cast<Single>(values.size());
        y.monthOrLowX = month;
        y.yearOrXStep = year;
        y.dataType = dataType;
        state->dataType = dataType;
        // The shared fields repeat the memory's count and start, because a start from a returning
        // block copies them into memory 0; different values here could replace those set above.
        state->pointCount = y.count;
        state->firstPeriod = month;
        state->firstYear = year;
        start();
    }

    DataMemory& yMemory() { return state->bank.memories[0]; }
    // Gives just the points within the count, so a transformation that shortens or lengthens the
    // series shows in the size of the result too.
    std::vector<Single> yValues() {
        const DataMemory& y = yMemory();
        return {y.values.begin() + 1, y.values.begin() + 1 + static_cast<int>(y.count)};
    }
    // Looks for the full text of a prompt, spaces included, anywhere in the run, so it also finds
    // prompts that have since left the screen.
    bool showed(const std::string& prompt) const {
        const auto& shown = frontEnd.prompts;
        return std::find(shown.begin(), shown.end(), prompt) != shown.end();
    }
};

// From 100, 110, 99 the amounts are 110 - 100 = 10 and 99 - 110 = -11, and the percentages 10 /
// 100 = 10 % and -11 / 110 = -10 %. The first period has nothing before it, so two points remain
// and the start moves from month 1 to 2.
TEST(GraphTransformsTest, RateOfChangeIsDatedAtTheLaterPeriodAndUndoes) {
    struct Case {
        const char* form;
        std::vector<Single> changes;
        const char* title;
        Single percentMark;
    };
    for (const Case& c :
         {Case{"A", {10, -11}, "Amount changed", 0}, Case{"P", {10, -10}, "% Rate of change", 1}}) {
        TransformRig g{100, 110, 99};
        // Beyond the last point: a change to it would show here.
        g.yMemory().values[4] = 1000;
        g.frontEnd.type(std::string("SR") + c.form);
        // Runs after the transformation and before the undo keys, so one script checks both the
        // result and the way back.
        g.frontEnd.act([&](pc::Machine&) {
            EXPECT_EQ(g.yValues(), c.changes) << c.form;
            EXPECT_EQ(g.yMemory().title, c.title);
            EXPECT_EQ(g.yMemory().monthOrLowX, 2);
            EXPECT_EQ(g.state->shiftCounter, 1);
            EXPECT_EQ(g.state->pointCount, 2);
            EXPECT_EQ(g.graph.settings.percentMark, c.percentMark);
        });
        // Undo has to bring back the third point and the start month, not only the two values that
        // were overwritten.
        g.frontEnd.type("=U");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.yValues(), (std::vector<Single>{100, 110, 99})) << c.form;
        EXPECT_EQ(g.yMemory().monthOrLowX, 1);
        EXPECT_TRUE(g.tonesSinceStart().empty());
    }
}

// A change needs two points. The refusal must come before the shift counter moves, or later dates
// would be out by one.
TEST(GraphTransformsTest, RateOfChangeOfOnePointIsRefused) {
    TransformRig g{100};
    g.frontEnd.type("SRA");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.yValues(), (std::vector<Single>{100}));
    EXPECT_EQ(g.state->shiftCounter, 0);
    EXPECT_EQ(g.tonesSinceStart(), kErrorBeep);
}

// Only the date moves; the values stay in their places. November 89 and a lag of 3 gives month 14,
// which is month 2 of 90, while a lead of 3 gives month 8 of 89. The counter takes the lag as +3
// and the lead as -3.
TEST(GraphTransformsTest, LeadAndLagMoveTheStartAndTheShiftCounter) {
    struct Case {
        const char* keys;
        Single month;
        Single year;
        const char* title;
        Single shift;
    };
    for (const Case& c : {Case{"SLG3\r", 2, 90, "Turnover (Lag 3)", 3},
                          Case{"SLD3\r", 8, 89, "Turnover (Lead 3)", -3}}) {
        TransformRig g({4, 5, 6}, 11, 89);
        g.yMemory().title = "Turnover";
        g.frontEnd.type(c.keys);
        g.frontEnd.act([&](pc::Machine&) {
            EXPECT_EQ(g.yMemory().monthOrLowX, c.month) << c.keys;
            EXPECT_EQ(g.yMemory().yearOrXStep, c.year) << c.keys;
            EXPECT_EQ(g.yMemory().title, c.title);
            EXPECT_EQ(g.state->shiftCounter, c.shift);
            EXPECT_EQ(g.yValues(), (std::vector<Single>{4, 5, 6}));
        });
        g.frontEnd.type("=U");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.yMemory().monthOrLowX, 11) << c.keys;
        EXPECT_EQ(g.yMemory().yearOrXStep, 89) << c.keys;
        EXPECT_TRUE(g.showed(" Enter number of periods:"));
    }
}

// Zero periods would change nothing but the title, so it is refused with a beep and not carried
// out.
TEST(GraphTransformsTest, ALagOfNoPeriodsIsRefused) {
    TransformRig g({4, 5, 6}, 11, 89);
    g.frontEnd.type("SLG0\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.yMemory().monthOrLowX, 11);
    EXPECT_EQ(g.state->shiftCounter, 0);
    EXPECT_EQ(g.tonesSinceStart(), kErrorBeep);
}

TEST(GraphTransformsTest, InflationGrowsFromTheStartDate) {
    // The points are 1/90, 2/90 and 3/90. With the start at 2/90 the first lies before it and is
    // left alone, the second has grown for no months, and the third for one.
    TransformRig g{100, 100, 100};
    g.frontEnd.type("SI12\r2/90\r");
    g.frontEnd.act([&](pc::Machine&) {
        // 12 % a year is 1.00949 a month; the value at the start date stays.
        EXPECT_EQ(g.yValues(), (std::vector<Single>{100, 100, 100.948F}));
        EXPECT_EQ(g.yMemory().title, " 12% Inflation from 2/90");
    });
    g.frontEnd.type("=U");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.yValues(), (std::vector<Single>{100, 100, 100}));
    EXPECT_TRUE(g.showed("[Inflation]  Percentage <Ent>:"));
    EXPECT_TRUE(g.showed("[Inflation] Start at (MM/YY)<Ent>:"));
}

// At -100 % the yearly factor is 1 - 1 = 0, and at -250 % it is -1.5, which has no real twelfth
// root, so neither gives a monthly growth. The last case has a good percentage, but its date lacks
// the slash.
TEST(GraphTransformsTest, InflationRefusals) {
    struct Case {
        const char* name;
        Single dataType;
        const char* keys;
        const char* message;  // shown on row 1 when the refusal says why
    };
    for (const Case& c :
         {Case{"not a time series", 0, "SI\r", "Inflation used only in time series<Ent>"},
          Case{"-100 %", 12, "SI-100\r1/90\r", ""}, Case{"-250 %", 12, "SI-250\r\r", ""},
          Case{"no date", 12, "SI5\r290\r", ""}}) {
        // Series data takes its X step from the argument that otherwise holds the year, so it gets
        // 1 here and not 90.
        TransformRig g({100, 100}, 1, c.dataType > 0 ? 90 : 1, c.dataType);
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.yValues(), (std::vector<Single>{100, 100})) << c.name;
        EXPECT_EQ(g.tonesSinceStart(), kErrorBeep) << c.name;
        // An empty message means that the case names none, and the prompt check is then skipped.
        EXPECT_TRUE(!*c.message || g.showed(c.message)) << c.name;
    }
}

// Enter alone sums from the first point: 100, 100 + 110 = 210, 210 + 99 = 309. From 2/90 the first
// value is kept and stays out of the sum, which gives 110 and 110 + 99 = 209.
TEST(GraphTransformsTest, RunningSumFromTheStartAndUndo) {
    struct Case {
        const char* start;
        std::vector<Single> sums;
        const char* title;
    };
    for (const Case& c : {Case{"\r", {100, 210, 309}, "Sum of Turnover from 1/90"},
                          Case{"2/90\r", {100, 110, 209}, "Sum of Turnover from 2/90"}}) {
        TransformRig g{100, 110, 99};
        g.yMemory().title = "Turnover";
        g.frontEnd.type(std::string("SAS") + c.start);
        g.frontEnd.act([&](pc::Machine&) {
            EXPECT_EQ(g.yValues(), c.sums) << c.start;
            EXPECT_EQ(g.yMemory().title, c.title);
        });
        g.frontEnd.type("=U");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.yValues(), (std::vector<Single>{100, 110, 99})) << c.start;
    }
}

TEST(GraphTransformsTest, AStartThatIsNoDateCancelsTheSum) {
    TransformRig g{100, 110};
    // 290 has no slash and so is no date; the space at the end answers the message that waits for
    // a key.
    g.frontEnd.type("SAS290\r ");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.yValues(), (std::vector<Single>{100, 110}));
    EXPECT_TRUE(g.showed("Invalid Date. Press any key:"));
    EXPECT_EQ(g.tonesSinceStart(), kErrorBeep);
}

// The series runs from 1/90 to 3/90, so 4/90 and 12/89 lie one month past either end. An empty
// answer means the first point. The value 110.256 is shown as 110.25: the digits after the second
// are cut off, not rounded.
TEST(GraphTransformsTest, ValueAtADateIsShownAndPointsOutsideAreRefused) {
    struct Case {
        const char* answer;
        const char* shown;  // empty: refused with a beep
    };
    for (const Case& c :
         {Case{"2/90", "Y-Value at 2/90 is 110.25 Press <Ent>:"},
          Case{"", "Y-Value at 1/90 is 100 Press <Ent>:"}, Case{"4/90", ""}, Case{"12/89", ""}}) {
        TransformRig g{100, 110.256F, 99};
        // The first Enter ends the answer, and the second dismisses the line that shows the value.
        g.frontEnd.type(std::string("MV") + c.answer + "\r\r");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.yValues(), (std::vector<Single>{100, 110.256F, 99}));
        if (*c.shown) {
            EXPECT_TRUE(g.showed(c.shown)) << c.answer;
            EXPECT_TRUE(g.tonesSinceStart().empty()) << c.answer;
        } else {
            EXPECT_EQ(g.tonesSinceStart(), kErrorBeep) << c.answer;
        }
    }
}

// The value dialogue names points only as far as the graph shows them from its pan on.
TEST(GraphTransformsTest, TheValueDialogueNamesPointsTheGraphCanShow) {
    // Counted from 1/90, 10/95 is point 5 * 12 + 10 = 70, the last one accepted without a pan;
    // 11/95 is point 71 and is refused although the memory holds 80. A pan of 10 brings point 75
    // (3/96) within reach, while 9/96 would be point 81, past the data.
    struct Case {
        Single pan;
        const char* answer;
        int point;  // 0: refused with a beep
    };
    for (const Case& c :
         {Case{0, "10/95", 70}, Case{0, "11/95", 0}, Case{10, "3/96", 75}, Case{10, "9/96", 0}}) {
        // Starts with an empty memory and fills in 80 points afterwards, each holding its own
        // number, so the value returned proves which point was read.
        TransformRig g{};
        DataMemory& y = g.yMemory();
        y.count = 80;
        for (int i = 1; i <= 80; ++i)
            y.values[static_cast<std::size_t>(i)] = static_cast<Single>(i);
        g.state->panOffset = c.pan;
        // The question is called directly below and not through the command loop, so the script
        // holds just the answer, with no command letters before it.
        g.frontEnd.type(std::string(c.answer) + "\r");

        const auto named = askValuePoint(g.graph, "[X-line]");

        // A refusal returns no point, and 0 stands for that in the table since points begin at 1.
        EXPECT_EQ(named ? named->point : 0, c.point) << c.answer;
        EXPECT_EQ(named ? named->value : 0, static_cast<Single>(c.point)) << "point i holds i";
        EXPECT_EQ(g.tonesSinceStart(), named ? std::vector<Sounded>{} : kErrorBeep) << c.answer;
    }
}

// A baseline sets each point to one value. In a time series 2/90 means the value at that date,
// 110, while a plain 50 is the value itself. In Series data the number is an X: the points lie at
// 1, 3 and 5, so 5 finds the third value, 99, and 7 finds none.
TEST(GraphTransformsTest, BaselineAtADateOrAValue) {
    struct Case {
        Single dataType;
        const char* answer;
        std::vector<Single> values;  // empty: refused with a beep
    };
    for (const Case& c : {Case{12, "2/90", {110, 110, 110}}, Case{12, "50", {50, 50, 50}},
                          Case{12, "9/90", {}}, Case{0, "5", {99, 99, 99}}, Case{0, "7", {}}}) {
        // Series data from X 1 in steps of 2.
        TransformRig g({100, 110, 99}, 1, c.dataType > 0 ? 90 : 2, c.dataType);
        g.frontEnd.type(std::string("GLB") + c.answer + "\r");
        // Only an accepted answer has a result to look at and undo; a refused one must leave the
        // values as they were, which the check after the loop covers in both cases.
        if (!c.values.empty()) {
            g.frontEnd.act([&](pc::Machine&) {
                EXPECT_EQ(g.yValues(), c.values) << c.answer;
                EXPECT_EQ(g.yMemory().title, std::string("Baseline ") + c.answer);
            });
            g.frontEnd.type("=U");
        }

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.yValues(), (std::vector<Single>{100, 110, 99})) << c.answer;
        EXPECT_EQ(g.tonesSinceStart(), c.values.empty() ? kErrorBeep : std::vector<Sounded>{})
            << c.answer;
    }
}

// A value on a boundary counts in the upper column: with limits 0-2 and 2-5 both 2s go to the
// second, giving 1 and 3, and with 0-3 and 3-4 the 3 does, giving 3 and 1. In the restarted case R
// goes back to the title and column questions, which are then answered again.
TEST(GraphTransformsTest, HistogramColumnsCountTheValues) {
    struct Case {
        const char* name;
        const char* keys;  // after the columns count
        std::vector<Single> counts;
        std::vector<std::string> labels;
    };
    for (const Case& c : {Case{"automatic", "A\r", {1, 3}, {"1-<2", "2-<4"}},
                          Case{"manual", "M0\r2\r2\r5\r\r", {1, 3}, {"0-2", "2-5"}},
                          Case{"restarted", "AR\r2\rM0\r3\r3\r4\r\r", {3, 1}, {"0-3", "3-4"}}}) {
        TransformRig g{1, 2, 2, 3};
        g.state->bank.labels[label::kXAxisTitle] = "Size";
        // The first Enter keeps the X title as it is, and the 2 is the number of columns.
        g.frontEnd.type(std::string("GCH\r2\r") + c.keys);
        g.frontEnd.act([&](pc::Machine&) {
            EXPECT_EQ(g.yValues(), c.counts) << c.name;
            EXPECT_EQ(g.yMemory().units, "Number");
            const auto& labels = g.state->bank.labels;
            EXPECT_EQ(labels[label::kFirstPointLabel], c.labels[0]) << c.name;
            EXPECT_EQ(labels[label::kFirstPointLabel + 1], c.labels[1]) << c.name;
        });
        g.frontEnd.type("=U");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.yValues(), (std::vector<Single>{1, 2, 2, 3})) << c.name;
        EXPECT_TRUE(g.showed("[Histogram]  (Mem 0) Lowest: 1  Highest: 3 Size")) << c.name;
        EXPECT_EQ(g.state->bank.labels[label::kXAxisTitle], "Size");
        EXPECT_TRUE(g.tonesSinceStart().empty()) << c.name;
    }
}

// A range of 0 to 100 in 100 columns makes each one unit wide, so the 64th label, at offset 63,
// reads 63-<64. Labels end there: the counts go on to column 100, but the label list must not grow
// past point 64.
TEST(GraphTransformsTest, HistogramTakesUpToAHundredColumnsLabelledToPoint64) {
    TransformRig g{0, 50, 100};
    g.frontEnd.type("GCHBands\r100\rA\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.yMemory().count, 100);
    const auto& labels = g.state->bank.labels;
    EXPECT_EQ(labels[label::kXAxisTitle], "Bands");
    EXPECT_EQ(labels[label::kFirstPointLabel + 63], "63-<64");
    EXPECT_EQ(labels.size(), static_cast<std::size_t>(label::kFirstPointLabel + 64));
    EXPECT_TRUE(g.tonesSinceStart().empty());
}

TEST(GraphTransformsTest, EscInTheHistogramDialogueBringsTheGraphBack) {
    TransformRig g{1, 2, 2, 3};
    // A marker drawn after the start; it can only be there at the end if the screen beneath the
    // dialogue was put back.
    g.machine.display.setPixel(300, 120, 9);
    // The script stops before the Enter that would accept the automatic columns, so Esc arrives
    // while the histogram is still only proposed.
    g.frontEnd.type("GCH\r2\rA");
    g.frontEnd.type(pc::Key::character(pc::kEsc));

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.machine.display.pixel(300, 120), 9);
    EXPECT_EQ(g.yValues(), (std::vector<Single>{1, 2, 2, 3}));
}

// 101 is the first count above the limit; the test above takes 100.
TEST(GraphTransformsTest, HistogramOfMoreThanAHundredColumnsIsRefused) {
    TransformRig g{1, 2, 2, 3};
    g.frontEnd.type("GCH\r101\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.yValues(), (std::vector<Single>{1, 2, 2, 3}));
    EXPECT_EQ(g.tonesSinceStart(), kErrorBeep);
}

// An empty column count gives one point per distinct value, in rising order: 1 occurs once, 2
// twice and 3 once. The values go to memory 1 as the X data and the counts to the Y memory, and
// the data type changes from 12 to -1 to match.
TEST(GraphTransformsTest, HistogramWithoutColumnsCountsEachDistinctValue) {
    TransformRig g{3, 1, 2, 2};
    g.frontEnd.type("GCH\r\r\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.yValues(), (std::vector<Single>{1, 2, 1}));
    const DataMemory& x = g.state->bank.memories[1];
    EXPECT_EQ(std::vector<Single>(x.values.begin() + 1, x.values.begin() + 4),
              (std::vector<Single>{1, 2, 3}));
    EXPECT_EQ(g.state->dataType, -1);
}

// The counts would overwrite the values they count.
TEST(GraphTransformsTest, DistinctValuesAreRefusedWhenTheYMemoryIsItsOwnXMemory) {
    TransformRig g{3, 1, 2, 2};
    // Makes memory 0 both X and Y. The refusal has to come before anything is written, so the
    // values and the data type are both checked.
    g.state->settingNumbers[number_setting::kXMemory] = 0;
    g.frontEnd.type("GCH\r\r\r");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.yValues(), (std::vector<Single>{3, 1, 2, 2}));
    EXPECT_EQ(g.state->dataType, 12);
    EXPECT_EQ(g.tonesSinceStart(), kErrorBeep);
}

}  // namespace
}  // namespace kv
