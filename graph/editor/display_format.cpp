#include "graph/editor/display_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shared/data/bank_access.h"

namespace kv::editor {

namespace {

constexpr double kLowestLargest = -1'000'000;
constexpr double kTooLargeForDecimals = 10'000'000;

// The length of a whole number's text with its sign position: a blank or "-" and the digits.
int wholeTextLength(double whole) {
    int digits = 1;
    for (double rest = std::fabs(whole); rest >= 10; rest /= 10) ++digits;
    return digits + 1;
}

// Halves are rounded away from zero, as the format always rounded them: 20.5 shows 21.
std::string fixedText(Single value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", kCellWidth, decimals, rounded);
    return text;
}

}  // namespace

int automaticDecimals(const DataMemory& memory) {
    double largest = kLowestLargest;
    for (int p = 1; p <= pointsOf(memory); ++p) {
        largest =
            std::max(largest, static_cast<double>(memory.values[static_cast<std::size_t>(p)]));
    }
    double decimals = 5.0 - wholeTextLength(basicInt(largest)) / 2.0;
    if (decimals < 1 || largest > kTooLargeForDecimals) decimals = 0;
    // Halves go to the even neighbour: 2.5 decimals are 2.
    const int rounded = static_cast<int>(std::nearbyint(decimals));
    return rounded >= 1 ? std::min(rounded, kMostDecimals) : 0;
}

std::string cellText(Single value, int decimals) {
    // A value too wide for its decimals gives them up before it gives up digits.
    for (int shown = decimals; shown >= 0; --shown) {
        std::string text = fixedText(value, shown);
        if (text.size() <= kCellWidth) return text;
    }
    return ("%" + fixedText(value, 0)).substr(0, kCellWidth);
}

}  // namespace kv::editor
