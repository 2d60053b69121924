/*
 * Changes memory values, counts and point labels for single cells and whole rows. Points count
 * from 1 and index the values directly. The private helpers edit one memory and keep its count in
 * step; the public functions check for room first, because the helpers do not test the upper
 * limit.
 */
#include "graph/editor/cell_edits.h"

#include <algorithm>

#include "graph/analysis/memory_operations.h"
#include "shared/data/bank_access.h"

namespace kv::editor {

namespace {

// Row edits touch memories 0 to 11 only; any later memory in the bank keeps its points.
constexpr int kFileMemories = 12;

std::size_t at(int point) { return static_cast<std::size_t>(point); }

DataMemory& memoryOf(DataMemoryBank& bank, int memory) { return bank.memories[at(memory)]; }

// Moves the values of points `point` ... `last` one point later.
void shiftLater(DataMemory& memory, int point, int last) {
    // Runs from the last point down, so each value is copied before it is overwritten.
    for (int p = last; p >= point; --p) memory.values[at(p + 1)] = memory.values[at(p)];
    memory.values[at(point)] = 0;
}

// A memory that ends before `point` is left alone: a point inserted past its end would take
// in whatever lay beyond its count.
void insertInto(DataMemory& memory, int point) {
    const int count = pointsOf(memory);
    if (point > count + 1) return;
    shiftLater(memory, point, count);
    memory.count = static_cast<Single>(count + 1);
}

void deleteFrom(DataMemory& memory, int point) {
    const int count = pointsOf(memory);
    if (point > count) return;
    // Runs upward, the opposite of the insert, for the same reason; the freed last cell is then
    // zeroed.
    for (int p = point; p < count; ++p) memory.values[at(p)] = memory.values[at(p + 1)];
    memory.values[at(count)] = 0;
    memory.count = static_cast<Single>(count - 1);
}

}  // namespace

bool storeValue(DataMemory& memory, int point, Single value) {
    const int count = pointsOf(memory);
    // Starts just past the count, so stored points are never touched: with count 3 and point 6,
    // points 4 and 5 become 0.
    for (int p = count + 1; p < point; ++p) memory.values[at(p)] = 0;
    memory.values[at(point)] = value;
    if (point <= count) return false;
    memory.count = static_cast<Single>(point);
    return true;
}

bool insertCell(DataMemory& memory, int point) {
    const int count = pointsOf(memory);
    if (count >= kMaxPoints || point > count + 1) return false;
    insertInto(memory, point);
    return true;
}

bool insertRow(DataMemoryBank& bank, int point) {
    const auto first = bank.memories.begin();
    // Every memory is checked before the first one changes, so a refusal leaves no row half
    // inserted.
    if (std::any_of(first, first + kFileMemories,
                    [](const DataMemory& m) { return pointsOf(m) >= kMaxPoints; })) {
        return false;
    }
    for (int m = 0; m < kFileMemories; ++m) {
        // Without this test an empty memory would gain a point when a row is inserted at point 1.
        if (pointsOf(memoryOf(bank, m)) > 0) insertInto(memoryOf(bank, m), point);
    }
    if (point > kLabelledPoints) return true;
    // Labels have a fixed number of slots, so the last label drops out when the others move.
    for (int p = kLabelledPoints; p > point; --p) labelOfPoint(bank, p) = labelOfPoint(bank, p - 1);
    labelOfPoint(bank, point).clear();
    return true;
}

void deleteCell(DataMemory& memory, int point) { deleteFrom(memory, point); }

void deleteRow(DataMemoryBank& bank, int point) {
    for (int m = 0; m < kFileMemories; ++m) deleteFrom(memoryOf(bank, m), point);
    if (point > kLabelledPoints) return;
    for (int p = point; p < kLabelledPoints; ++p) labelOfPoint(bank, p) = labelOfPoint(bank, p + 1);
    labelOfPoint(bank, kLabelledPoints).clear();
}

void recalculateZeros(DataMemory& memory) {
    const int count = pointsOf(memory);
    int gap = 0;
    Single before = 0;
    for (int p = 1; p <= count; ++p) {
        const Single value = memory.values[at(p)];
        if (value == 0) {
            // The value before the gap is taken at its first zero only; later zeros just lengthen
            // it.
            if (gap++ == 0) before = p == 1 ? 0 : memory.values[at(p - 1)];
            continue;
        }
        if (gap == 0) continue;
        // A gap of n zeros has n + 1 steps: 10, 0, 0, 16 gives a step of 2 and the values 12 and
        // 14.
        const Single step = (value - before) / static_cast<Single>(gap + 1);
        Single previous = before;
        for (int q = p - gap; q < p; ++q) {
            // Each value builds on the one already cut, so cuts add up: between 1 and 2 a gap of
            // two becomes 1.333 and 1.666.
            previous = static_cast<Single>(cutDecimals(previous + step, 3));
            memory.values[at(q)] = previous;
        }
        gap = 0;
    }
}

}  // namespace kv::editor
