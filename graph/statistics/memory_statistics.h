#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/program/statistics_date.h"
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

// Column percentages: every memory 0-11 with points becomes percentages of its own total,
// each cut to two decimals.  A memory whose total is 0 has no percentages and keeps its
// values.
void columnPercentages(DataMemoryBank& bank);

// Row percentages: at every point 1 ... memory 0's count, the values of memories 0-11 that
// hold that point become percentages of their sum there, cut to two decimals.  A point whose
// sum is 0 keeps its values.
void rowPercentages(DataMemoryBank& bank);

// The lines of the statistics list, in the order they are shown and selected.
enum class StatisticsLine { kTitle, kDate, kLow, kHigh, kTotal, kMean, kSDev, kXYCor };
inline constexpr int kStatisticsLineCount = 8;

// One flag a line, true when the user hid it.
using StatisticsSelection = std::array<bool, kStatisticsLineCount>;

struct StatisticsListInputs {
    MemoryStatistics statistics;
    std::string title;     // the memory's title
    std::string dateText;  // statisticsDateText
    StatisticsSelection hidden{};
    // The selection dialogue shows every line with "Title:" and "Date :" in place of the
    // title and the date.
    bool selecting = false;
    int graphTopPixel = 0;
    int graphRightPixel = 0;
    int textRowPixels = 8;  // 8 on a 200-line screen, 14 on a 350-line one
};

// Where the list goes and what it says: the box sits in the top right corner of the graph,
// `width` characters of value beside the six-character captions.
struct StatisticsList {
    int width = 0;
    int firstRow = 0;                // text row of the first line
    int firstColumn = 0;             // text column where every line starts
    std::vector<std::string> lines;  // the shown lines, top down; none: nothing is drawn
};

StatisticsList statisticsList(const StatisticsListInputs& inputs);

}  // namespace kv
