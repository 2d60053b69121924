// Exchange, load and transfer, and the edits of one memory: inverse, maximum, reverse, zero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graph/analysis/memory_operations.h"
#include "memory_fixture.h"
#include "shared/data/data_types.h"

namespace kv {
namespace {

// A memory whose every point 1-1024 is distinct, so that a point left behind shows.
DataMemory fullMemory(Single base) {
    // The count is only 3 although every slot is filled, so an operation that moves just the
    // points in use leaves a visible difference. Bases 1000 and 5000 give the ranges 1001-2024 and
    // 5001-6024, which share no value.
    DataMemory memory;
    for (int i = 1; i <= kMaxPoints; ++i) memory.values[static_cast<std::size_t>(i)] = base + i;
    memory.count = 3;
    return memory;
}

TEST(MemoryExchange, SwapsEveryPointAndTheDescription) {
    DataMemoryBank bank;
    bank.memories[1] = fullMemory(1000);
    bank.memories[1].title = "One";
    bank.memories[1].units = "kg";
    bank.memories[1].monthOrLowX = 3;
    bank.memories[2] = fullMemory(5000);
    bank.memories[2].count = 7;
    bank.memories[2].title = "Two";
    // The exchange is judged against this copy, and comparing whole memories covers the slots
    // beyond the count as well as the title, units and start fields.
    const DataMemoryBank before = bank;
    exchangeMemories(bank, 1, 2, data_type::kMonthly);
    EXPECT_EQ(bank.memories[1], before.memories[2]);
    EXPECT_EQ(bank.memories[2], before.memories[1]);
}

// Three texts move round: after the plain swap memory 1 has "m" and memory 2 "kg", and then memory
// 1's "m" changes places with the X axis title "Days".
TEST(MemoryExchange, OtherDataSwapsTheXAxisTitleWithTheFirstMemorysUnits) {
    DataMemoryBank bank;
    bank.memories[1].units = "kg";
    bank.memories[2].units = "m";
    bank.labels[label::kXAxisTitle] = "Days";
    exchangeMemories(bank, 1, 2, data_type::kOther);
    EXPECT_EQ(bank.memories[1].units, "Days");
    EXPECT_EQ(bank.labels[label::kXAxisTitle], "m");
    EXPECT_EQ(bank.memories[2].units, "kg");
}

TEST(MemoryLoad, CopiesThePointsFromThePanAndClearsTheRest) {
    DataMemoryBank bank;
    bank.memories[0] = fullMemory(0);
    bank.memories[3] = memoryOf({1, 2, 3, 4, 5}, "Three");
    bank.memories[3].units = "t";
    bank.info = {.startMonthOrLowX = 10, .startYearOrXStep = 5};
    // A pan of 2 skips two of the five points, so 3, 4 and 5 land in points 1 to 3.
    ASSERT_TRUE(loadIntoY(bank, 3, 0, {.points = 5, .pan = 2}, data_type::kSeries));
    const DataMemory& y = bank.memories[0];
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{3, 4, 5}));
    // The Y memory was full before, so a 0 here and in the last slot shows that the old points
    // were cleared and not just hidden by the smaller count.
    EXPECT_EQ(y.values[4], 0);
    EXPECT_EQ(y.values[kMaxPoints], 0);
    EXPECT_EQ(y.title, "Three");
    EXPECT_EQ(y.units, "t");
    // The lowest X moves with the pan: 10 + 2 * 5 = 20.
    EXPECT_EQ(bank.info.startMonthOrLowX, 20);
}

TEST(MemoryLoad, MemoryZeroIsRefused) {
    DataMemoryBank bank;
    bank.memories[0] = memoryOf({1, 2});
    const DataMemoryBank before = bank;
    // The destination is memory 1, so the refusal is not about copying a memory onto itself. A
    // refused load must leave the entire bank as it was.
    EXPECT_FALSE(loadIntoY(bank, 0, 1, {.points = 2}, data_type::kMonthly));
    EXPECT_EQ(bank, before);
}

TEST(MemoryTransfer, CopiesTheYMemoryFromThePan) {
    struct Case {
        const char* name;
        int to;
        PointWindow window;
        Single dataType;
        std::vector<Single> expected;
        Single lowXOrMonth, stepOrYear;
    };
    // The pan says how many points are skipped, and a zoom width limits how many follow: pan 1
    // with width 2 takes 20 and 30. A series moves its lowest X by pan times step, so 2 + 2 * 1.5
    // = 5 and 2 + 3 * 1.5 = 6.5. A time series takes its start from the window as given, without
    // adding the pan.
    const Case cases[] = {
        {"time series from the graph's start",
         5,
         {.points = 4, .pan = 1, .firstPeriod = 2, .firstYear = 89},
         data_type::kMonthly,
         {20, 30, 40},
         2,
         89},
        {"series moves its lowest X",
         12,
         {.points = 4, .pan = 2},
         data_type::kSeries,
         {30, 40},
         5,
         1.5F},
        {"zoomed",
         4,
         {.points = 4, .pan = 1, .zoomWidth = 2},
         data_type::kSeries,
         {20, 30},
         3.5F,
         1.5F},
        {"onto itself", 0, {.points = 4, .pan = 3}, data_type::kSeries, {40}, 6.5F, 1.5F},
    };
    for (const Case& c : cases) {
        DataMemoryBank bank;
        bank.memories[0] = memoryOf({10, 20, 30, 40}, "Y", 2, 1.5F);
        bank.memories[0].units = "u";
        bank.memories[0].dataType = c.dataType;
        // Every case copies fewer than four points, so this 99 has to be cleared. When the copy
        // goes onto itself, slot 4 already holds the 40 that must vanish.
        if (c.to != 0) bank.memories[static_cast<std::size_t>(c.to)].values[4] = 99;
        ASSERT_TRUE(transferY(bank, 0, c.to, c.window, c.dataType)) << c.name;
        const DataMemory& copy = bank.memories[static_cast<std::size_t>(c.to)];
        EXPECT_EQ(valuesOf(copy), c.expected) << c.name;
        EXPECT_EQ(copy.values[4], 0) << c.name;
        EXPECT_EQ(copy.title, "Y") << c.name;
        EXPECT_EQ(copy.units, "u") << c.name;
        EXPECT_EQ(copy.dataType, c.dataType) << c.name;
        EXPECT_EQ(copy.monthOrLowX, c.lowXOrMonth) << c.name;
        EXPECT_EQ(copy.yearOrXStep, c.stepOrYear) << c.name;
    }
}

TEST(MemoryTransfer, NoMemoryBeyondTheUndoMemory) {
    DataMemoryBank bank;
    bank.memories[0] = memoryOf({1});
    const DataMemoryBank before = bank;
    // Memory 12 is the last one, so 13 must be refused before it is used as an index, with nothing
    // in the bank touched.
    EXPECT_FALSE(transferY(bank, 0, 13, {.points = 1}, data_type::kMonthly));
    EXPECT_EQ(bank, before);
}

TEST(MemoryEdits, InverseChangesTheSignOfThePointsInUse) {
    DataMemory memory = memoryOf({1, -2.5F, 0});
    // Point 4 lies beyond the count of 3, so it must keep its value and its sign.
    memory.values[4] = 7;
    invertMemory(memory);
    EXPECT_EQ(valuesOf(memory), (std::vector<Single>{-1, 2.5F, 0}));
    // The vector comparison cannot show this, since -0 equals 0. A zero must not turn into a
    // negative zero.
    EXPECT_FALSE(std::signbit(memory.values[3]));
    EXPECT_EQ(memory.values[4], 7);
}

TEST(MemoryEdits, MaximumSetsTheCount) {
    // The typed number is cut to a whole one, so 3.9 gives 3. Zero and negative numbers leave the
    // count of 5 alone, and 5000 is held to the 1024 points a memory has.
    const std::pair<Single, int> cases[] = {{12, 12}, {3.9F, 3}, {0, 5}, {-4, 5}, {5000, 1024}};
    for (const auto& [typed, count] : cases) {
        DataMemory memory = memoryOf({1, 2, 3, 4, 5});
        EXPECT_EQ(setMaximum(memory, typed), count) << typed;
        EXPECT_EQ(memory.count, static_cast<Single>(count)) << typed;
    }
}

TEST(MemoryEdits, ReverseTurnsThePointsAndTheirLabels) {
    DataMemoryBank bank;
    bank.memories[2] = memoryOf({1, 2, 3, 4, 5});
    // The label of point i sits in slot i + 6, so these five use slots 7 to 11.
    for (int i = 1; i <= 5; ++i)
        bank.labels[static_cast<std::size_t>(i + 6)] = "L" + std::to_string(i);
    reverseMemory(bank, 2);
    EXPECT_EQ(valuesOf(bank.memories[2]), (std::vector<Single>{5, 4, 3, 2, 1}));
    EXPECT_EQ(bank.labels[7], "L5");
    // The middle point of an odd count changes places with itself, so its label stays.
    EXPECT_EQ(bank.labels[9], "L3");
    EXPECT_EQ(bank.labels[11], "L1");
}

TEST(MemoryEdits, ReverseLeavesTheLabelsWhenSomePointsHaveNone) {
    DataMemoryBank bank;
    // Point 66 would need label slot 72, which is past the table. The points are still turned, but
    // the labels are all left alone, since turning only some would put them at the wrong points.
    bank.memories[0].count = 66;
    for (int i = 1; i <= 66; ++i)
        bank.memories[0].values[static_cast<std::size_t>(i)] = static_cast<Single>(i);
    for (int slot = 7; slot < kLabelSlots; ++slot)
        bank.labels[static_cast<std::size_t>(slot)] = "L";
    // With the other slots all "L", this one text makes a turned label visible.
    bank.labels[7] = "first";
    reverseMemory(bank, 0);
    EXPECT_EQ(bank.memories[0].values[1], 66);
    EXPECT_EQ(bank.labels[7], "first");
}

TEST(MemoryEdits, ZeroEmptiesTheMemoryAndTheFirstLabels) {
    DataMemoryBank bank;
    for (int m = 0; m < kMemoryCount; ++m) {
        bank.memories[static_cast<std::size_t>(m)] = fullMemory(static_cast<Single>(m));
        bank.memories[static_cast<std::size_t>(m)].title = "t";
        bank.memories[static_cast<std::size_t>(m)].dataType = 12;
    }
    for (int slot = 1; slot < kLabelSlots; ++slot)
        bank.labels[static_cast<std::size_t>(slot)] = "L";
    // The single clearing works on a copy, so clearing all memories below still starts from a full
    // bank.
    DataMemoryBank one = bank;
    zeroMemory(one, 4);
    EXPECT_EQ(one.memories[4], DataMemory{});
    EXPECT_EQ(one.memories[3], bank.memories[3]);
    // Clearing one memory also empties label slots 6 and 7; slot 8 is the first that must survive.
    EXPECT_EQ(one.labels[6], "");
    EXPECT_EQ(one.labels[7], "");
    EXPECT_EQ(one.labels[8], "L");

    zeroAllMemories(bank);
    // Memories 0 to 11 are emptied in every field, and memory 12 is left out, so what it holds
    // outlasts the clearing.
    for (int m = 0; m <= 11; ++m)
        EXPECT_EQ(bank.memories[static_cast<std::size_t>(m)], DataMemory{}) << m;
    EXPECT_EQ(bank.memories[12].title, "t");
    for (int slot = 6; slot <= 17; ++slot)
        EXPECT_EQ(bank.labels[static_cast<std::size_t>(slot)], "") << slot;
    // Slots 18 and 5 lie just outside the emptied range of 6 to 17, which fixes both of its ends.
    EXPECT_EQ(bank.labels[18], "L");
    EXPECT_EQ(bank.labels[5], "L");
}

}  // namespace
}  // namespace kv
