// File Create Data and File Edit Data: the questions before the grid, their defaults, and
// what the data set is left with when the grid ends.
#include <gtest/gtest.h>

#include <string>

#include "tests/graph_editor/editor_rig.h"

namespace kv {
namespace {

using test::EditorGraph;

// Types complete key scripts for creating or editing a data set, from the File menu letters to the
// space bar that leaves the grid, and checks the labels, the Y memory and the settings they leave.
// Where the screen matters, a script is split: typeScript queues the first part, act queues a look
// at the screen, and keys adds the rest and runs the command loop. The captured strings are
// therefore filled only once keys has returned. The number of Enters must match the questions
// asked, or the remaining keys answer the wrong ones.
const std::string& slot(EditorGraph& g, int number) {
    return g.state->bank.labels[static_cast<std::size_t>(number)];
}

TEST(CreateDialogueTest, TheNameTSkipsTheQuestionsWithPresetAnswers) {
    EditorGraph g({1, 2, 3});
    // After the name T the next keys, 5 and 6, already go to the grid as values.
    g.keys("FCDT{Enter}5{Enter}6{Enter}{Space}");
    EXPECT_EQ(slot(g, label::kGraphTitle), "Sales");
    EXPECT_EQ(slot(g, label::kDataTypeLetter), "M");
    EXPECT_EQ(slot(g, label::kStartDate), "1/89");
    EXPECT_EQ(slot(g, label::kYAxisTitle), "Dollars");
    EXPECT_TRUE(slot(g, label::kDataFileName).ends_with("T.KVD"));
    EXPECT_EQ(g.state->dataType, 12);
    EXPECT_EQ(g.y().title, "Sales");
    EXPECT_EQ(g.y().units, "Dollars");
    EXPECT_EQ(g.y().monthOrLowX, 1);
    EXPECT_EQ(g.y().yearOrXStep, 88);
    EXPECT_EQ(g.valuesOf(0), (std::vector<Single>{5, 6})) << "the Y memory starts empty";
    // Leaving after the creation leaves a copy of the new Y memory in "U", for the undo.
    EXPECT_EQ(g.valuesOf(kUndoMemory), (std::vector<Single>{5, 6}));
    EXPECT_EQ(g.memory(kUndoMemory).title, "Sales");
    EXPECT_EQ(g.memory(kUndoMemory).units, "Dollars");
    // The undo also needs to know where its copy came from: 0 is the Y memory.
    EXPECT_EQ(g.state->bank.undoCopyOf, 0);
}

TEST(CreateDialogueTest, EnterAtEveryQuestionTakesTheDefaults) {
    EditorGraph g({1, 2, 3});
    std::vector<std::string> rows;
    // The first Enter ends the name; the other six take the defaults for title, units, data type,
    // month, year and decimals. The screen is then read while the last question waits.
    g.frontEnd.typeScript("FCDNEW{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    g.frontEnd.act([&](pc::Machine&) {
        for (int row : {2, 3, 5, 7, 9, 13, 15, 20, 22}) rows.push_back(g.row(row));
    });
    // Enter accepts the answers and opens the grid; the space bar leaves it with nothing typed.
    g.keys("{Enter}{Space}");
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "  [File Create Data]",
                        "  Enter data filename []:                          NEW",
                        "  Graph title       [Sales]:",
                        "  Units (Y) title [Dollars]:",
                        "  Data type (Month Quarter Half Year Series Other)[M]:  Monthly",
                        "  Month(MM) or Lowest value of X [1]:",
                        "  Year(YY) or X increment    [90]:",
                        "  No of decimal places ([0]-3):",
                        "  OK to proceed? ([Y], N or Esc):",
                    }));
    EXPECT_EQ(slot(g, label::kDataFileName), "NEW.KVD");
    EXPECT_EQ(slot(g, label::kStartDate), "1/90");
    EXPECT_EQ(g.y().title, "Sales");
    EXPECT_EQ(g.y().units, "Dollars");
    // The three old values are gone although no new one was typed.
    EXPECT_EQ(g.y().count, 0);
    EXPECT_EQ(g.state->dataType, 12);
}

TEST(CreateDialogueTest, AStartMonthOutsideTheYearIsRefusedAndAskedAgain) {
    EditorGraph g;
    std::string refusal;
    // Quarterly data have periods 1 to 4, so 5 is out of range. The refusal comes after the year,
    // when the date is complete.
    g.frontEnd.typeScript("FCDNEW{Enter}Turnover{Enter}{Enter}Q{Enter}5{Enter}89{Enter}");
    g.frontEnd.act([&](pc::Machine&) { refusal = g.row(16); });
    // The first Enter only dismisses the refusal; then period and year are asked again, and 4 is
    // the highest that passes.
    g.keys("{Enter}4{Enter}89{Enter}{Enter}{Enter}{Space}");
    EXPECT_EQ(refusal, "  5/89 Invalid Date. Press <Ent> to re-enter or Esc:");
    // For time series the data type is the number of periods in a year: 12 monthly, 4 quarterly, 1
    // yearly.
    EXPECT_EQ(g.state->dataType, 4);
    EXPECT_EQ(g.y().title, "Turnover");
    EXPECT_EQ(g.y().monthOrLowX, 4);
    EXPECT_EQ(g.y().yearOrXStep, 89);
}

TEST(CreateDialogueTest, StartDate12Slash89GivesMonth12AndYear89) {
    EditorGraph g;
    // The number of decimals is a single key without Enter, so the Enter after the 2 already
    // answers the question whether to proceed.
    g.keys("FCDNEW{Enter}{Enter}{Enter}M{Enter}12{Enter}89{Enter}2{Enter}{Space}");
    EXPECT_EQ(slot(g, label::kStartDate), "12/89");
    EXPECT_EQ(g.y().monthOrLowX, 12);
    EXPECT_EQ(g.y().yearOrXStep, 89);
    EXPECT_EQ(g.graph.editor.decimals, 2);
}

TEST(CreateDialogueTest, FixedXValuesFillTheXMemoryAsValuesAreTyped) {
    EditorGraph g;
    // Other, Fixed, lowest X 5, step 2, X-axis title "Metres", two decimals.
    g.keys(
        "FCDNEW{Enter}{Enter}{Enter}O{Enter}F{Enter}5{Enter}2{Enter}Metres{Enter}2{Enter}"
        "1{Enter}2{Enter}3{Enter}{Space}");
    EXPECT_EQ(g.valuesOf(0), (std::vector<Single>{1, 2, 3}));
    // Point p gets 5 + 2 * (p - 1), written as each Y value is entered.
    EXPECT_EQ(g.valuesOf(1), (std::vector<Single>{5, 7, 9})) << "the X memory is memory 1";
    EXPECT_EQ(slot(g, label::kXAxisTitle), "Metres");
    EXPECT_EQ(g.state->dataType, -1) << "fixed X values are Other data once made";
    EXPECT_EQ(g.y().dataType, -1);
}

TEST(CreateDialogueTest, OtherDataAsksTheOrderOfXAndY) {
    struct Case {
        const char* order;
        int y, x;
    };
    // Y first puts Y in memory 0 and X in memory 1; Enter takes the default, X first, and swaps
    // them.
    for (const Case c : {Case{"Y", 0, 1}, Case{"{Enter}", 1, 0}}) {
        SCOPED_TRACE(c.order);
        EditorGraph g;
        // Random X values, a single blank for the X-axis title.
        g.keys(std::string("FCDNEW{Enter}{Enter}{Enter}O{Enter}R{Enter}{Space}{Enter}{Enter}") +
               c.order + "{Enter}4{Enter}{Space}");
        EXPECT_EQ(g.state->dataType, -1);
        EXPECT_EQ(g.state->settingNumbers[number_setting::kYMemory], c.y);
        EXPECT_EQ(g.state->settingNumbers[number_setting::kXMemory], c.x);
        EXPECT_EQ(g.graph.settings.zMemory, 2);
        // The grid starts in memory 0 in both orders, so with the default order this 4 is an X
        // value.
        EXPECT_EQ(g.valuesOf(0), (std::vector<Single>{4})) << "typed in the first column";
        EXPECT_EQ(slot(g, label::kXAxisTitle), " ");
    }
}

TEST(CreateDialogueTest, NoAtTheLastQuestionAsksEverythingAgain) {
    EditorGraph g;
    // N needs no Enter, so B is the first letter of the new name. Yearly data skip the month
    // question: after the type, the three Enters answer year, decimals and the last question.
    g.keys(
        "FCDA{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}N"
        "B{Enter}Costs{Enter}{Enter}Y{Enter}{Enter}{Enter}{Enter}{Space}");
    EXPECT_EQ(slot(g, label::kDataFileName), "B.KVD");
    EXPECT_EQ(g.y().title, "Costs");
    EXPECT_EQ(g.state->dataType, 1);
    EXPECT_EQ(slot(g, label::kStartDate), "1/90") << "yearly data start in period 1";
}

TEST(CreateDialogueTest, EditParametersAsksTheStartAgainFromTheYMemorys) {
    EditorGraph g({1, 2, 3});
    std::string monthQuestion;
    // The Y after FED asks for the parameters again; the month shown in brackets comes from the Y
    // memory.
    g.frontEnd.typeScript("FEDY");
    g.frontEnd.act([&](pc::Machine&) { monthQuestion = g.row(13); });
    g.keys("3{Enter}91{Enter}{Enter}{Space}");
    EXPECT_EQ(monthQuestion, "  Month(MM) or Lowest value of X [1]:");
    EXPECT_EQ(g.y().monthOrLowX, 3);
    EXPECT_EQ(g.y().yearOrXStep, 91);
    // A new start date must leave the values alone.
    EXPECT_EQ(g.valuesOf(0), (std::vector<Single>{1, 2, 3}));

    EditorGraph h({1, 2, 3});
    h.keys("FEDN{Space}");
    EXPECT_EQ(h.y().monthOrLowX, 1) << "anything but Y opens the grid directly";
    EXPECT_EQ(h.y().yearOrXStep, 90);
}

TEST(CreateDialogueTest, EditParametersMayDropThePointLabels) {
    // Data type 0 is used because time series take no point labels in the grid.
    EditorGraph g({1, 2}, 0);
    g.state->bank.labels[7] = "Jan";
    // Two Enters keep the start and the step, and the N gives up the labels.
    g.keys("FEDY{Enter}{Enter}N{Enter}{Space}");
    EXPECT_EQ(g.state->bank.labels[7], "");
}

TEST(CreateDialogueTest, EscAtAQuestionLeavesTheCommand) {
    EditorGraph g({1, 2, 3});
    // Esc comes at the title, after a new name was given. The old values must survive, so the Y
    // memory may not be emptied before the questions are finished.
    g.keys("FCDNEW{Enter}{Esc}");
    EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << g.row(1);
    EXPECT_FALSE(g.graph.editor.createMode);
    EXPECT_EQ(g.valuesOf(0), (std::vector<Single>{1, 2, 3}));
}

}  // namespace
}  // namespace kv
