// File Order: the partition sort of one memory or of all memories by the Y memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graph/analysis/memory_operations.h"
#include "memory_fixture.h"

namespace kv {
namespace {

// Exercises sortMemories on a bank that each test fills by hand. Given a memory number, the call
// orders that memory by its own values. Given std::nullopt, it reorders memories 0 to 11 together,
// with the third argument as the key. The last argument limits which points take part, and the
// tests read the result back from the same bank.
TEST(MemorySort, SortsAMemoryAndMovesTheLabelsWithIt) {
    DataMemoryBank bank;
    bank.memories[4] = memoryOf({3, 1, 2});
    bank.memories[0] = memoryOf({30, 10, 20});
    bank.labels[7] = "three";
    bank.labels[8] = "one";
    bank.labels[9] = "two";
    sortMemories(bank, 4, 0, {.points = 3});
    EXPECT_EQ(valuesOf(bank.memories[4]), (std::vector<Single>{1, 2, 3}));
    EXPECT_EQ(valuesOf(bank.memories[0]), (std::vector<Single>{30, 10, 20}));
    EXPECT_EQ(bank.labels[7], "one");
    EXPECT_EQ(bank.labels[8], "two");
    EXPECT_EQ(bank.labels[9], "three");
}

TEST(MemorySort, AllSortsMemories0To11ByTheYMemory) {
    DataMemoryBank bank;
    // The key 3, 1, 2 puts the points in the order 2, 3, 1. Memory 11 shows that the key decides:
    // it ends as -1, -2, -3, which is descending by its own values.
    bank.memories[2] = memoryOf({3, 1, 2});
    bank.memories[0] = memoryOf({30, 10, 20});
    bank.memories[11] = memoryOf({-3, -1, -2});
    bank.memories[12] = memoryOf({7, 8, 9});
    sortMemories(bank, std::nullopt, 2, {.points = 3});
    EXPECT_EQ(valuesOf(bank.memories[2]), (std::vector<Single>{1, 2, 3}));
    EXPECT_EQ(valuesOf(bank.memories[0]), (std::vector<Single>{10, 20, 30}));
    EXPECT_EQ(valuesOf(bank.memories[11]), (std::vector<Single>{-1, -2, -3}));
    EXPECT_EQ(valuesOf(bank.memories[12]), (std::vector<Single>{7, 8, 9}));

    // A Y memory outside 0-11 is sorted with them.
    sortMemories(bank, std::nullopt, 12, {.points = 3});
    // Memory 12 still holds 7, 8, 9, already ascending, so no point moves.
    EXPECT_EQ(valuesOf(bank.memories[0]), (std::vector<Single>{10, 20, 30}));
    bank.memories[12] = memoryOf({3, 2, 1});
    sortMemories(bank, std::nullopt, 12, {.points = 3});
    EXPECT_EQ(valuesOf(bank.memories[12]), (std::vector<Single>{1, 2, 3}));
    EXPECT_EQ(valuesOf(bank.memories[0]), (std::vector<Single>{30, 20, 10}));
}

TEST(MemorySort, OnlyThePointsFromThePanOverTheZoomWidth) {
    DataMemoryBank bank;
    bank.memories[0] = memoryOf({9, 8, 7, 6, 5, 4});
    // Pan 1 skips the first point and width 3 takes points 2 to 4, so 8, 7, 6 become 6, 7, 8 while
    // 9, 5 and 4 stay put.
    sortMemories(bank, 0, 0, {.points = 6, .pan = 1, .zoomWidth = 3});
    EXPECT_EQ(valuesOf(bank.memories[0]), (std::vector<Single>{9, 6, 7, 8, 5, 4}));
}

// Orders that drive a middle-pivot sort deep, over the whole table.
TEST(MemorySort, AThousandAndTwentyFourPointsInAnyOrder) {
    const auto descending = [](int i) { return static_cast<Single>(kMaxPoints - i); };
    const auto equal = [](int) { return Single{4}; };
    // Rises to the middle and falls again, so the middle point holds the largest value.
    const auto organPipe = [](int i) { return static_cast<Single>(std::min(i, kMaxPoints - i)); };
    const auto sawTooth = [](int i) { return static_cast<Single>(i % 7); };
    // The unary plus turns each lambda into a plain function pointer, which gives the list a
    // single element type.
    for (const auto& value : {+descending, +equal, +organPipe, +sawTooth}) {
        DataMemoryBank bank;
        DataMemory& memory = bank.memories[1];
        for (int i = 1; i <= kMaxPoints; ++i) memory.values[static_cast<std::size_t>(i)] = value(i);
        memory.count = kMaxPoints;
        sortMemories(bank, 1, 0, {.points = kMaxPoints});
        std::vector<Single> expected = valuesOf(memory);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(valuesOf(memory), expected);
    }
}

TEST(MemorySort, LabelsStayWhenSomeSortedPointHasNoLabelSlot) {
    DataMemoryBank bank;
    DataMemory& memory = bank.memories[0];
    for (int i = 1; i <= 65; ++i)
        memory.values[static_cast<std::size_t>(i)] = static_cast<Single>(66 - i);
    memory.count = 65;
    bank.labels[7] = "first";
    bank.labels[70] = "last";
    // Point n has its label in slot n + 6, so "last" in slot 70 belongs to point 64. With 65
    // points sorted, no label moves at all, though the values do.
    sortMemories(bank, 0, 0, {.points = 65});
    EXPECT_EQ(memory.values[1], 1);
    EXPECT_EQ(bank.labels[7], "first");
    EXPECT_EQ(bank.labels[70], "last");
}

}  // namespace
}  // namespace kv
