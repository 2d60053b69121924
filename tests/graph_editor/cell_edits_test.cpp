// The editor's changes to the memories and the display format, on the bank alone.
#include <gtest/gtest.h>

#include <vector>

#include "graph/editor/cell_edits.h"
#include "graph/editor/display_format.h"

namespace kv::editor {
namespace {

// Checks the edits of data memories and the number format of the grid's cells on plain structs,
// without a machine or a screen. Points are numbered from 1, so memoryOf puts element i of a
// vector at index i + 1, and valuesOf reads back from index 1 up to the count. What lies past the
// count is invisible to valuesOf, so tests that care about leftovers there read or set the array
// directly.
DataMemory memoryOf(const std::vector<Single>& values) {
    DataMemory m;
    for (std::size_t i = 0; i < values.size(); ++i) m.values[i + 1] = values[i];
    m.count = static_cast<Single>(values.size());
    return m;
}

std::vector<Single> valuesOf(const DataMemory& m) {
    return {m.values.begin() + 1, m.values.begin() + 1 + static_cast<std::ptrdiff_t>(m.count)};
}

TEST(CellEditsTest, AValuePastTheCountMakesItTheCountWithZerosBetween) {
    DataMemory m = memoryOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    m.values[20] = 99;  // left behind by a shortened count: it must not come back
    // The result tells whether the count grew. Points 11 to 29 must be cleared on the way, or the
    // old 99 at point 20 would become data.
    EXPECT_TRUE(storeValue(m, 30, 7));
    EXPECT_EQ(m.count, 30);
    for (int p = 11; p < 30; ++p) EXPECT_EQ(m.values[static_cast<std::size_t>(p)], 0) << p;
    EXPECT_EQ(m.values[30], 7);
    EXPECT_FALSE(storeValue(m, 2, 5)) << "a point inside the count leaves it";
    EXPECT_EQ(m.count, 30);
}

TEST(CellEditsTest, RecalculateFillsTheGapsBetweenValues) {
    struct Case {
        std::vector<Single> before, after;
    };
    // A zero is a gap, filled in equal steps: from 10 to 40 over three steps is 10 each. Leading
    // zeros count up from 0, so 9 at point 3 gives 3 and 6. Trailing zeros have no value after
    // them and stay. Thirds are cut to three decimals, .666 and not .667.
    for (const Case& c : {Case{{10, 0, 0, 40}, {10, 20, 30, 40}}, Case{{0, 0, 9}, {3, 6, 9}},
                          Case{{5, 0, 0}, {5, 0, 0}}, Case{{1, 0, 2}, {1, 1.5F, 2}},
                          Case{{0, 0, 1}, {.333F, .666F, 1}}}) {
        DataMemory m = memoryOf(c.before);
        recalculateZeros(m);
        EXPECT_EQ(valuesOf(m), c.after) << ::testing::PrintToString(c.before);
    }
}

TEST(CellEditsTest, InsertAndDeleteCellsAndRows) {
    DataMemory cell = memoryOf({1, 2, 3});
    EXPECT_TRUE(insertCell(cell, 2));
    EXPECT_EQ(valuesOf(cell), (std::vector<Single>{1, 0, 2, 3}));
    deleteCell(cell, 2);
    EXPECT_EQ(valuesOf(cell), (std::vector<Single>{1, 2, 3}));
    EXPECT_EQ(cell.values[4], 0) << "the point left at the end is a zero value";
    deleteCell(cell, 5);
    EXPECT_EQ(cell.count, 3) << "a point past the count deletes nothing";

    DataMemoryBank bank;
    bank.memories[0] = memoryOf({1, 2, 3});
    bank.memories[4] = memoryOf({10, 20, 30, 40, 50});
    // Point p has its label in slot p + 6, so slots 7 and 8 belong to points 1 and 2 and must move
    // with their row.
    bank.labels[7] = "a";
    bank.labels[8] = "b";
    // The row goes from each memory within that memory's own count, so lengths 3 and 5 become 2
    // and 4.
    deleteRow(bank, 1);
    EXPECT_EQ(valuesOf(bank.memories[0]), (std::vector<Single>{2, 3}));
    EXPECT_EQ(valuesOf(bank.memories[4]), (std::vector<Single>{20, 30, 40, 50}));
    EXPECT_EQ(bank.labels[7], "b");
    EXPECT_EQ(bank.memories[1].count, 0) << "an empty memory stays empty";

    EXPECT_TRUE(insertRow(bank, 1));
    EXPECT_EQ(valuesOf(bank.memories[0]), (std::vector<Single>{0, 2, 3}));
    EXPECT_EQ(valuesOf(bank.memories[4]), (std::vector<Single>{0, 20, 30, 40, 50}));
    EXPECT_EQ(bank.labels[7], "");
    EXPECT_EQ(bank.labels[8], "b");
    EXPECT_EQ(bank.memories[1].count, 0);

    // Past a memory's end there is nothing to insert into: what lies beyond its count stays
    // out of it.
    bank.memories[0].values[5] = 99;
    // Memory 0 ends at point 3 and is passed over, while memory 4 reaches point 5 and gets its
    // zero in front of the 50. The insertion still counts as done.
    EXPECT_TRUE(insertRow(bank, 5));
    EXPECT_EQ(valuesOf(bank.memories[0]), (std::vector<Single>{0, 2, 3}));
    EXPECT_EQ(valuesOf(bank.memories[4]), (std::vector<Single>{0, 20, 30, 40, 0, 50}));
    EXPECT_FALSE(insertCell(bank.memories[0], 5));
}

TEST(CellEditsTest, InsertIntoAFullMemoryChangesNothing) {
    DataMemoryBank bank;
    bank.memories[0] = memoryOf({1, 2});
    bank.memories[3].count = kMaxPoints;
    bank.memories[3].values[kMaxPoints] = 8;
    const DataMemoryBank before = bank;
    EXPECT_FALSE(insertCell(bank.memories[3], 1));
    // Memory 0 has room, but the full memory 3 refuses the row for the whole bank. The comparison
    // below fails if memory 0 was shifted before that was found out.
    EXPECT_FALSE(insertRow(bank, 1)) << "no memory may lose its last point";
    EXPECT_TRUE(bank == before);
}

TEST(DisplayFormatTest, TheLargestValueChoosesTheDecimals) {
    struct Case {
        std::vector<Single> values;
        int decimals;
    };
    // The size of the largest value counts, not its place: 12345 after a 3 gives two decimals.
    // Small and negative values get three, and nine digits leave room for none.
    for (const Case& c : {Case{{3, 12345}, 2}, Case{{5}, 3}, Case{{123456789.0F}, 0},
                          Case{{1234}, 2}, Case{{-5, -7}, 3}, Case{{.5F}, 3}}) {
        EXPECT_EQ(automaticDecimals(memoryOf(c.values)), c.decimals)
            << ::testing::PrintToString(c.values);
    }
}

TEST(DisplayFormatTest, CellsAreTenCharactersRightAligned) {
    EXPECT_EQ(cellText(12345.678F, 2), "  12345.68");
    // A half rounds away from zero here; rounding to even would give 20.
    EXPECT_EQ(cellText(20.5F, 0), "        21");
    EXPECT_EQ(cellText(-.25F, 3), "    -0.250");
    EXPECT_EQ(cellText(0, 1), "       0.0");
    // Two decimals would need 11 characters, so one is dropped to fit the ten.
    EXPECT_EQ(cellText(12345678, 2), "12345678.0") << "decimals give way to digits";
    // Eleven digits cannot fit, so a % sign and the first nine digits mark the overflow.
    EXPECT_EQ(cellText(34359738368.0F, 0), "%343597383") << "too wide: never a smaller number";
}

}  // namespace
}  // namespace kv::editor
