/*
 * Turns the shared chart settings into the fixed measurements of one block chart and builds the
 * table of period labels. blockLayoutOf runs once per chart, and the row, height and label
 * functions then work from its result without changing it. Rows are counted from 0 at the back
 * wall, and each further row moves down and half a pitch to the right.
 */
#include "piebl/block_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace kv {

namespace {

namespace ns = number_setting;

constexpr int kMostPoints = 12;
constexpr int kMostSeries = 5;
constexpr std::size_t kPeriodSlots = 24;
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int whole(double x) { return static_cast<int>(std::floor(x)); }
int rounded(double x) { return static_cast<int>(std::lround(x)); }

// Pads a single digit: 1985 gives "85" and 5 gives "05".
std::string lastTwoDigits(double year) {
    const std::string text = std::to_string(rounded(year));
    return text.size() >= 2 ? text.substr(text.size() - 2) : "0" + text;
}

}  // namespace

double BlockLayout::baseLine(int r) const {
    return tall ? 100 * v - series * c + 20 * v * (r + 1) : 100 - 8.0 * series + 20.0 * (r + 1);
}

double BlockLayout::startX(int r) const { return 56.0 * k + r * pitch / 2; }

int BlockLayout::wallHeight() const { return rounded(6 * v * 10); }

std::optional<int> BlockLayout::height(Single value, int layer) const {
    // Negative values count as 0, so they still get a flat block when the axis starts at 0 or
    // below, and none when it starts above.
    const double w = std::max<double>(value, 0);
    if (w < low) return std::nullopt;
    // With v 1, low 0 and step 10, a value of 25 gives 25 pixels plus 2 in layer 0, so 27, but
    // only 26 in layer 1.
    const int h = rounded(whole((w - low) / step * v * 10) + 2 * v / (layer + 1));
    return std::min(h, wallHeight());
}

BlockLayout blockLayoutOf(const SharedState& s) {
    BlockLayout l;
    l.v = s.verticalScale;
    l.tall = s.verticalScale != 1;
    l.k = s.textColumns / 40;
    l.c = 8 * l.v + 0.04;
    l.points = std::min(rounded(s.pointCount), kMostPoints);
    l.layers = s.blockChart > 1 ? s.blockChart - 1 : 0;
    // Stacked layers share one row, so any layer count forces a single series, as does a memory
    // count outside 1 to 5.
    l.series =
        s.blockMemories < 1 || s.blockMemories > kMostSeries || l.layers > 0 ? 1 : s.blockMemories;
    l.firstMemory = rounded(s.settingNumbers[ns::kYMemory]);
    l.pan = rounded(s.panOffset);
    // Two sevenths exactly: 7 points must get the divisor 3, which a shortened 0.285714
    // misses by a hair.
    const int divisor = whole(l.points * 2.0 / 7 + 1);
    // The cast keeps the fraction: 12 points give divisor 4 and, with k 2, a pitch of 32.5 instead
    // of 0.
    l.pitch = static_cast<double>(l.k) / divisor * 65;
    if (l.points > 0) {
        l.depth = l.tall ? whole(45.0 / l.points) : whole(51.0 / l.points);
        // Cut down twice: 4 points give 12, then 9.999996, which ends as 9.
        if (!l.tall && l.points < 8) l.depth = whole(l.depth * 0.833333);
    }
    l.frameBase = l.tall ? 40 * l.v - l.series * l.c : 40 - 8.0 * l.series;
    l.low = s.settingNumbers[7];
    l.step = s.settingNumbers[9];
    return l;
}

std::vector<std::string> periodLabelTable(const SharedState& s) {
    std::vector<std::string> t;
    const int type = rounded(s.dataType);
    if (type == 12) {
        // Two years of months let a chart that starts late in the year run on past December.
        for (int round = 0; round < 2; ++round) t.insert(t.end(), kMonths.begin(), kMonths.end());
    } else if (type < 1) {
        for (int slot = 7; slot <= 18; ++slot)
            t.push_back(s.bank.labels[static_cast<std::size_t>(slot)]);
    } else if (type == 1) {
        for (int i = 1; i <= kMostPoints; ++i)
            t.push_back("19" + lastTwoDigits(s.firstYear + i - 1));
    } else if (type == 4) {
        for (int i = 0; i < 24; ++i) t.push_back("QTR" + std::to_string(i % 4 + 1));
    } else if (type == 2) {
        const int first = rounded(s.firstPeriod);
        if (first == 2) t.push_back(" 2/19" + lastTwoDigits(s.firstYear));
        for (int y = first; y <= 12 && t.size() < kPeriodSlots; ++y) {
            for (int half = 1; half <= 2; ++half) {
                t.push_back(signedText(static_cast<Single>(half)) + "/19" +
                            lastTwoDigits(s.firstYear + y - 1));
            }
        }
    }
    t.resize(std::min(t.size(), kPeriodSlots));
    return t;
}

std::string blockPointLabel(const std::vector<std::string>& table, const SharedState& s,
                            const BlockLayout& layout, int i) {
    // Labels of the short set's undated data ignore the pan and first period. Otherwise the first
    // point with pan 3 and first period 1 reads slot 4.
    const int slot =
        !layout.tall && s.dataType < 1 ? i + 1 : i + layout.pan + rounded(s.firstPeriod);
    if (slot < 1 || slot > static_cast<int>(table.size())) return {};
    return table[static_cast<std::size_t>(slot - 1)];
}

}  // namespace kv
