/*
 * Runs readSylk on sheets held as text and on fixtures written by spreadsheet programs. A request
 * gives a direction, the row and column to start from as text, and the largest number of values;
 * the tests check the values and title found along that line, or the refusal. Much of the input
 * leaves out X or Y, so the results also depend on the reader carrying the position over from the
 * record before.
 */
#include <gtest/gtest.h>

#include "file/import/import_readers.h"
#include "import_fixture.h"

namespace kv::import {
namespace {

// The old form: Y only in the first cell of a row.
constexpr std::string_view kOldSheet =
    "ID;PWXL\r\nF;P0;FG0G\r\nC;Y1;X1;K1\r\nC;X2;K2\r\nC;X3;K3\r\nC;X4;K4\r\nC;X5;K5\r\n"
    "C;Y2;X1;K10\r\nC;X2;K20\r\nE\r\n";
// As today's programs write it: X before Y, pictures, a quoted title with a semicolon.
constexpr std::string_view kNewSheet =
    "ID;PCALC\nP;PGeneral\nC;X1;Y1;K\"Sales;;East\"\nC;X1;Y2;K7\nC;X2;Y2;K8\nC;X1;Y3;K9\n"
    "F;X1;Y4\nC;K\"end\"\nC;X1;Y5;K99\nE\n";

TEST(SylkReader, FindsTheSeriesTheRequestNames) {
    struct Case {
        const char* name;
        std::string_view sheet;
        SylkRequest request;
        std::vector<Single> values;
        std::string title;
    };
    // For a row the second text is the starting column, for a column the first is the starting
    // row. Column 1 of the new sheet gives its text cell as title, with the doubled semicolon made
    // single, then 7 and 9. The F record moves the position to row 4, where the text "end" stops
    // the series, so the 99 in row 5 is not taken.
    const Case cases[] = {
        {"a row of five cells", kOldSheet, {Orientation::kRow, "1", "1", 12}, {1, 2, 3, 4, 5}, ""},
        {"a row from column 4", kOldSheet, {Orientation::kRow, "1", "4", 12}, {4, 5}, ""},
        {"a column from row 1", kOldSheet, {Orientation::kColumn, "1", "2", 12}, {2, 20}, ""},
        {"the count stops it", kOldSheet, {Orientation::kRow, "1", "1", 3}, {1, 2, 3}, ""},
        {"X before Y, a text cell as title, a text after values ends it",
         kNewSheet,
         {Orientation::kColumn, "1", "1", 12},
         {7, 9},
         "Sales;East"},
        {"the row of a record follows the one before",
         kNewSheet,
         {Orientation::kRow, "2", "1", 12},
         {7, 8},
         ""},
    };
    for (const Case& c : cases) {
        const ImportResult result = readSylk(c.sheet, c.request);
        ASSERT_TRUE(result.ok()) << c.name;
        EXPECT_EQ(result.data.series[0].values, c.values) << c.name;
        EXPECT_EQ(result.data.series[0].title, c.title) << c.name;
    }
}

TEST(SylkReader, RefusesWhatItCannotRead) {
    struct Case {
        const char* name;
        std::string_view sheet;
        SylkRequest request;
        Refusal refusal;
    };
    // An empty request will do where the ID record is missing or late, as the format is refused
    // whatever is asked for. Row 01 is looked up in a sound sheet, so there the answer is that no
    // values were found.
    const Case cases[] = {
        {"no ID record", "C;Y1;X1;K1\r\nE\r\n", {}, Refusal::kNotSylk},
        {"row 01 is not the text Y1",
         kOldSheet,
         {Orientation::kRow, "01", "1", 12},
         Refusal::kNoValues},
        {"empty", "", {}, Refusal::kNotSylk},
        {"ID not first", "C;Y1;X1;K1\r\nID;P\r\nE\r\n", {}, Refusal::kNotSylk},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readSylk(c.sheet, c.request).refusal, c.refusal) << c.name;
    }
}

// Columns no sheet has, an open quote and a flood of records before the cells are read
// without a fault: only the cells the request names count.
TEST(SylkReader, TakesOnlyTheNamedCellsOfADamagedSheet) {
    std::string formats = "ID;P\r\n";
    // These records come after the ID and carry no cell, so the one value behind them must still
    // be reached.
    for (int record = 0; record < 100000; ++record) formats += "P;PGeneral\r\n";
    struct Case {
        const char* name;
        std::string sheet;
        std::string column;
        std::vector<Single> values;
        std::string title;
    };
    // Only the first cell names its row; the other three inherit Y1 and differ in their column
    // alone. Asking for column 1 must give 4, and asking for 99999999 must give 3, so a column
    // number may not be used as a size or limit.
    const std::string columns =
        "ID;P\r\nC;Y1;X0;K1\r\nC;X-5;K2\r\nC;X99999999;K3\r\nC;X1;K4\r\nE\r\n";
    // The open quote ends with its line: Sales becomes the title, and the next record inherits X1
    // and gives 5. Y9E999 is still a new row for the column, so its 2 follows the 1.
    const Case cases[] = {
        {"column 0, -5 and 99999999 beside column 1", columns, "1", {4}, ""},
        {"column 99999999", columns, "99999999", {3}, ""},
        {"K\" with no closing quote",
         "ID;P\r\nC;Y1;X1;K\"Sales\r\nC;Y2;K5\r\nE\r\n",
         "1",
         {5},
         "Sales"},
        {"a row beyond any double", "ID;P\r\nC;Y1;X1;K1\r\nC;Y9E999;K2\r\nE\r\n", "1", {1, 2}, ""},
        {"100 000 P records", formats + "C;Y1;X1;K7\r\nE\r\n", "1", {7}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult result = readSylk(c.sheet, {Orientation::kColumn, "1", c.column, 12});
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.data.series[0].values, c.values);
        EXPECT_EQ(result.data.series[0].title, c.title);
    }
}

// Both sheets hold the same table: Month, Sales, Costs over three monthly rows.
TEST(SylkReader, ReadsWhatSpreadsheetProgramsWrite) {
    struct Case {
        const char* fixture;
        SylkRequest request;
        std::vector<Single> values;
        std::string title;
    };
    // Row 1 holds the headers, so row 3 is the second month. Starting at column 2 passes over the
    // month cell, which leaves the title empty and gives 12.5 and 5.
    const Case cases[] = {
        {"GNUMERIC.SLK", {Orientation::kColumn, "1", "2", 12}, {10, 12.5F, 15}, "Sales"},
        {"LIBREOFFICE.SLK", {Orientation::kColumn, "1", "2", 12}, {10, 12.5F, 15}, "Sales"},
        {"LIBREOFFICE.SLK", {Orientation::kColumn, "1", "3", 12}, {4, 5, 6}, "Costs"},
        {"LIBREOFFICE.SLK", {Orientation::kRow, "3", "2", 12}, {12.5F, 5}, ""},
    };
    for (const Case& c : cases) {
        // The fixture bytes live only until the end of this statement, so the result read below
        // may not point into them.
        const ImportResult result = readSylk(fixtureBytes(c.fixture), c.request);
        ASSERT_TRUE(result.ok()) << c.fixture;
        EXPECT_EQ(valuesOf(result), c.values) << c.fixture;
        EXPECT_EQ(result.data.series[0].title, c.title) << c.fixture;
    }
}

}  // namespace
}  // namespace kv::import
