#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "graph/statistics/memory_statistics.h"

namespace kv {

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

// The date text of the list, from the system's "MM-DD-YYYY" in the date style (settings
// text 37): "A" day-month-year, "G" day.month.year, "S" year-month-day, any other style
// the system's text as it is.
std::string statisticsDateText(std::string_view systemDate, std::string_view style);

}  // namespace kv
