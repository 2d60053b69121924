#pragma once

#include "shared/shared_state.h"

namespace kv {

// The descriptive statistics of one memory, rounded the way the graph and the statistics
// list show them.
struct MemoryStatistics {
    Single low = 0;
    Single high = 0;
    Single total = 0;
    Single mean = 0;
    Single sDev = 0;
    Single xyCor = 0;

    friend bool operator==(const MemoryStatistics&, const MemoryStatistics&) = default;
};

// The points the statistics cover: with a zoom width of 1-72 only the points shown, else
// every point after the pan offset.
struct StatisticsWindow {
    int zoomWidth = 0;
    int panOffset = 0;
};

// Points first ... last (1-based, inclusive; empty when last < first), held inside the
// memory's count whatever the window says.
struct PointRange {
    int first = 1;
    int last = 0;
    int size() const { return last >= first ? last - first + 1 : 0; }
};

PointRange statisticsPoints(const DataMemory& memory, StatisticsWindow window);

// The statistics of `memory` over the window.  `xValues` holds the X value of every point
// for Other data; without it the X value of a point is its number.  A memory with no point
// in the window gives zero results.
MemoryStatistics memoryStatistics(const DataMemory& memory, StatisticsWindow window,
                                  const DataMemory* xValues = nullptr);

// The statistics of memory `memory` as the graph sees it: the window is the zoom width
// (setting number 26) and the pan offset; the X memory gives the X values of Other data
// unless it is the memory itself.
MemoryStatistics memoryStatistics(const SharedState& state, int memory);

}  // namespace kv
