#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "pc/display/display.h"

namespace kv::pc::testing {

// Pixel pictures for tests: '.' is colour 0, '#' the mode's highest colour, a hex digit that
// colour (either case), and '?' any colour.
inline char pixelChar(int colour, int maxColour) {
    if (colour < 0) return '!';  // off the screen
    if (colour == 0) return '.';
    if (colour == maxColour) return '#';
    return "0123456789abcdef"[colour & 15];
}

inline bool pixelMatches(char expected, int colour, int maxColour) {
    if (expected == '?') return true;
    const char digit = static_cast<char>(std::tolower(static_cast<unsigned char>(expected)));
    return expected == pixelChar(colour, maxColour) ||
           (colour >= 0 && digit == "0123456789abcdef"[colour & 15]);
}

// The pixels of `display` from (x, y) rightwards and downwards as a picture of rows.
inline std::string pictureAt(const Display& display, int x, int y, int width, int height) {
    std::string picture;
    for (int row = 0; row < height; ++row) {
        picture += "  \"";
        for (int column = 0; column < width; ++column)
            picture += pixelChar(display.pixel(x + column, y + row), display.geometry().maxColour);
        picture += "\"\n";
    }
    return picture;
}

// Expects the pixels at (x, y) to be `rows`; a mismatch shows both pictures at the caller's
// place, which comes from compiler built-ins because clang 14 cannot build
// std::source_location with this standard library.
inline void expectPixels(const Display& display, int x, int y, const std::vector<std::string>& rows,
                         const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    const int maxColour = display.geometry().maxColour;
    bool same = true;
    int row = 0;
    std::string wanted;
    std::size_t width = 0;
    for (const std::string& expected : rows) {
        for (std::size_t column = 0; column < expected.size(); ++column)
            same = same &&
                   pixelMatches(expected[column],
                                display.pixel(x + static_cast<int>(column), y + row), maxColour);
        wanted += "  \"" + std::string(expected) + "\"\n";
        width = std::max(width, expected.size());
        ++row;
    }
    if (same) return;
    ADD_FAILURE_AT(file, line) << "pixels at (" << x << ", " << y << ")\nexpected:\n"
                               << wanted << "actual:\n"
                               << pictureAt(display, x, y, static_cast<int>(width), row);
}

}  // namespace kv::pc::testing
