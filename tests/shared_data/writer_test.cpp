/*
 * Checks the text that dataFileText and tableListingText make from a state, without touching the
 * disk. A test sets a few memories, labels or settings in a fresh state and compares the whole
 * text, its start or its tail. Two tests also pass the text to readText with a second fresh state,
 * to show which settings survive being filed and which do not.
 */
#include <limits>

#include <gtest/gtest.h>

#include "data_file_fixture.h"
#include "shared/data/data_file_writer.h"
#include "tests/pc/files/raises_dos_error.h"

namespace kv {
namespace {

TEST(WriteDataForm, EveryBlockCarriesTheCurrentDataTypePlus100) {
    auto state = freshState();
    state->dataType = 12;
    memory(*state, 0).dataType = 4;  // a memory's own code is not what the file keeps
    memory(*state, 2).count = 1;
    memory(*state, 2).values[1] = -0.25F;
    const std::string text = dataFileText(*state);
    // A memory without values takes three lines, a head and two empty ones. The 26 characters are
    // the first such block and the next head with their line ends: 11 + 2 + 2 + 11. The last
    // number is 100 + 12.
    EXPECT_EQ(text.substr(0, 26), crlf({"0,0,0,112", "", "", "0,0,0,112"}));
    EXPECT_NE(text.find(crlf({"0,0,1,112", "", "", "-.25", "0,0,0,112"})), std::string::npos);

    auto reread = freshState();
    readText(*reread, text);
    EXPECT_EQ(reread->dataType, 12);
    EXPECT_EQ(memory(*reread, 2).dataType, 12);
}

TEST(WriteDataForm, TheTailHoldsTheXTitleLabelsMemoriesAndHeading) {
    auto state = freshState();
    auto& labels = state->bank.labels;
    labels[label::kXAxisTitle] = "Weeks";
    labels[7] = "w1";
    labels[8] = " ";  // ends the list
    labels[9] = "w3";
    state->settingNumbers[number_setting::kYMemory] = 11;
    state->settingNumbers[number_setting::kXMemory] = 10;
    state->settingNumbers[number_setting::kZMemory] = 13;  // not filed: no name
    state->settingTexts[text_setting::kHeading] = "one\rtwo\rthree";
    const std::string text = dataFileText(*state);
    // The !M line names Y, X and Z in that order: 11 is written T, 10 is E, and 13 becomes "-".
    // The label "w3" is missing because the blank before it ended the list.
    const std::string tail = crlf({"Weeks", "w1", "!M T E -", "!Hone\rtwo\rthree", ""});
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    // T and E keep their one place each, so the next load finds them again.
    state->dataType = -1;
    auto reread = freshState();
    readText(*reread, dataFileText(*state));
    EXPECT_EQ(reread->settingNumbers[number_setting::kYMemory], 11);
    EXPECT_EQ(reread->settingNumbers[number_setting::kXMemory], 10);
    // Z went out as "-", so 13 cannot come back; the reread state has 2.
    EXPECT_EQ(reread->settingNumbers[number_setting::kZMemory], 2);
    EXPECT_EQ(reread->settingTexts[text_setting::kHeading], "one\rtwo\rthree");
}

TEST(WriteDataForm, AValueThatIsNoNumberIsAnOverflow) {
    auto state = freshState();
    memory(*state, 3).count = 1;
    // The count of 1 matters: with a count of 0 the infinity would not be among the values
    // written.
    memory(*state, 3).values[1] = std::numeric_limits<Single>::infinity();
    EXPECT_TRUE(pc::raisesDosError(pc::err::kOverflow, [&] { dataFileText(*state); }));
}

TEST(WriteTableListing, FieldsOfTenCharactersForTheMemoriesBeforeTheFirstEmptyOne) {
    auto state = freshState();
    DataMemory& first = memory(*state, 0);
    DataMemory& second = memory(*state, 1);
    first.title = "Sales";
    first.count = 2;
    first.values[1] = 1.5F;
    first.values[2] = -12345678;  // its exponent form is too long for the field
    second.title = "Costs";
    second.count = 1;
    second.values[1] = 0.125F;
    memory(*state, 3).count = 1;  // after the empty memory 2: not listed
    memory(*state, 3).values[1] = 9;
    // Three rows are asked for, and a row past a memory's count shows 0, as row 2 does for Costs.
    // Titles are followed by one blank and not padded to ten. The adjacent literals join into one
    // line of two fields.
    EXPECT_EQ(tableListingText(*state, 3), crlf({"Sales Costs ", "1.5       .125      ",
                                                 "-1.235E+07"
                                                 "0         ",
                                                 "0         0         "}));
}

TEST(WriteTableListing, LongNumbersKeepTheirExponent) {
    auto state = freshState();
    // A mantissa is rounded until the number fits ten characters: 1.234568E+07 keeps four
    // decimals, since "E+07" takes four places. Rounding 9.999999 that way gives 10, so it carries
    // into the exponent and becomes 1E+38.
    const std::pair<Single, const char*> cases[] = {
        {1.234568E+07F, "1.2346E+07"}, {-1.5E-05F, "-1.5E-05  "},     {1234567, "1234567   "},
        {-.0123456F, "-.0123456 "},    {9.999999E+37F, "1E+38     "},
    };
    for (const auto& [value, field] : cases) {
        memory(*state, 0).count = 1;
        memory(*state, 0).values[1] = value;
        // The title is empty, so the title line is just the blank that follows it.
        EXPECT_EQ(tableListingText(*state, 1), crlf({" ", field})) << field;
    }
}

}  // namespace
}  // namespace kv
