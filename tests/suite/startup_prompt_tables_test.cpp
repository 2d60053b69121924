// The prompt tables of the start-up component: each menu offers exactly its letters.
#include <gtest/gtest.h>

#include "graph/menu_columns.h"
#include "suite/prompt_tables.h"

namespace kv {
namespace {

// The stop characters of the menu line in a shown prompt, between two columns.
std::string choicesOf(std::string_view shown, ChoiceColumns columns) {
    std::string letters;
    // Columns count from 1 and both ends are included, hence the column - 1 below. A row shorter
    // than the range just gives fewer letters.
    for (int column = columns.first;
         column <= columns.last && column <= static_cast<int>(shown.size()); ++column) {
        const auto c = static_cast<unsigned char>(shown[static_cast<std::size_t>(column - 1)]);
        // Codes 36 to 92 run from '$' to the backslash: digits and capitals count, while blanks,
        // lower-case letters and ']' do not. " sHadow Fixed" gives "HF".
        if (c >= 36 && c <= 92) letters.push_back(static_cast<char>(c));
    }
    return letters;
}

struct MenuCase {
    const char* name;
    std::string shown;
    ChoiceColumns columns;
    const char* letters;
};

TEST(PromptTablesTest, TheGraphMenusOfferTheirLettersAtTheirColumns) {
    const auto t = graphPromptTexts();
    const std::vector<MenuCase> menus{
        {"main", "*" + t[1], graph_menu::kMain, "ADFGMPS"},
        {"alter", t[2] + t[3], graph_menu::kAlter, "CBHKFMPSTYXZ"},
        {"draw", "[Draw] " + t[4] + t[5], graph_menu::kDraw, "DHTBPXYMA"},
        {"file", t[6] + t[7], graph_menu::kFile, "LSJ0CAEDMORKI"},
        {"graph", t[8] + t[9], graph_menu::kGraph, "LABCDTSHVGPFXY"},
        {"memory", t[10] + t[11], graph_menu::kMemory, "ABCLNDSTVERIXYZM"},
        {"print", t[12], graph_menu::kPrint, "SDCMTH"},
        {"statistics", t[13] + t[14], graph_menu::kStatistics, "ACILMPRST"},
    };
    for (const MenuCase& menu : menus) {
        SCOPED_TRACE(menu.name);
        EXPECT_EQ(choicesOf(menu.shown, menu.columns), menu.letters);
        // The letters alone would still match if a range were too wide and began or ended on a
        // blank. So the range is worked out again from the row, cut at its last column, and must
        // come back the same.
        const std::string_view upToLast = std::string_view(menu.shown).substr(0, menu.columns.last);
        EXPECT_EQ(choiceColumnsOf(upToLast, menu.columns.first), menu.columns)
            << "the first and last choice stand in the first and last column";
        EXPECT_LE(menu.shown.size(), 80U) << "one row in 80 columns";
        // A menu whose last choice stands by column 40 must fit the narrow row as a whole,
        // including any text after that choice.
        if (menu.columns.last <= 40) {
            EXPECT_LE(menu.shown.size(), 40U) << "one row in 40 columns";
        }
    }
}

TEST(PromptTablesTest, TheOtherGraphPromptsOfferTheirLettersAfterTheirName) {
    const auto t = graphPromptTexts();
    const std::vector<std::pair<std::string, const char*>> prompts{
        {t[36] + "3]" + t[37], "23456789SG"},
        {t[39], "LR"},
        {t[44] + " sHadow Fixed", "0123456789HF"},
        {t[45], "SFBM"},
        {t[54] + t[46], "EGXHLIF"},
        {t[47], "GSLADHC"},
        {t[48] + "3] Blocks Histogram or Stacked", "BHS"},
        {t[49], "TBLRSF"},
        {t[51], "TL"},
    };
    for (const auto& [shown, letters] : prompts) {
        // rfind counts from 0, so adding 2 gives the column just after the bracket: in "[X] AB" it
        // is 4. This keeps capitals and digits of the name out of the result. A row without a
        // bracket gives -1 + 2 = 1 and is searched whole.
        const int afterName = static_cast<int>(shown.rfind(']')) + 2;
        EXPECT_EQ(choicesOf(shown, {afterName, static_cast<int>(shown.size())}), letters) << shown;
    }
    EXPECT_EQ(t[33].size(), 10U) << "the memory list's 0 must stand in column 11";
    EXPECT_EQ(t[22], "$");
    EXPECT_EQ(t[23], "%");
}

TEST(PromptTablesTest, TheDrawingProgramsMenuAndPanelOfferItsCommandLetters) {
    const auto t = drawPromptTexts();
    // The six characters of "[DRAW]" put the first character of t[11] in column 7.
    EXPECT_EQ(choicesOf("[DRAW]" + t[11], kDrawMainMenu), "LDFCER");
    std::string panel;
    for (int entry = 17; entry <= 31; ++entry) {
        // An assertion that stops the test, because the next lines read characters 0 and 1.
        ASSERT_GE(t[entry].size(), 2U);
        EXPECT_EQ(t[entry][0], ' ') << "column 7 holds the arrow";
        panel.push_back(t[entry][1]);
        EXPECT_LE(t[entry].size(), 31U) << "inside the panel's frame";
    }
    // Fifteen entries give one letter each, and the first six repeat the main menu's.
    EXPECT_EQ(panel, "LDFCERBPTGSHMAQ");
}

}  // namespace
}  // namespace kv
