/*
 * Checks how typed import answers become dates, counts, types and file names, and how imported
 * series land in the shared state. The placement tests take data from a SYLK text or build it by
 * hand, choose target memories and let placeImport fill the state. The result is then read
 * directly, or written as data file text and loaded into a second state.
 */
#include <memory>

#include <gtest/gtest.h>

#include "file/import/import_choices.h"
#include "file/import/import_placement.h"
#include "file/import/import_readers.h"
#include "pc/files/text_files.h"
#include "shared/data/data_file_reader.h"

namespace kv::import {
namespace {

// An answer needs one or two digits, a slash and a two-digit year: 1/9x has a fitting length but
// does not end in two digits. A period of 0 becomes 1, as for an empty answer, and 13 passes
// unchanged.
TEST(ImportChoices, StartDatesByLengthAndTwoFinalDigits) {
    const std::pair<const char*, std::optional<Single>> cases[] = {
        {"13/91", 13},
        {"", 1},
        {"4/89", 4},
        {"00/95", 1},
        {"1/9", std::nullopt},
        {"1/9x", std::nullopt},
        {"011/90", std::nullopt},
        {"1-90", std::nullopt},
    };
    for (const auto& [typed, period] : cases) {
        const std::optional<PeriodDate> date = startDate(typed);
        ASSERT_EQ(date.has_value(), period.has_value()) << typed;
        if (date) {
            EXPECT_EQ(date->period, *period) << typed;
        }
    }
    // The ASSERT in the loop leaves the test if 13/91 gives no date, so this dereference is
    // reached only when there is one.
    EXPECT_EQ(startDate("13/91")->year, 91);
}

TEST(ImportChoices, CountsLettersAndNames) {
    // An empty answer takes the fallback passed in, while a typed 0 is refused; 5000 is cut to
    // 1024.
    EXPECT_EQ(recordCount("", kAllRecords), 1024);
    EXPECT_EQ(recordCount("", kSylkDefaultRecords), 12);
    EXPECT_EQ(recordCount("5000", kAllRecords), 1024);
    EXPECT_EQ(recordCount("0", kAllRecords), std::nullopt);
    EXPECT_EQ(recordCount("x", kAllRecords), std::nullopt);
    EXPECT_EQ(dataTypeOfLetter("m"), 12);
    EXPECT_EQ(dataTypeOfLetter("0"), 0);
    EXPECT_EQ(dataTypeOfLetter("O"), -1);
    EXPECT_EQ(dataTypeOfLetter("X"), std::nullopt);
    EXPECT_EQ(orientationOf("r"), Orientation::kRow);
    // An unknown letter falls back to columns here, whereas dataTypeOfLetter refuses one.
    EXPECT_EQ(orientationOf("Q"), Orientation::kColumn);
    EXPECT_EQ(lotusFileName("B:SALES"), "B:SALES.PRN");
    EXPECT_EQ(lotusFileName("SALES.TXT"), "SALES.TXT");
    // The dot in the folder name DATA.D does not count as an extension, so .PRN is still added.
    EXPECT_EQ(lotusFileName("DATA.D\\SALES"), "DATA.D\\SALES.PRN");
}

TEST(ImportPlacement, AFiveCellSylkRowWithTheDefaultCountGivesTwelvePoints) {
    auto state = std::make_unique<SharedState>();
    state->settingNumbers[number_setting::kYMemory] = 3;
    DataMemory& target = state->bank.memories[3];
    // The old values of 50 show which points the import touches: five cells overwrite points 1 to
    // 5, and point 6 keeps its 50 although the count becomes 12.
    for (int point = 1; point <= 12; ++point) target.values[static_cast<std::size_t>(point)] = 50;
    const ImportResult result =
        readSylk("ID;P\r\nC;Y1;X1;K1\r\nC;X2;K2\r\nC;X3;K3\r\nC;X4;K4\r\nC;X5;K5\r\nE\r\n",
                 {Orientation::kRow, "1", "1", kSylkDefaultRecords});
    ASSERT_TRUE(result.ok());
    placeImport(
        *state, result.data,
        {targetMemories(*state, Targets::kTargetMemory, 1), 12, {4, 91}, kSylkDefaultRecords});
    EXPECT_EQ(target.count, 12);
    EXPECT_EQ(target.values[5], 5);
    EXPECT_EQ(target.values[6], 50);
    EXPECT_EQ(target.dataType, 12);
    EXPECT_EQ(state->firstPeriod, 4);
    EXPECT_EQ(state->bank.labels[label::kDataTypeLetter], "M");
}

TEST(ImportPlacement, TheSavedFileLoadsBackWithCommasAndQuotesReplaced) {
    auto state = std::make_unique<SharedState>();
    ImportedData data;
    data.series = {{{1, 2}, "Sales, East"}, {{3, 4}, "\"Costs\""}};
    data.pointLabels = {"Jan, 90", "Feb"};
    data.xAxisTitle = "Months";
    data.heading = "Report\r";
    placeImport(*state, data, {targetMemories(*state, Targets::kInOrder, 2), 0, {0, 0}, {}});
    const std::string text = importDataFileText(*state);

    auto loaded = std::make_unique<SharedState>();
    pc::InputFile file = pc::InputFile::fromBytes(text);
    EXPECT_EQ(readDataFile(*loaded, file, ReadMode::kLoad).end, ReadResult::End::kComplete);
    EXPECT_EQ(loaded->bank.memories[0].title, "Sales; East");
    // Just the leading quote turns into an apostrophe; the closing one is kept.
    EXPECT_EQ(loaded->bank.memories[1].title, "'Costs\"");
    EXPECT_EQ(loaded->bank.memories[1].values[2], 4);
    EXPECT_EQ(loaded->bank.memories[1].monthOrLowX, 1);  // Series data: X from 1 by 1
    EXPECT_EQ(loaded->bank.memories[1].yearOrXStep, 1);
    EXPECT_EQ(loaded->bank.labels[7], "Jan; 90");
    EXPECT_EQ(loaded->bank.labels[label::kXAxisTitle], "Months");
    EXPECT_EQ(loaded->settingTexts[text_setting::kHeading], "Report");
    // The state keeps the texts as the source gave them.
    EXPECT_EQ(state->bank.memories[0].title, "Sales, East");
}

}  // namespace
}  // namespace kv::import
