/*
 * Lays out the statistics list as text without drawing it: which lines show, how wide the values
 * are, and the text row and column where they start. The width is worked out first, because both
 * the left edge and the cut of the title depend on it. Title, date and numbers are then added in
 * that order, and lines that do not fit at the bottom are dropped last.
 */
#include "graph/statistics/memory_statistics.h"

#include <algorithm>

namespace kv {

namespace {
constexpr int kCaptionWidth = 6;
constexpr int kNarrowestValue = 6;
// The date is allowed this many characters beyond the value width before it widens the box.
constexpr int kDateOverhang = 7;
constexpr int kLowestListRow = 23;
constexpr int kRowsAboveList = 2;
constexpr int kColumnsRightOfList = 7;
constexpr int kPixelsPerColumn = 8;

struct NumberLine {
    StatisticsLine line;
    const char* caption;
    Single MemoryStatistics::*value;
};
// The order here is the order on screen, and each entry ties a hide flag and a caption to the
// field holding the number.
constexpr NumberLine kNumberLines[] = {
    {StatisticsLine::kLow, "Low  :", &MemoryStatistics::low},
    {StatisticsLine::kHigh, "High :", &MemoryStatistics::high},
    {StatisticsLine::kTotal, "Total:", &MemoryStatistics::total},
    {StatisticsLine::kMean, "Mean :", &MemoryStatistics::mean},
    {StatisticsLine::kSDev, "SDev.:", &MemoryStatistics::sDev},
    {StatisticsLine::kXYCor, "XYCor:", &MemoryStatistics::xyCor},
};

bool shown(const StatisticsListInputs& inputs, StatisticsLine line) {
    return inputs.selecting || !inputs.hidden[static_cast<std::size_t>(line)];
}

int widthOf(const StatisticsListInputs& inputs) {
    int width = kNarrowestValue;
    for (const NumberLine& number : kNumberLines) {
        if (!shown(inputs, number.line)) continue;
        width =
            std::max(width, static_cast<int>(signedText(inputs.statistics.*number.value).size()));
    }
    // A ten-character date asks for only 3 columns, so the minimum of 6 stands.
    if (shown(inputs, StatisticsLine::kDate))
        width = std::max(width, static_cast<int>(inputs.dateText.size()) - kDateOverhang);
    return width;
}
}  // namespace

StatisticsList statisticsList(const StatisticsListInputs& inputs) {
    StatisticsList list;
    list.width = widthOf(inputs);
    list.firstRow = inputs.graphTopPixel / inputs.textRowPixels + kRowsAboveList;
    // Counted back from the right edge, so wider values push the list left: right pixel 639 and
    // width 6 give 79 - 6 - 7 = column 66.
    list.firstColumn = inputs.graphRightPixel / kPixelsPerColumn - list.width - kColumnsRightOfList;
    if (shown(inputs, StatisticsLine::kTitle)) {
        list.lines.push_back(
            inputs.selecting
                ? "Title:"
                : inputs.title.substr(0, static_cast<std::size_t>(list.width + kCaptionWidth)));
    }
    if (shown(inputs, StatisticsLine::kDate))
        list.lines.push_back(inputs.selecting ? "Date :" : inputs.dateText);
    for (const NumberLine& number : kNumberLines) {
        if (shown(inputs, number.line))
            list.lines.push_back(number.caption + signedText(inputs.statistics.*number.value));
    }
    // A first row of 20 leaves 4 rows, 20 to 23. The clamp keeps a start further down than row 24
    // from giving resize a negative size.
    const int rowsLeft = std::max(0, kLowestListRow - list.firstRow + 1);
    if (static_cast<int>(list.lines.size()) > rowsLeft)
        list.lines.resize(static_cast<std::size_t>(rowsLeft));
    return list;
}

}  // namespace kv
